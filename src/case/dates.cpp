#include "case/dates.h"

#include "case/clock.h"

#include <cmath>

namespace Kestmar {

double age(const CaseValue& value, bool whole)
{
    if (!value.isDate())
        return 0;
    const QDateTime date = value.date();
    if (!whole)
        return static_cast<double>(date.msecsTo(now())) / 1000.0 / 31556926.0;

    const QDate born = date.date();
    const QDate on = today();
    int years = on.year() - born.year();
    if (on.month() < born.month() || (on.month() == born.month() && on.day() < born.day()))
        --years;
    return years < 0 ? 0 : years;
}

QString textfromdate(const CaseValue& value)
{
    if (value.isDate())
        return value.date().date().toString(QStringLiteral("MM/dd/yyyy"));
    if (value.isText())
        return value.text();
    return {};
}

QDateTime NumberToDate(double n)
{
    // Whole days are added as calendar days, so a change of the clock (summer
    // time) between 1910 and the result cannot move it to the evening before.
    const double days = std::floor(n);
    const QDate day = QDate(1910, 1, 1).addDays(static_cast<qint64>(days));
    const QDateTime midnight(day, QTime(0, 0));
    const qint64 msecs = std::llround((n - days) * 86400000.0);
    return msecs ? midnight.addMSecs(msecs) : midnight;
}

} // namespace Kestmar
