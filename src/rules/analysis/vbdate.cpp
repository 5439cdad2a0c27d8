#include "rules/analysis/vbdate.h"

#include "case/clock.h"
#include "case/keyresolver.h"
#include "case/prefs.h"
#include "rules/relations.h"

namespace Kestmar {

namespace {

bool isMonth(const QString& text)
{
    if (text.size() != 6)
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

QString bulletinMonth(const QString& category, const Dictionary& prefs)
{
    const QString current = now().toString(QStringLiteral("yyyyMM"));
    QString latestNotAfter;
    QString latest;
    for (const QString& key : prefs.Keys()) {
        const QStringList parts = key.split(QLatin1Char('_'));
        if (parts.size() < 3 || !isMonth(parts.last()))
            continue;
        if (parts.at(parts.size() - 2).compare(category, Qt::CaseInsensitive) != 0)
            continue;
        const QString& month = parts.last();
        if (month > latest)
            latest = month;
        if (month <= current && month > latestNotAfter)
            latestNotAfter = month;
    }
    return latestNotAfter.isEmpty() ? latest : latestNotAfter;
}

QDateTime VBDate(const Dictionary& info, const QString& category, const Dictionary& prefs)
{
    const QDateTime moment = now();
    const QString month = bulletinMonth(category, prefs);
    if (month.isEmpty())
        return moment;

    auto keyFor = [&](const QString& area) { return area + QLatin1Char('_') + category + QLatin1Char('_') + month; };
    auto dateUnder = [&](const QString& key) {
        const CaseValue v = prefs.Value(key);
        return v.isDate() && v.date().isValid() ? v.date() : moment;
    };

    const QString allKey = keyFor(QStringLiteral("all"));
    const QString own = keyvalue(info, QStringLiteral("CountryOfBirth"), false).text();
    const QString ownKey = keyFor(own);
    if (own.isEmpty() || !prefs.HasKey(ownKey))
        return prefs.HasKey(allKey) ? dateUnder(allKey) : moment;

    if (MaritalStatus(info, QString()) != QLatin1String("M"))
        return dateUnder(ownKey);

    const QString spouse = keyvalue(info, QStringLiteral("Spouse 0-CountryOfBirth"), false).text();
    const QString spouseKey = keyFor(spouse);
    if (!spouse.isEmpty() && prefs.HasKey(spouseKey)) {
        const QDateTime mine = dateUnder(ownKey);
        const QDateTime theirs = dateUnder(spouseKey);
        return theirs > mine ? theirs : mine;
    }
    return prefs.HasKey(allKey) ? dateUnder(allKey) : moment;
}

QDateTime VBDate(const Dictionary& info, const QString& category)
{
    return VBDate(info, category, kprefs());
}

} // namespace Kestmar
