#include "rules/citizenship.h"

#include "case/dates.h"
#include "case/kestmar.h"
#include "case/keyresolver.h"
#include "rules/petitioners.h"
#include "rules/relations.h"

#include <QDate>
#include <optional>

namespace Kestmar {

namespace {

// Dates the rules turn on (see docs/citizenship-rules.md).
const QDate kInaInForce(1952, 12, 24);           // births abroad before it fall under earlier laws
const QDate kChildCitizenshipAct(2001, 2, 27);   // INA 320 for children under 18 on this day
const QDate kUnwedMotherFiveYears(2017, 6, 12);  // unwed mothers need the longer presence from this day
const QDate kPuertoRicoGuam(1899, 4, 11);
const QDate kVirginIslands(1917, 1, 17);
const QDate kNorthernMarianas(1986, 11, 4);

enum class Citizenship { Unknown, Citizen, Claim, Naturalize322, None };

struct Parent {
    QString prefix; // "father-" or "mother-"
    bool isFather = false;
    bool usc = false;
    bool adoptive = false;
    bool deceased = false;
    QDate deceasedOn;      // invalid when not recorded
    bool sinceBirth = false;  // a citizen from his or her own birth
    QDate since;             // otherwise the date of citizenship, invalid when not recorded
    bool residedBefore = false;    // resided in the US before the beneficiary's birth
    bool oneYearBefore = false;    // a continuous year of presence before the birth
    bool timeNeededBefore = false; // five years (ten before 14 Nov 1986) with two (five) after 14
    bool presenceToday = false;    // the parent or a grandparent meets the presence test of INA 322

    // A citizen at the given day, or before it when strictly is set.
    bool citizenOn(const QDate& day, bool strictly) const
    {
        if (!usc)
            return false;
        if (sinceBirth)
            return true;
        if (!since.isValid())
            return false;
        return strictly ? since < day : since <= day;
    }
};

class CitizenshipRules {
public:
    explicit CitizenshipRules(const Dictionary& info) : info_(info)
    {
        dob_ = read("DOB").date().date();
        adult_ = addYearsRule(dob_, 18);
        wedlock_ = bornInWedlock(info);
        legitimated_ = read("Legitimated").text();
        father_ = parent(QStringLiteral("father-"), true);
        mother_ = parent(QStringLiteral("mother-"), false);
        const QString country = read("CountryOfBirth").text().toUpper();
        country_ = country;
        const CaseValue lprDate = read("LPRDate");
        if (lprDate.isDate())
            residentSince_ = lprDate.date().date();
    }

    // Result and reason.
    std::pair<int, int> decide() const
    {
        if (is("EverRenouncedCit", "1"))
            return {2, 0};
        const bool diplomat = is("DiplomatParent", "1");
        if (bornInUnitedStates() && !diplomat)
            return {1, 1};
        if (is("IssuedNatzCertOrBirthRep", "1"))
            return {1, 4};
        if (is("IssuedNatzCertOrBirthRep", "2"))
            return {1, 2};
        if (is("AppliedForCitCert", "4"))
            return {1, residentBefore18() ? 3 : 2};
        const Citizenship atBirth = acquiredAtBirth();
        if (atBirth == Citizenship::Citizen)
            return {1, 2};
        const Citizenship derived = derivedAfterBirth();
        if (derived == Citizenship::Citizen)
            return {1, 3};
        if (is("AppliedForPassport", "4"))
            return {1, 0};
        if (atBirth == Citizenship::Claim || derived == Citizenship::Claim || otherClaim(diplomat))
            return {2, 0};
        if (naturalizableUnder322())
            return {3, 0};
        return {0, 0};
    }

private:
    CaseValue read(const char* key) const { return keyvalue(info_, QLatin1String(key), false); }
    bool is(const char* key, const char* code) const { return read(key).is(QLatin1String(code)); }

    Parent parent(const QString& prefix, bool isFather) const
    {
        auto r = [&](const char* field) { return keyvalue(info_, prefix + QLatin1String(field), false); };
        Parent p;
        p.prefix = prefix;
        p.isFather = isFather;
        p.usc = r("DovavezurovStatus").is(QStringLiteral("USC"));
        p.adoptive = r("adoptive").is(QStringLiteral("1"));
        p.deceased = r("Deceased").is(QStringLiteral("1"));
        if (r("DateDeceased").isDate())
            p.deceasedOn = r("DateDeceased").date().date();
        const CaseValue acquisition = r("CitizenshipAcquisition");
        p.sinceBirth = acquisition.is(QStringLiteral("0")) || acquisition.is(QStringLiteral("1"));
        if (!p.sinceBirth && r("DateOfNaturalization").isDate())
            p.since = r("DateOfNaturalization").date().date();
        p.residedBefore = r("EverLivedInUSBeforeBirth").is(QStringLiteral("1"));
        p.oneYearBefore = r("LivedInUSBeforeBirthForOneYear").is(QStringLiteral("1"));
        p.timeNeededBefore = r("LivedInUSPriorToBirthForTimeNeeded").is(QStringLiteral("1"));
        p.presenceToday = r("MeetsReqToday").is(QStringLiteral("1")) || r("FatherMeetsReqToday").is(QStringLiteral("1"))
                          || r("MotherMeetsReqToday").is(QStringLiteral("1"));
        return p;
    }

    bool bornInUnitedStates() const
    {
        if (country_ == QLatin1String("USA"))
            return true;
        if (country_ == QLatin1String("PR") || country_ == QLatin1String("GUAM"))
            return dob_ >= kPuertoRicoGuam;
        if (country_ == QLatin1String("VI"))
            return dob_ >= kVirginIslands;
        if (country_ == QLatin1String("MNP"))
            return dob_ >= kNorthernMarianas;
        return false;
    }
    bool bornInTerritoryBeforeCitizenship() const
    {
        return (country_ == QLatin1String("PR") || country_ == QLatin1String("GUAM") || country_ == QLatin1String("VI")
                || country_ == QLatin1String("MNP"))
               && !bornInUnitedStates();
    }
    bool bornAbroad() const
    {
        return !bornInUnitedStates() && !bornInTerritoryBeforeCitizenship() && country_ != QLatin1String("USA");
    }

    // A permanent resident before the 18th birthday, on a known date.
    std::optional<QDate> residentBefore18Since() const
    {
        if (residentSince_.isValid() && residentSince_ < adult_)
            return residentSince_;
        return std::nullopt;
    }
    bool residentBefore18() const { return is("LPRBefore18", "1") || residentBefore18Since().has_value(); }

    // The father counts for citizenship at birth when the child was born in
    // wedlock or legitimated before 18 (INA 309(a)).
    bool fatherCountsAtBirth() const
    {
        return wedlock_ || legitimated_ == QLatin1String("2") || legitimated_ == QLatin1String("3");
    }
    // For derivation the child must be legitimated before 16 (INA 101(c)(1)).
    bool fatherCountsForDerivation() const { return wedlock_ || legitimated_ == QLatin1String("2"); }

    // INA 301(c), (d), (e), (g) and 309 for a birth outside the United States,
    // with the father counted as fatherCounts says.
    bool transmitsAtBirth(bool fatherCounts) const
    {
        const bool fatherCitizen = fatherCounts && !father_.adoptive && father_.citizenOn(dob_, true);
        const bool motherCitizen = !mother_.adoptive && mother_.citizenOn(dob_, true);
        auto presence = [](const Parent& p) { return p.residedBefore || p.oneYearBefore || p.timeNeededBefore; };
        if (fatherCitizen && motherCitizen && (presence(father_) || presence(mother_)))
            return true; // 301(c)
        for (const Parent* p : {&father_, &mother_}) {
            const bool citizen = p->isFather ? fatherCitizen : motherCitizen;
            if (!citizen)
                continue;
            const Parent& other = p->isFather ? mother_ : father_;
            if (p->timeNeededBefore)
                return true; // 301(g)
            if (p->oneYearBefore && keyvalue(info_, other.prefix + QStringLiteral("DovavezurovStatus"), false)
                                        .is(QStringLiteral("USN")))
                return true; // 301(d)
            if (p->oneYearBefore && country_ == QLatin1String("ASMO"))
                return true; // 301(e)
        }
        if (motherCitizen && !wedlock_ && dob_ < kUnwedMotherFiveYears && mother_.oneYearBefore)
            return true; // 309(c)
        return false;
    }

    Citizenship acquiredAtBirth() const
    {
        if (!bornAbroad())
            return Citizenship::None;
        const bool someParentCitizen = (father_.usc && father_.citizenOn(dob_, true)) || mother_.citizenOn(dob_, true);
        if (dob_ < kInaInForce)
            return someParentCitizen ? Citizenship::Claim : Citizenship::None;
        if (transmitsAtBirth(fatherCountsAtBirth()))
            return Citizenship::Citizen;
        // A father who would transmit but is not counted as the legal father
        // (a bona fide relationship, or legitimation after 18).
        if (!fatherCountsAtBirth() && (legitimated_ == QLatin1String("1") || legitimated_ == QLatin1String("4"))
            && transmitsAtBirth(true))
            return Citizenship::Claim;
        return Citizenship::None;
    }

    // The day every condition of derivation through this parent was met, if
    // they were met before the 18th birthday.
    std::optional<QDate> derivationDay(const Parent& p, const QDate& residentSince) const
    {
        if (!p.usc)
            return std::nullopt;
        QDate day = residentSince;
        if (!p.sinceBirth) {
            if (!p.since.isValid())
                return std::nullopt;
            day = std::max(day, p.since);
        }
        if (day >= adult_)
            return std::nullopt;
        if (MaritalStatus(info_, QString(), CaseValue(QDateTime(day, QTime(0, 0)))) == QLatin1String("M"))
            return std::nullopt;
        return day;
    }
    bool hasCustody(const Parent& p) const
    {
        const CaseValue custody = read("Custody");
        return custody.is(QStringLiteral("2")) || custody.is(p.isFather ? QStringLiteral("0") : QStringLiteral("1"));
    }
    bool legalForDerivation(const Parent& p) const { return !p.isFather || fatherCountsForDerivation(); }

    Citizenship derivedAfterBirth() const
    {
        const auto since = residentBefore18Since();
        if (!since)
            return Citizenship::None;
        bool claim = false;
        if (adult_ > kChildCitizenshipAct) {
            // INA 320: one citizen parent with legal and physical custody.
            for (const Parent* p : {&father_, &mother_}) {
                if (!legalForDerivation(*p) || !hasCustody(*p) || !derivationDay(*p, *since))
                    continue;
                if (p->adoptive)
                    claim = true; // the adoption must meet INA 101(b)(1)(E)-(G)
                else
                    return Citizenship::Citizen;
            }
            return claim ? Citizenship::Claim : Citizenship::None;
        }
        // Former INA 321 (and former 320), for those 18 before 27 February 2001.
        // The former law derived citizenship only from a parent's
        // naturalization: a parent who was a citizen from birth passes
        // nothing on alone, and two such parents pass nothing on together.
        const auto f = legalForDerivation(father_) ? derivationDay(father_, *since) : std::nullopt;
        const auto m = derivationDay(mother_, *since);
        const bool fNaturalized = f && !father_.sinceBirth;
        const bool mNaturalized = m && !mother_.sinceBirth;
        const bool adoptive = (f && father_.adoptive) || (m && mother_.adoptive);
        auto diedBefore18 = [&](const Parent& p) {
            return p.deceased && (!p.deceasedOn.isValid() || p.deceasedOn < adult_);
        };
        const bool separated = is("ParentsMarriageStatus", "1") || is("ParentsMarriageStatus", "2");
        const bool paternityNotEstablished =
            !wedlock_ && legitimated_ != QLatin1String("2") && legitimated_ != QLatin1String("3")
            && legitimated_ != QLatin1String("4");
        bool derived = (f && m && (fNaturalized || mNaturalized))                         // both parents
                       || (fNaturalized && diedBefore18(mother_)) || (mNaturalized && diedBefore18(father_))
                       || (fNaturalized && separated && hasCustody(father_) && !is("Custody", "2"))
                       || (mNaturalized && separated && hasCustody(mother_) && !is("Custody", "2"))
                       || (mNaturalized && paternityNotEstablished);                      // the unwed mother
        if (!derived)
            return Citizenship::None;
        if (adoptive || adult_ < kInaInForce)
            return Citizenship::Claim;
        return Citizenship::Citizen;
    }

    bool otherClaim(bool diplomat) const
    {
        // Born in the United States (a territory included) to a foreign
        // diplomat, with a citizen parent.
        if (bornInUnitedStates() && diplomat && (father_.usc || mother_.usc))
            return true;
        // Born in a territory before its people became citizens.
        if (bornInTerritoryBeforeCitizenship())
            return true;
        // A parent who became a citizen on the day of the birth: the hour decides.
        for (const Parent* p : {&father_, &mother_})
            if (p->usc && !p->sinceBirth && p->since.isValid() && p->since == dob_ && bornAbroad())
                return true;
        // A permanent resident before 18 without the date, and a citizen parent.
        if (is("LPRBefore18", "1") && !residentSince_.isValid() && (father_.usc || mother_.usc))
            return true;
        return false;
    }

    bool naturalizableUnder322() const
    {
        if (age(read("DOB"), true) >= 18 || MaritalStatus(info_, QString()) == QLatin1String("M")
            || is("DovavezurovStatus", "LPR") || !bornAbroad())
            return false;
        for (const Parent* p : {&father_, &mother_})
            if (p->usc && !p->deceased && legalForDerivation(*p) && hasCustody(*p) && p->presenceToday)
                return true;
        return false;
    }

    const Dictionary& info_;
    QDate dob_, adult_, residentSince_;
    bool wedlock_ = false;
    QString legitimated_;
    QString country_;
    Parent father_, mother_;
};

} // namespace

int USCitizenshipCheck(const Dictionary& info)
{
    kIntegerMessage = 0;
    if (!keyvalue(info, QStringLiteral("DOB"), false).isDate())
        return 0;
    const auto [result, reason] = CitizenshipRules(info).decide();
    kIntegerMessage = result == 1 ? reason : 0;
    return result;
}

} // namespace Kestmar
