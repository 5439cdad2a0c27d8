#include "rules/verification/pagecheck.h"

#include "case/clock.h"
#include "case/dates.h"
#include "case/keyresolver.h"

namespace Kestmar::verification {

PageCheck::PageCheck(const Dictionary& info, const QString& prefix) : info_(info), prefix_(prefix), moment_(now()) {}

CaseValue PageCheck::value(const QString& field) const { return keyvalue(info_, key(field), false); }

bool PageCheck::is(const QString& field, const QString& literal) const { return same(text(field), literal); }

bool PageCheck::isAny(const QString& field, std::initializer_list<const char*> literals) const
{
    const QString t = text(field);
    for (const char* l : literals)
        if (same(t, QString::fromLatin1(l)))
            return true;
    return false;
}

// As Kestmar::age in fractional years (31,556,926 seconds), from this check's moment.
double PageCheck::yearsSince(const CaseValue& value) const
{
    if (!value.isDate())
        return 0;
    return static_cast<double>(value.date().msecsTo(moment_)) / 1000.0 / 31556926.0;
}

double PageCheck::wholeYears(const QString& field) const { return age(value(field), true); }

QString PageCheck::ownText(const QString& field) const { return keyvalue(info_, field, false).text(); }
bool PageCheck::ownIs(const QString& field, const QString& literal) const { return same(ownText(field), literal); }
double PageCheck::ownSince(const QString& field) const { return yearsSince(keyvalue(info_, field, false)); }
double PageCheck::ownWhole(const QString& field) const { return age(keyvalue(info_, field, false), true); }

void PageCheck::require(std::initializer_list<QString> fields)
{
    for (const QString& f : fields)
        required_.append(key(f));
}

bool allPresent(const Dictionary& info, const QStringList& keys)
{
    for (const QString& k : keys)
        if (keyvalue(info, k, false).text().isEmpty())
            return false;
    return true;
}

} // namespace Kestmar::verification
