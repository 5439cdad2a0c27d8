#include "rules/naturalization.h"

#include "case/clock.h"
#include "case/kestmar.h"
#include "case/keyresolver.h"
#include "rules/relations.h"

#include <QVector>
#include <algorithm>

namespace Kestmar {

namespace {

// Day limits of the naturalization rules.
constexpr int kBreakingAbsence = 365;       // an absence of a year or more breaks residence
constexpr int kPresumedBreak = 180;         // strict reading: six months or more break it too
constexpr int kEarlyFilingDays = 90;        // filing allowed this many days early
constexpr int kAfterLongAbsenceDays = 364;  // after a year abroad: N years less 364 days
constexpr int kMaxAbroadFiveYears = 912;    // days abroad allowed in the five years
constexpr int kMaxAbroadThreeYears = 546;   // days abroad allowed in the three years

struct Trip {
    QDate from;
    QDate to;          // the return, or today for a trip not yet ended
    bool n470 = false; // residence preserved by an approved N-470
    int days() const { return static_cast<int>(from.daysTo(to)); }
};

QVector<Trip> tripsOf(const Dictionary& info, const QDate& today)
{
    QVector<Trip> trips;
    for (int n = 0;; ++n) {
        const QString t = QStringLiteral("Trip %1-").arg(n);
        if (keyvalue(info, t + QStringLiteral("countrylist"), false).isEmpty())
            break;
        const CaseValue from = keyvalue(info, t + QStringLiteral("fromdate"), false);
        const CaseValue to = keyvalue(info, t + QStringLiteral("todate"), false);
        if (!from.isDate())
            continue;
        Trip trip;
        trip.from = from.date().date();
        trip.to = to.isDate() ? to.date().date() : std::max(today, trip.from);
        const CaseValue document = keyvalue(info, t + QStringLiteral("I131orN470"), false);
        trip.n470 = document.is(QStringLiteral("1")) || document.is(QStringLiteral("2"));
        if (trip.to >= trip.from)
            trips.append(trip);
    }
    return trips;
}

// The days spent abroad in [start, end).
int daysAbroad(const QVector<Trip>& trips, const QDate& start, const QDate& end)
{
    qint64 days = 0;
    for (const Trip& t : trips) {
        const QDate a = std::max(t.from, start);
        const QDate b = std::min(t.to, end);
        if (a < b)
            days += a.daysTo(b);
    }
    return static_cast<int>(std::min<qint64>(days, 1 << 30));
}

// Moves the date on until the days abroad in the period before it stay
// within the limit. Each step moves by the excess, which never passes the
// first date that keeps the limit.
QDate withPhysicalPresence(QDate date, int years, int limit, const QVector<Trip>& trips)
{
    for (int guard = 0; guard < 200; ++guard) {
        const int excess = daysAbroad(trips, addYearsRule(date, -years), date) - limit;
        if (excess <= 0)
            break;
        date = date.addDays(excess);
    }
    return date;
}

// The start of continuous residence: the residence date, or the return from
// the last absence that broke it.
struct Residence {
    QDate start;
    bool afterLongAbsence = false; // the start is the return from a year or more abroad
};

Residence residenceOf(const QDate& lprDate, const QVector<Trip>& trips, bool lenient)
{
    Residence r{lprDate, false};
    for (const Trip& t : trips) {
        if (t.n470 || t.from < lprDate)
            continue;
        const bool breaks = t.days() >= kBreakingAbsence || (!lenient && t.days() >= kPresumedBreak);
        if (breaks && t.to >= r.start) {
            r.start = t.to;
            r.afterLongAbsence = t.days() >= kBreakingAbsence;
        }
    }
    return r;
}

QDate residenceDate(const Residence& r, int years)
{
    return addYearsRule(r.start, years).addDays(-(r.afterLongAbsence ? kAfterLongAbsenceDays : kEarlyFilingDays));
}

} // namespace

std::optional<QDateTime> NaturalizationDate(const Dictionary& info, bool lenient)
{
    return NaturalizationDate(info, lenient, Kestmar::now());
}

std::optional<QDateTime> NaturalizationDate(const Dictionary& info, bool lenient, const QDateTime& now)
{
    kIntegerMessage = 0;
    const CaseValue dob = keyvalue(info, QStringLiteral("DOB"), false);
    const CaseValue lpr = keyvalue(info, QStringLiteral("LPRDate"), false);
    if (!dob.isDate() || !lpr.isDate())
        return std::nullopt;

    const QVector<Trip> trips = tripsOf(info, now.date());
    const Residence residence = residenceOf(lpr.date().date(), trips, lenient);
    const QDate adult = addYearsRule(dob.date().date(), 18);

    // Three-year grounds: the classes IB1 and IB6, or marriage to a citizen
    // with whom the beneficiary lives in marital union.
    std::optional<QDate> threeYearStart; // later bounds of the three-year date
    const CaseValue category = keyvalue(info, QStringLiteral("LPRCategory"), false);
    const bool threeYearClass = category.is(QStringLiteral("IB1")) || category.is(QStringLiteral("IB6"));
    bool citizenSpouse = false;
    if (MaritalStatus(info, QString()) == QLatin1String("M")) {
        const QVector<int> spouses = SpouseList(info, QString());
        const QString s = QStringLiteral("Spouse %1-").arg(spouses.last());
        auto read = [&](const char* field) { return keyvalue(info, s + QLatin1String(field), false); };
        if (read("DovavezurovStatus").is(QStringLiteral("USC")) && read("MarriedOrSeparated").is(QStringLiteral("0"))) {
            citizenSpouse = true;
            const CaseValue married = read("MarriageFromDate");
            if (!married.isDate())
                return std::nullopt;
            QDate start = married.date().date();
            const CaseValue acquisition = read("CitizenshipAcquisition");
            if (acquisition.is(QStringLiteral("2")) || acquisition.is(QStringLiteral("3"))) {
                const CaseValue citizenSince = read("DateOfNaturalization");
                if (!citizenSince.isDate())
                    return std::nullopt;
                start = std::max(start, citizenSince.date().date());
            }
            threeYearStart = start;
        }
    }

    QDate date = withPhysicalPresence(std::max(residenceDate(residence, 5), adult), 5, kMaxAbroadFiveYears, trips);

    std::optional<QDate> threeYear;
    auto consider = [&](QDate candidate) {
        candidate = withPhysicalPresence(std::max(candidate, adult), 3, kMaxAbroadThreeYears, trips);
        if (!threeYear || candidate < *threeYear)
            threeYear = candidate;
    };
    if (threeYearClass)
        consider(residenceDate(residence, 3));
    if (citizenSpouse)
        consider(std::max(residenceDate(residence, 3), addYearsRule(*threeYearStart, 3)));

    if (threeYear && *threeYear < date) {
        date = *threeYear;
        kIntegerMessage = 1;
    }
    const QDateTime filing(date, QTime(0, 0));
    return filing < now ? now : filing;
}

} // namespace Kestmar
