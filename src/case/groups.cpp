#include "case/groups.h"

#include "case/keyresolver.h"

#include <algorithm>
#include <vector>

namespace Kestmar {

QStringList& MakeFieldList(const Dictionary& info, const QString& prefix, QStringList& names, const Dictionary* dict)
{
    const Dictionary& source = dict ? *dict : info;
    for (const QString& key : source.Keys()) {
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QString rest = key.mid(prefix.size());
        const qsizetype dash = rest.indexOf(QLatin1Char('-'));
        const QString name = dash < 0 ? rest : rest.mid(dash + 1);
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

namespace {

struct Walk {
    int gap;     // missing numbers stepped over in a row
    bool follow; // order by values read through keyvalue
};

struct Entry {
    QStringList order;         // one sort text per field
    std::vector<CaseValue> stored; // the values as stored, per field
};

QString sortText(const CaseValue& v)
{
    if (v.isDate())
        return sqlDateTime(v.date());
    return v.isText() ? v.text() : QString();
}

// Field by field: a date text orders by time, a text without regard to case
// (equal ones by their exact text).
bool before(const Entry& a, const Entry& b)
{
    for (qsizetype k = 0; k < a.order.size(); ++k) {
        int c = a.order.at(k).compare(b.order.at(k), Qt::CaseInsensitive);
        if (c == 0)
            c = a.order.at(k).compare(b.order.at(k));
        if (c != 0)
            return c < 0;
    }
    return false;
}

void renumber(Dictionary& info, const QString& prefix, const QStringList& fields, int idx, const Walk& walk)
{
    if (idx != 100 && (idx < 0 || idx >= fields.size()))
        return;
    const QString probe = idx == 100 ? QStringLiteral("Unique") : fields.at(idx);
    auto key = [&prefix](int n, const QString& field) { return prefix + QString::number(n) + '-' + field; };

    // Collect every entry before changing anything, so that what one entry
    // reads through another person's keys does not depend on the order.
    std::vector<int> numbers;
    for (int n = 0;; ++n) {
        if (info.HasKey(key(n, probe))) {
            numbers.push_back(n);
            continue;
        }
        bool more = false;
        for (int k = 1; k <= walk.gap && !more; ++k)
            more = info.HasKey(key(n + k, probe));
        if (!more)
            break;
    }

    std::vector<Entry> entries;
    entries.reserve(numbers.size());
    for (int n : numbers) {
        Entry e;
        for (const QString& f : fields) {
            const QString k = key(n, f);
            e.stored.push_back(info.Value(k));
            e.order.append(sortText(walk.follow ? keyvalue(info, k, true) : info.Value(k)));
        }
        entries.push_back(std::move(e));
    }
    for (int n : numbers)
        for (const QString& f : fields)
            info.Remove(key(n, f));

    // Greatest first; entries that compare equal keep their order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return before(b, a); });

    for (int j = 0; j < static_cast<int>(entries.size()); ++j) {
        const Entry& e = entries.at(static_cast<size_t>(j));
        for (qsizetype k = 0; k < fields.size(); ++k) {
            const CaseValue& v = e.stored.at(static_cast<size_t>(k));
            const bool presence = fields.at(k).compare(probe, Qt::CaseInsensitive) == 0;
            if (v.isDate() || !v.isEmpty())
                info.SetValue(key(j, fields.at(k)), v);
            else if (presence)
                info.SetValue(key(j, fields.at(k)), CaseValue(QString()));
        }
    }
}

} // namespace

void SortItems(Dictionary& info, const QString& prefix, const QStringList& fields, int idx)
{
    renumber(info, prefix, fields, idx, Walk{2, true});
}

Dictionary& SortItemsV(Dictionary& record, const QString& group, const QStringList& names, int n)
{
    renumber(record, group, names, n, Walk{4, false});
    return record;
}

} // namespace Kestmar
