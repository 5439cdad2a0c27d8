// The citizenship decision table of docs/citizenship-rules.md, row by row.
#include "case/clock.h"
#include "case/kestmar.h"
#include "rules/citizenship.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;

namespace {

const QDateTime kNow = at(2026, 12, 17, 10, 30);

using testsupport::Pairs;
using testsupport::make;

Pairs operator+(Pairs a, const Pairs& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Row {
    const char* name;
    Pairs pairs;
    int result;
    int reason;
};

void check(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kIntegerMessage = 9;
        EXPECT_EQ(USCitizenshipCheck(make(r.pairs)), r.result);
        EXPECT_EQ(kIntegerMessage, r.reason);
    }
}

// A child born in Mexico in 2015 to parents married in 2010.
const Pairs kAbroad{{"DOB", QDate(2015, 3, 1)},
                    {"CountryOfBirth", "MEXI"},
                    {"ParentsMarried", "1"},
                    {"ParentsMarriageFromDate", QDate(2010, 1, 1)},
                    {"ParentsMarriageStatus", "0"},
                    {"DovavezurovStatus", "ALIEN"}};
const Pairs kOutOfWedlock{{"ParentsMarried", "0"}};

Pairs citizen(const char* parent, const char* acquisition = "0", CaseValue since = {})
{
    const QString p = QLatin1String(parent) + QLatin1Char('-');
    Pairs out{{p + "DovavezurovStatus", "USC"}, {p + "CitizenshipAcquisition", acquisition}};
    if (!since.isAbsent())
        out.push_back({p + "DateOfNaturalization", since});
    return out;
}
Pairs answer(const char* parent, const char* field, const char* value = "1")
{
    return {{QLatin1String(parent) + QLatin1Char('-') + QLatin1String(field), value}};
}

} // namespace

TEST(USCitizenshipCheck, BirthDocumentsAndRenunciation)
{
    FixedClock clock(kNow);
    const Pairs usBirth{{"DOB", QDate(1990, 1, 1)}, {"CountryOfBirth", "USA"}};
    check({
        {"no date of birth", {{"CountryOfBirth", "USA"}}, 0, 0},
        {"date of birth as text", {{"DOB", "01/01/1990"}, {"CountryOfBirth", "USA"}}, 0, 0},
        {"born in the United States", usBirth, 1, 1},
        {"renounced", usBirth + Pairs{{"EverRenouncedCit", "1"}}, 2, 0},
        {"diplomat parent, no citizen parent", usBirth + Pairs{{"DiplomatParent", "1"}}, 0, 0},
        {"diplomat parent and a citizen mother", usBirth + Pairs{{"DiplomatParent", "1"}} + citizen("mother"), 2, 0},
        {"Puerto Rico", {{"DOB", QDate(1950, 1, 1)}, {"CountryOfBirth", "PR"}}, 1, 1},
        {"Puerto Rico, diplomat parent and a citizen mother",
         Pairs{{"DOB", QDate(1950, 1, 1)}, {"CountryOfBirth", "PR"}, {"DiplomatParent", "1"}} + citizen("mother"), 2, 0},
        {"Puerto Rico before 11 April 1899", {{"DOB", QDate(1899, 4, 10)}, {"CountryOfBirth", "PR"}}, 2, 0},
        {"Virgin Islands on 17 January 1917", {{"DOB", QDate(1917, 1, 17)}, {"CountryOfBirth", "VI"}}, 1, 1},
        {"Northern Marianas on 4 November 1986", {{"DOB", QDate(1986, 11, 4)}, {"CountryOfBirth", "MNP"}}, 1, 1},
        {"Northern Marianas the day before", {{"DOB", QDate(1986, 11, 3)}, {"CountryOfBirth", "mnp"}}, 2, 0},
        {"American Samoa, no citizen parent", {{"DOB", QDate(2000, 1, 1)}, {"CountryOfBirth", "ASMO"}}, 0, 0},
        {"certificate of naturalization", kAbroad + Pairs{{"IssuedNatzCertOrBirthRep", "1"}}, 1, 4},
        {"consular report of birth", kAbroad + Pairs{{"IssuedNatzCertOrBirthRep", "2"}}, 1, 2},
        {"certificate of citizenship", kAbroad + Pairs{{"AppliedForCitCert", "4"}}, 1, 2},
        {"certificate of citizenship, resident before 18",
         kAbroad + Pairs{{"AppliedForCitCert", "4"}, {"LPRBefore18", "1"}, {"LPRDate", QDate(2018, 1, 1)}}, 1, 3},
        {"certificate of citizenship pending", kAbroad + Pairs{{"AppliedForCitCert", "3"}}, 0, 0},
        {"only an approved passport", kAbroad + Pairs{{"AppliedForPassport", "4"}}, 1, 0},
        {"nothing", kAbroad, 0, 0},
    });
}

TEST(USCitizenshipCheck, AcquisitionAtBirth)
{
    FixedClock clock(kNow);
    const Pairs alienFather{{"father-DovavezurovStatus", "ALIEN"}};
    check({
        {"both parents citizens, one resided", kAbroad + citizen("father") + citizen("mother")
                                                   + answer("father", "EverLivedInUSBeforeBirth"),
         1, 2},
        {"both parents citizens, no presence", kAbroad + citizen("father") + citizen("mother"), 0, 0},
        {"one citizen parent with the time needed", kAbroad + citizen("mother") + alienFather
                                                        + answer("mother", "LivedInUSPriorToBirthForTimeNeeded"),
         1, 2},
        {"one year only, other parent alien", kAbroad + citizen("mother") + alienFather
                                                   + answer("mother", "LivedInUSBeforeBirthForOneYear"),
         0, 0},
        {"one year, other parent a national", kAbroad + citizen("mother") + Pairs{{"father-DovavezurovStatus", "USN"}}
                                                   + answer("mother", "LivedInUSBeforeBirthForOneYear"),
         1, 2},
        {"outlying possession, one year",
         kAbroad + Pairs{{"CountryOfBirth", "ASMO"}} + citizen("father") + answer("father", "LivedInUSBeforeBirthForOneYear"),
         1, 2},
        {"unwed mother, one year, born 2015",
         kAbroad + kOutOfWedlock + citizen("mother") + answer("mother", "LivedInUSBeforeBirthForOneYear"), 1, 2},
        {"unwed mother, one year, born after 12 June 2017",
         kAbroad + kOutOfWedlock + Pairs{{"DOB", QDate(2018, 1, 1)}} + citizen("mother")
             + answer("mother", "LivedInUSBeforeBirthForOneYear"),
         0, 0},
        {"unwed father, not legitimated",
         kAbroad + kOutOfWedlock + citizen("father") + answer("father", "LivedInUSPriorToBirthForTimeNeeded"), 0, 0},
        {"unwed father, legitimated before 18",
         kAbroad + kOutOfWedlock + Pairs{{"Legitimated", "3"}} + citizen("father")
             + answer("father", "LivedInUSPriorToBirthForTimeNeeded"),
         1, 2},
        {"unwed father, bona fide relationship: a claim",
         kAbroad + kOutOfWedlock + Pairs{{"Legitimated", "1"}} + citizen("father")
             + answer("father", "LivedInUSPriorToBirthForTimeNeeded"),
         2, 0},
        {"parent naturalized after the birth",
         kAbroad + citizen("mother", "3", QDate(2016, 1, 1)) + answer("mother", "LivedInUSPriorToBirthForTimeNeeded"), 0,
         0},
        {"parent naturalized before the birth",
         kAbroad + citizen("mother", "3", QDate(2014, 1, 1)) + answer("mother", "LivedInUSPriorToBirthForTimeNeeded"), 1,
         2},
        {"parent naturalized on the day of the birth: a claim",
         kAbroad + citizen("mother", "3", QDate(2015, 3, 1)) + answer("mother", "LivedInUSPriorToBirthForTimeNeeded"), 2,
         0},
        {"adoptive parent transmits nothing at birth",
         kAbroad + citizen("mother") + answer("mother", "adoptive") + answer("mother", "LivedInUSPriorToBirthForTimeNeeded"),
         0, 0},
        {"born abroad before 24 December 1952 to a citizen", kAbroad + Pairs{{"DOB", QDate(1950, 1, 1)}} + citizen("mother"),
         2, 0},
    });
}

TEST(USCitizenshipCheck, DerivationAfterBirth)
{
    FixedClock clock(kNow);
    // Born 2005-06-01 abroad, resident from 2012, mother naturalized in 2015 and has custody.
    const Pairs child{{"DOB", QDate(2005, 6, 1)},
                      {"CountryOfBirth", "MEXI"},
                      {"ParentsMarried", "1"},
                      {"ParentsMarriageFromDate", QDate(2000, 1, 1)},
                      {"ParentsMarriageStatus", "0"},
                      {"DovavezurovStatus", "LPR"},
                      {"LPRDate", QDate(2012, 1, 1)},
                      {"Custody", "1"}};
    const Pairs mother = citizen("mother", "3", QDate(2015, 1, 1));
    // Born 1975, resident from 1980: former INA 321.
    const Pairs older{{"DOB", QDate(1975, 1, 1)},
                      {"CountryOfBirth", "MEXI"},
                      {"ParentsMarried", "1"},
                      {"ParentsMarriageFromDate", QDate(1970, 1, 1)},
                      {"ParentsMarriageStatus", "0"},
                      {"LPRDate", QDate(1980, 1, 1)},
                      {"Custody", "2"}};
    check({
        {"citizen mother with custody", child + mother, 1, 3},
        {"naturalized the day before the 18th birthday", child + citizen("mother", "3", QDate(2023, 5, 31)), 1, 3},
        {"naturalized on the 18th birthday", child + citizen("mother", "3", QDate(2023, 6, 1)), 0, 0},
        {"resident only after 18", child + mother + Pairs{{"LPRDate", QDate(2023, 6, 2)}}, 0, 0},
        {"custody with the father only", child + mother + Pairs{{"Custody", "0"}}, 0, 0},
        {"father, legitimated 16 to 18",
         child + kOutOfWedlock + Pairs{{"Legitimated", "3"}, {"Custody", "0"}} + citizen("father", "3", QDate(2015, 1, 1)),
         0, 0},
        {"father, legitimated before 16",
         child + kOutOfWedlock + Pairs{{"Legitimated", "2"}, {"Custody", "0"}} + citizen("father", "3", QDate(2015, 1, 1)),
         1, 3},
        {"adoptive mother: a claim", child + mother + answer("mother", "adoptive"), 2, 0},
        {"married when the conditions were met",
         child + mother + Pairs{{"Spouse 0-unique", "x"}, {"Spouse 0-MarriageStatus", "0"},
                                {"Spouse 0-MarriageFromDate", QDate(2014, 1, 1)}},
         0, 0},
        {"married only later",
         child + mother + Pairs{{"Spouse 0-unique", "x"}, {"Spouse 0-MarriageStatus", "0"},
                                {"Spouse 0-MarriageFromDate", QDate(2024, 1, 1)}},
         1, 3},
        {"resident before 18 without a date, citizen mother: a claim",
         child + mother + Pairs{{"LPRDate", CaseValue()}, {"LPRBefore18", "1"}}, 2, 0},
        // The Child Citizenship Act reached those under 18 on 27 February 2001.
        {"18 on 28 February 2001: one parent suffices",
         child + Pairs{{"DOB", QDate(1983, 2, 28)}, {"LPRDate", QDate(1990, 1, 1)}, {"ParentsMarriageFromDate", QDate(1980, 1, 1)}}
             + citizen("mother", "3", QDate(1995, 1, 1)),
         1, 3},
        {"18 on 27 February 2001: former law, both parents needed",
         child + Pairs{{"DOB", QDate(1983, 2, 27)}, {"LPRDate", QDate(1990, 1, 1)}, {"ParentsMarriageFromDate", QDate(1980, 1, 1)}}
             + citizen("mother", "3", QDate(1995, 1, 1)),
         0, 0},
        // Born on 29 February: 18 on 1 March.
        {"born 29 February, mother naturalized 28 February of the 18th year",
         child + Pairs{{"DOB", QDate(1984, 2, 29)}, {"LPRDate", QDate(1990, 1, 1)}}
             + citizen("mother", "3", QDate(2002, 2, 28)),
         1, 3},
        {"born 29 February, mother naturalized on 1 March",
         child + Pairs{{"DOB", QDate(1984, 2, 29)}, {"LPRDate", QDate(1990, 1, 1)}}
             + citizen("mother", "3", QDate(2002, 3, 1)),
         0, 0},
        {"former law: both parents naturalized",
         older + citizen("mother", "3", QDate(1985, 1, 1)) + citizen("father", "3", QDate(1988, 1, 1)), 1, 3},
        {"former law: one parent, the other alive", older + citizen("mother", "3", QDate(1985, 1, 1)), 0, 0},
        {"former law: the surviving parent",
         older + citizen("mother", "3", QDate(1985, 1, 1)) + Pairs{{"father-Deceased", "1"}}, 1, 3},
        {"former law: custody after divorce",
         older + citizen("mother", "3", QDate(1985, 1, 1)) + Pairs{{"ParentsMarriageStatus", "1"}, {"Custody", "1"}}, 1,
         3},
        {"former law: unwed mother, paternity not established",
         older + kOutOfWedlock + citizen("mother", "3", QDate(1985, 1, 1)), 1, 3},
        // The former law passed citizenship on only through a parent's naturalization.
        {"former law: the surviving parent a citizen from birth",
         older + citizen("mother", "1") + Pairs{{"father-Deceased", "1"}}, 0, 0},
        {"former law: custody with a parent who is a citizen from birth",
         older + citizen("mother", "0") + Pairs{{"ParentsMarriageStatus", "1"}, {"Custody", "1"}}, 0, 0},
        {"former law: unwed mother a citizen from birth", older + kOutOfWedlock + citizen("mother", "1"), 0, 0},
        {"former law: both parents citizens from birth", older + citizen("mother", "1") + citizen("father", "0"), 0, 0},
        {"former law: a citizen father from birth, the mother naturalized",
         older + citizen("father", "0") + citizen("mother", "3", QDate(1985, 1, 1)), 1, 3},
        {"former law, 18 before 24 December 1952: a claim",
         older + Pairs{{"DOB", QDate(1930, 1, 1)}, {"LPRDate", QDate(1935, 1, 1)}}
             + citizen("mother", "3", QDate(1940, 1, 1)) + citizen("father", "3", QDate(1940, 1, 1)),
         2, 0},
    });
}

TEST(USCitizenshipCheck, NaturalizationThroughAParentAbroad)
{
    FixedClock clock(kNow);
    // Living abroad, mother naturalized after the birth, custody with her.
    const Pairs base = kAbroad + citizen("mother", "3", QDate(2016, 1, 1)) + Pairs{{"Custody", "1"}};
    check({
        {"parent meets the presence test", base + answer("mother", "MeetsReqToday"), 3, 0},
        {"a grandparent meets it", base + answer("mother", "MeetsReqToday", "0") + answer("mother", "MotherMeetsReqToday"),
         3, 0},
        {"nobody meets it", base + answer("mother", "MeetsReqToday", "0"), 0, 0},
        {"custody with the father", base + answer("mother", "MeetsReqToday") + Pairs{{"Custody", "0"}}, 0, 0},
        {"18 years old", base + answer("mother", "MeetsReqToday") + Pairs{{"DOB", QDate(2008, 12, 17)}}, 0, 0},
        {"17 until tomorrow", base + answer("mother", "MeetsReqToday") + Pairs{{"DOB", QDate(2008, 12, 18)}}, 3, 0},
        {"mother deceased", base + answer("mother", "MeetsReqToday") + answer("mother", "Deceased"), 0, 0},
        {"a resident child derives instead",
         base + answer("mother", "MeetsReqToday") + Pairs{{"DovavezurovStatus", "LPR"}, {"LPRDate", QDate(2017, 1, 1)}}, 1,
         3},
        {"a possible claim comes first",
         base + answer("mother", "MeetsReqToday") + Pairs{{"EverRenouncedCit", "1"}}, 2, 0},
    });
}
