#include "case/codetables.h"

#include "case/codetables_data.h"

#include <QHash>
#include <climits>
#include <cmath>
#include <vector>

namespace Kestmar {
namespace {

struct Entry {
    CodeTableData data;
    QHash<QString, int> firstRow; // case-folded code -> first row holding it
};

struct Registry {
    std::vector<Entry> entries;
    QHash<QString, int> byName; // case-folded table name -> entry
    QStringList names;

    Registry()
    {
        using namespace codetabledata;
        entries.reserve(size_t(tableCount));
        for (int t = 0; t < tableCount; ++t) {
            const Table& table = tables[t];
            Entry e;
            e.data.name = QString::fromUtf8(table.name);
            for (int r = 0; r < table.count; ++r) {
                const QString code = QString::fromUtf8(table.rows[r].code);
                e.data.codes << code;
                e.data.names << QString::fromUtf8(table.rows[r].name);
                const QString key = code.toCaseFolded();
                if (!e.firstRow.contains(key)) // "USA" standing twice gives its first row
                    e.firstRow.insert(key, r);
            }
            const int index = int(entries.size());
            entries.push_back(std::move(e));
            for (const char* n : {table.name, table.alias}) {
                if (!n)
                    continue;
                names << QString::fromUtf8(n);
                byName.insert(names.last().toCaseFolded(), index);
            }
        }
    }

    const Entry* find(const QString& name) const
    {
        auto it = byName.constFind(name.toCaseFolded());
        return it == byName.constEnd() ? nullptr : &entries[size_t(*it)];
    }
};

const Registry& registry()
{
    static const Registry r;
    return r;
}

} // namespace

const CodeTableData* CodeTable(const QString& name)
{
    const Entry* e = registry().find(name);
    return e ? &e->data : nullptr;
}

QStringList CodeTableNames()
{
    return registry().names;
}

int CodeToNum(const CaseValue& value, const QString& table)
{
    if (const Entry* e = registry().find(table)) {
        const QString text = value.text();
        if (text.isEmpty())
            return -1;
        return e->firstRow.value(text.toCaseFolded(), -1);
    }
    // A pop-up without a table stores its row number as text.
    if (!value.isNumeric())
        return -1;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d <= double(INT_MIN) - 1.0 || d >= double(INT_MAX) + 1.0)
        return -1;
    return int(d); // toward zero
}

QString NumToCode(int row, const QString& table)
{
    if (const CodeTableData* t = CodeTable(table))
        return row >= 0 && row < t->size() ? t->codes.at(row) : QString();
    return QString::number(row);
}

} // namespace Kestmar
