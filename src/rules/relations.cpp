#include "rules/relations.h"

#include "case/clock.h"
#include "case/keyresolver.h"
#include "rules/ruleutil.h"

#include <algorithm>

namespace Kestmar {

QString normalisedPrefix(const QString& person)
{
    if (person.isEmpty() || person.endsWith(QLatin1Char('-')))
        return person;
    return person + QLatin1Char('-');
}

namespace {

using ruleutil::pointOf;

struct MarriageWalk {
    QVector<int> ended; // in entry order
    int current = -1;   // the last entry in force, or -1
};

// Walks "Spouse 0", "Spouse 1", ... while the entry's "-unique" key is held,
// passing over engagements. Reads only the record; never yields to the event loop.
MarriageWalk walkMarriages(const Dictionary& info, const QString& person, const CaseValue& date)
{
    const QString prefix = normalisedPrefix(person);
    const bool dated = date.isDate();
    const QDateTime now = Kestmar::now();
    const QDateTime at = dated ? date.date() : now;

    MarriageWalk walk;
    for (int i = 0;; ++i) {
        const QString entry = prefix + QStringLiteral("Spouse %1").arg(i);
        if (!info.HasKey(entry + QStringLiteral("-unique")))
            break;
        if (keyvalue(info, entry + QStringLiteral("-isafiance"), true).is(QStringLiteral("1")))
            continue;
        const CaseValue status = keyvalue(info, entry + QStringLiteral("-MarriageStatus"), true);
        if (!dated) {
            if (status.is(QStringLiteral("0")))
                walk.current = i;
            else if (!status.isEmpty())
                walk.ended.append(i);
            continue;
        }
        const QDateTime from = pointOf(keyvalue(info, entry + QStringLiteral("-MarriageFromDate"), true), now);
        if (from > at)
            continue; // begun after the date
        const QDateTime to = pointOf(keyvalue(info, entry + QStringLiteral("-MarriageToDate"), true), now);
        if (status.is(QStringLiteral("0")) || to > at)
            walk.current = i;
        else
            walk.ended.append(i);
    }
    return walk;
}

} // namespace

QString MaritalStatus(const Dictionary& info, const QString& person, const CaseValue& date)
{
    const MarriageWalk walk = walkMarriages(info, person, date);
    if (walk.current >= 0)
        return QStringLiteral("M");
    if (walk.ended.isEmpty())
        return QStringLiteral("S");
    const QString entry = normalisedPrefix(person) + QStringLiteral("Spouse %1").arg(walk.ended.first());
    const CaseValue status = keyvalue(info, entry + QStringLiteral("-MarriageStatus"), true);
    if (status.is(QStringLiteral("1")))
        return QStringLiteral("D");
    if (status.is(QStringLiteral("3")))
        return QStringLiteral("W");
    if (status.is(QStringLiteral("2")))
        return QStringLiteral("A");
    return QStringLiteral("O");
}

QVector<int> SpouseList(const Dictionary& info, const QString& person, const CaseValue& date)
{
    MarriageWalk walk = walkMarriages(info, person, date);
    if (walk.current >= 0)
        walk.ended.append(walk.current);
    return walk.ended;
}

QDate addYearsRule(const QDate& date, int n)
{
    if (!date.isValid())
        return {};
    if (date.month() == 2 && date.day() == 29)
        return n >= 1 ? QDate(date.year() + n, 3, 1) : QDate(date.year() + n, 2, 28);
    return QDate(date.year() + n, date.month(), date.day());
}

QDateTime AddXYears(const CaseValue& value, int n)
{
    const QDateTime now = Kestmar::now();
    if (!value.isDate() || !value.date().isValid())
        return now;
    return QDateTime(addYearsRule(value.date().date(), n), now.time());
}

Dictionary AddAndSortOtherNames(const Dictionary& info, const QString& person)
{
    const QString prefix = normalisedPrefix(person);
    const QString group = prefix + QStringLiteral("Other Names Used ");
    struct Name {
        QString last, middle, first;
    };
    QVector<Name> names;

    if (keyvalue(info, prefix + QStringLiteral("HasOtherNames"), false).is(QStringLiteral("1"))
        && info.HasKey(group + QStringLiteral("0-lastname"))) {
        for (int k = 0; info.HasKey(group + QString::number(k) + QStringLiteral("-lastname")); ++k) {
            const QString entry = group + QString::number(k);
            names.append({info.Value(entry + QStringLiteral("-lastname")).text(),
                          info.Value(entry + QStringLiteral("-middlename")).text(),
                          info.Value(entry + QStringLiteral("-firstname")).text()});
        }
    }
    const QString maiden = keyvalue(info, prefix + QStringLiteral("MaidenName"), false).text();
    if (keyvalue(info, prefix + QStringLiteral("NoMaidenName"), false).is(QStringLiteral("0")) && !maiden.isEmpty()
        && keyvalue(info, prefix + QStringLiteral("Gender"), true).is(QStringLiteral("F"))) {
        names.append({maiden, keyvalue(info, prefix + QStringLiteral("middlename"), false).text(),
                      keyvalue(info, prefix + QStringLiteral("firstname"), false).text()});
    }

    // Last name, middle name, first name; letters compared without regard to
    // case, the exact spelling breaking ties so the order is always the same.
    auto sortKey = [](const Name& n) { return n.last + QLatin1Char('\r') + n.middle + QLatin1Char('\r') + n.first; };
    std::stable_sort(names.begin(), names.end(), [&](const Name& a, const Name& b) {
        const QString ka = sortKey(a), kb = sortKey(b);
        const int c = ka.compare(kb, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : ka < kb;
    });

    Dictionary out;
    for (int k = 0; k < names.size(); ++k) {
        const QString entry = group + QString::number(k);
        out.SetValue(entry + QStringLiteral("-lastname"), names[k].last);
        out.SetValue(entry + QStringLiteral("-middlename"), names[k].middle);
        out.SetValue(entry + QStringLiteral("-firstname"), names[k].first);
    }
    return out;
}

} // namespace Kestmar
