// Identity, other names, marital history, parents, step-parents, the spouse,
// children and siblings.
#include "verifytest.h"

using namespace verifytest;
using Kestmar::verifyOne;

namespace {

// One entry of a person's list of marriages, complete for its status.
Dictionary marriage(Dictionary base, const QString& prefix, int n, const CaseValue& from, const QString& status,
                    const CaseValue& to = {})
{
    const QString e = prefix + QStringLiteral("Spouse %1-").arg(n);
    base = with(base, {{e + "Unique", QStringLiteral("id%1").arg(n)},
                       {e + "FirstName", "F"},
                       {e + "LastName", "L"},
                       {e + "DovavezurovStatus", "ALIEN"},
                       {e + "DOB", D(1970, 1, 1)},
                       {e + "CityOfBirth", "C"},
                       {e + "CountryOfBirth", "MEX"},
                       {e + "MarriageFromDate", from},
                       {e + "MarriageStatus", status},
                       {e + "PlaceOfMarriage", "P"}});
    if (!to.isAbsent())
        base = with(base, {{e + "MarriageToDate", to}, {e + "PlaceOfMarriageTermination", "T"}, {e + "SeparationDate", to}});
    return base;
}

Dictionary merged(Dictionary a, const Dictionary& b)
{
    for (const QString& k : b.Keys())
        a.SetValue(k, b.Value(k));
    return a;
}

const Dictionary kIntro = testsupport::record({{"FirstName", "A"},
                                               {"LastName", "B"},
                                               {"DOB", D(1990, 5, 5)},
                                               {"CityOfBirth", "C"},
                                               {"CountryOfBirth", "MEX"},
                                               {"HasOtherNames", "0"},
                                               {"gender", "M"},
                                               {"MiddleName", "M"},
                                               {"ProvinceOfBirth", "P"}});

Dictionary fatherIntro()
{
    Dictionary r;
    for (const QString& k : kIntro.Keys())
        if (k != "gender")
            r.SetValue("father-" + k, kIntro.Value(k));
    return r;
}

TEST_F(Verify, IntroRequiredAnswers)
{
    expectRequired("Intro", kIntro,
                   {"FirstName", "Lastname", "DOB", "CityOfBirth", "CountryOfBirth", "HasOtherNames", "gender"},
                   {"MiddleName", "ProvinceOfBirth"});
    expectRequired("Intro_father", fatherIntro(),
                   {"father-FirstName", "father-Lastname", "father-DOB", "father-HasOtherNames"});

    const Dictionary woman = with(kIntro, {{"gender", "F"}, {"NoMaidenName", "0"}, {"MaidenName", "X"}});
    expectRequired("Intro", woman, {"NoMaidenName", "MaidenName"});
    expectRequired("Intro", with(woman, {{"NoMaidenName", "1"}}), {"NoMaidenName"}, {"MaidenName"});
    // A mother whose gender is not stored under her prefix needs no maiden name.
    Dictionary mother;
    for (const QString& k : fatherIntro().Keys())
        mother.SetValue("mother-" + k.mid(7), fatherIntro().Value(k));
    EXPECT_TRUE(verifyOne(mother, "Intro_mother"));
}

TEST_F(Verify, IntroNumberAndBirthDate)
{
    const Dictionary citizen = with(kIntro, {{"DovavezurovStatus", "USC"}, {"DOB", D(2008, 6, 17)}});
    Dictionary spouseFather;
    for (const QString& k : citizen.Keys())
        if (k != "gender")
            spouseFather.SetValue("Spouse 0-father-" + k, citizen.Value(k));
    expectRows({
        {"SSN of 10", "Intro", with(kIntro, {{"SSN", "123-45-678"}}), false},
        {"SSN of 12", "Intro", with(kIntro, {{"SSN", "123-45-67890"}}), false},
        {"SSN of 11, any characters", "Intro", with(kIntro, {{"SSN", "abcdefghijk"}}), true},
        {"citizen 18.5 years without SSN", "Intro", citizen, false},
        {"resident 18.5 years without SSN", "Intro", with(citizen, {{"DovavezurovStatus", "LPR"}}), false},
        {"citizen with SSN", "Intro", with(citizen, {{"SSN", "123-45-6789"}}), true},
        {"citizen 17.9 years without SSN", "Intro", with(citizen, {{"DOB", D(2009, 1, 20)}}), true},
        {"national without SSN", "Intro", with(citizen, {{"DovavezurovStatus", "USN"}}), true},
        {"no status without SSN", "Intro", with(citizen, {{"DovavezurovStatus", CaseValue()}}), true},
        {"spouse's father without SSN", "Intro_Spouse 0-father", spouseFather, true},
        {"born tomorrow", "Intro", with(kIntro, {{"DOB", D(2026, 12, 18)}}), false},
        {"born 120.5 years ago", "Intro", with(kIntro, {{"DOB", D(1906, 6, 17)}}), false},
        {"born 119.9 years ago", "Intro", with(kIntro, {{"DOB", D(1907, 1, 20)}}), true},
    });
}

TEST_F(Verify, OtherNamesEntries)
{
    const Dictionary one = testsupport::record({{"Other Names Used 0-lastname", "L"}, {"Other Names Used 0-firstname", "F"}});
    expectRows({
        {"no entry", "OtherNamesInfo", testsupport::record({{"HasOtherNames", "1"}}), false},
        {"one complete entry, middle name not needed", "OtherNamesInfo", one, true},
        {"first name empty", "OtherNamesInfo", with(one, {{"Other Names Used 0-firstname", ""}}), false},
        {"entry 1 with empty last name", "OtherNamesInfo",
         with(one, {{"Other Names Used 1-lastname", ""}, {"Other Names Used 1-firstname", "F"}}), false},
        {"entry 1 without a last-name key ends the walk", "OtherNamesInfo",
         with(one, {{"Other Names Used 1-firstname", "F"}}), true},
        {"entry 2 behind a gap is never examined", "OtherNamesInfo", with(one, {{"Other Names Used 2-lastname", "L"}}),
         true},
        {"a relative's entries", "OtherNamesInfo_father",
         testsupport::record({{"father-Other Names Used 0-lastname", "L"}, {"father-Other Names Used 0-firstname", "F"}}),
         true},
    });
}

TEST_F(Verify, MaritalHistoryKeysPerEntry)
{
    const Dictionary married = marriage(testsupport::record({{"DOB", D(1980, 1, 1)}}), "", 0, D(2010, 1, 1), "0");
    const QStringList identity = {"Spouse 0-FirstName", "Spouse 0-LastName", "Spouse 0-DovavezurovStatus",
                                  "Spouse 0-DOB", "Spouse 0-CityOfBirth", "Spouse 0-CountryOfBirth"};
    expectRequired("BMarriageInfo", married,
                   identity + QStringList{"Spouse 0-MarriageFromDate", "Spouse 0-MarriageStatus", "Spouse 0-PlaceOfMarriage"});

    const Dictionary divorced = marriage(testsupport::record({{"DOB", D(1980, 1, 1)}}), "", 0, D(2010, 1, 1), "1",
                                         D(2015, 1, 1));
    expectRequired("BMarriageInfo", divorced,
                   {"Spouse 0-MarriageToDate", "Spouse 0-PlaceOfMarriageTermination", "Spouse 0-SeparationDate"});
    // A relative's list asks no separation date.
    Dictionary child;
    for (const QString& k : divorced.Keys())
        child.SetValue("Child 0-" + k, divorced.Value(k));
    child = with(child, {{"Child 0-DovavezurovStatus", "USC"}, {"Child 0-TypeOfChild", "0"},
                         {"Child 0-ChildOtherParent", "Other"}, {"Child 0-ChildStatus", "0"}});
    expectRequired("ChildInfo_Child 0", child, {"Child 0-Spouse 0-MarriageToDate"}, {"Child 0-Spouse 0-SeparationDate"});

    // An unanswered status asks for the end of the marriage too.
    expectRows({{"no status, no end", "BMarriageInfo", with(married, {{"Spouse 0-MarriageStatus", CaseValue()}}), false},
                {"no entries", "BMarriageInfo", Dictionary(), true}});

    // A fiance needs only the identity keys.
    const Dictionary fiance = with(testsupport::record({{"Spouse 0-Unique", "f"}, {"Spouse 0-IsAFiance", "1"},
                                                        {"Spouse 0-FirstName", "F"}, {"Spouse 0-LastName", "L"},
                                                        {"Spouse 0-DovavezurovStatus", "USC"}, {"Spouse 0-DOB", D(1990, 1, 1)},
                                                        {"Spouse 0-CityOfBirth", "C"}, {"Spouse 0-CountryOfBirth", "USA"}}),
                                   {});
    expectRequired("BMarriageInfo", fiance, identity);
    // An entry recorded elsewhere adds nothing.
    EXPECT_TRUE(verifyOne(testsupport::record({{"Spouse 0-Unique", "see elsewhere"}}), "BMarriageInfo"));
}

TEST_F(Verify, MaritalHistoryStatusAndDates)
{
    const Dictionary person = testsupport::record({{"DOB", D(1980, 1, 1)}});
    const Dictionary ended = marriage(person, "", 0, D(2010, 1, 1), "1", D(2015, 1, 1));
    const Dictionary second = marriage(marriage(person, "", 0, D(2016, 1, 1), "0"), "", 1, D(2010, 1, 1), "1", D(2015, 1, 1));
    expectRows({
        {"entry 1 still married", "BMarriageInfo",
         marriage(marriage(person, "", 0, D(2016, 1, 1), "1", D(2017, 1, 1)), "", 1, D(2010, 1, 1), "0"), false},
        {"ended the day it began", "BMarriageInfo", marriage(person, "", 0, D(2010, 1, 1), "2", D(2010, 1, 1)), true},
        {"ended a day before it began", "BMarriageInfo", marriage(person, "", 0, D(2010, 1, 1), "1", D(2009, 12, 31)),
         false},
        {"ends after today", "BMarriageInfo", marriage(person, "", 0, D(2010, 1, 1), "3", D(2026, 12, 18)), false},
        {"began before the person's birth", "BMarriageInfo", marriage(person, "", 0, D(1979, 12, 31), "0"), false},
        {"same, no birth date", "BMarriageInfo", marriage(Dictionary(), "", 0, D(1979, 12, 31), "0"), true},
        {"begins after today", "BMarriageInfo", marriage(Dictionary(), "", 0, D(2026, 12, 18), "0"), false},
        {"ended entry passes", "BMarriageInfo", ended, true},
        {"older marriage ended before the newer began", "BMarriageInfo", second, true},
        {"older ended on the day the newer began", "BMarriageInfo",
         with(second, {{"Spouse 1-MarriageToDate", D(2016, 1, 1)}}), true},
        {"older ended after the newer began", "BMarriageInfo",
         with(second, {{"Spouse 1-MarriageToDate", D(2016, 1, 2)}}), false},
    });
}

TEST_F(Verify, MaritalHistoryOrderFollowsEntriesRecordedElsewhere)
{
    // The father's entry 1 is the mother: the order test reads the parents' marriage.
    const Dictionary father = marriage(testsupport::record({{"father-DovavezurovStatus", "USC"},
                                                            {"father-Adoptive", "0"},
                                                            {"father-Deceased", "0"},
                                                            {"USCParent", "2"},
                                                            {"father-Spouse 1-Unique", "see elsewhere"},
                                                            {"ParentsMarriageFromDate", D(1985, 1, 1)},
                                                            {"ParentsMarriageTodate", D(1995, 1, 1)}}),
                                       "father-", 0, D(2000, 1, 1), "0");
    const Dictionary fiance = with(marriage(Dictionary(), "", 1, D(2005, 1, 1), "1", D(2022, 1, 1)),
                                   {{"Spouse 0-Unique", "f"}, {"Spouse 0-IsAFiance", "1"}, {"Spouse 0-FirstName", "F"},
                                    {"Spouse 0-LastName", "L"}, {"Spouse 0-DovavezurovStatus", "USC"},
                                    {"Spouse 0-DOB", D(1990, 1, 1)}, {"Spouse 0-CityOfBirth", "C"},
                                    {"Spouse 0-CountryOfBirth", "USA"}, {"Spouse 0-MarriageFromDate", D(2020, 1, 1)}});
    // The step-parent's entry 1 is the father: it reads the father's entry for
    // the step-parent. The spouse's entry 0 is the beneficiary: it reads the
    // beneficiary's entry for the spouse.
    const QString step = "father-Spouse 0-";
    const Dictionary stepParent = marriage(testsupport::record({{step + "DovavezurovStatus", "USC"},
                                                                {step + "Deceased", "0"},
                                                                {step + "StepRelationship", "1"},
                                                                {step + "MarriageStatus", "1"},
                                                                {step + "MarriageToDate", D(2000, 1, 1)},
                                                                {step + "Spouse 1-Unique", "see elsewhere"}}),
                                           step, 0, D(2005, 1, 1), "0");
    const Dictionary spouse = marriage(testsupport::record({{"Spouse 0-DovavezurovStatus", "USC"},
                                                            {"Spouse 0-MarriedOrSeparated", "0"},
                                                            {"Spouse 0-MoveToUS", "0"},
                                                            {"Spouse 0-MarriageFromDate", D(2015, 1, 1)},
                                                            {"Spouse 0-Spouse 0-Unique", "see elsewhere"}}),
                                       "Spouse 0-", 1, D(2005, 1, 1), "1", D(2010, 1, 1));
    expectRows({
        {"step-parent's marriage to the parent ended before", "StepParentInfo_father-Spouse 0", stepParent, true},
        {"step-parent's marriage to the parent ended after", "StepParentInfo_father-Spouse 0",
         with(stepParent, {{step + "MarriageToDate", D(2006, 1, 1)}}), false},
        {"spouse's former marriage ended before", "SpouseInfo_Spouse 0", spouse, true},
        {"spouse's former marriage ended after the beneficiary's began", "SpouseInfo_Spouse 0",
         with(spouse, {{"Spouse 0-MarriageFromDate", D(2009, 1, 1)}}), false},
        {"other parent's marriage ended before", "ParentInfo_father", father, true},
        {"other parent's marriage ended after", "ParentInfo_father", with(father, {{"ParentsMarriageTodate", D(2001, 1, 1)}}),
         false},
        {"entry recorded elsewhere without dates", "ParentInfo_father",
         with(father, {{"ParentsMarriageTodate", CaseValue()}}), false},
        {"entry after a fiance is not order-tested", "BMarriageInfo", fiance, true},
        {"entry 1 may not be ongoing behind a fiance", "BMarriageInfo",
         marriage(fiance, "", 1, D(2005, 1, 1), "0"), false},
    });
}

TEST_F(Verify, ParentInfo)
{
    const Dictionary parent = testsupport::record({{"father-DovavezurovStatus", "LPR"},
                                                   {"father-Adoptive", "0"},
                                                   {"father-Deceased", "0"},
                                                   {"father-Nationality", "MEX"},
                                                   {"father-DOB", D(1950, 1, 1)},
                                                   {"USCParent", "0"},
                                                   {"USCStepParentOrSibling", "0"}});
    expectRequired("ParentInfo_father", parent,
                   {"father-DovavezurovStatus", "father-Adoptive", "father-Deceased", "father-Nationality"});
    expectRequired("ParentInfo_father", with(parent, {{"father-DovavezurovStatus", "USN"}}), {}, {"father-Nationality"});

    const Dictionary dead = with(parent, {{"father-Deceased", "1"}, {"father-DateDeceased", D(2000, 1, 1)}});
    const Dictionary stillMarried = marriage(dead, "father-", 0, D(1975, 1, 1), "0");
    expectRows({
        {"deceased without a date", "ParentInfo_father", without(dead, "father-DateDeceased"), false},
        {"deceased", "ParentInfo_father", dead, true},
        {"died tomorrow", "ParentInfo_father", with(dead, {{"father-DateDeceased", D(2026, 12, 18)}}), false},
        {"died on the birth date", "ParentInfo_father", with(dead, {{"father-DateDeceased", D(1950, 1, 1)}}), true},
        {"died before birth", "ParentInfo_father", with(dead, {{"father-DateDeceased", D(1949, 12, 31)}}), false},
        {"died before an empty birth date", "ParentInfo_father",
         with(dead, {{"father-DateDeceased", D(1949, 12, 31)}, {"father-DOB", CaseValue()}}), true},
        {"deceased still married, no petitioning relatives", "ParentInfo_father", stillMarried, true},
        {"deceased still married", "ParentInfo_father", with(stillMarried, {{"USCParent", "2"}}), false},
        {"unanswered question counts as not 0", "ParentInfo_father",
         with(stillMarried, {{"USCStepParentOrSibling", CaseValue()}}), false},
        {"marital history checked", "ParentInfo_father",
         with(parent, {{"USCParent", "1"}, {"father-Spouse 0-Unique", "x"}}), false},
        {"spouse's father: no marital history", "ParentInfo_Spouse 0-father",
         testsupport::record({{"Spouse 0-father-DovavezurovStatus", "USC"}, {"Spouse 0-father-Adoptive", "0"},
                              {"Spouse 0-father-Deceased", "0"}, {"USCParent", "2"},
                              {"Spouse 0-father-Spouse 0-Unique", "x"}}),
         true},
    });
}

TEST_F(Verify, ParentCitizenship)
{
    const Dictionary base = testsupport::record({{"father-EverLivedInUSBeforeBirth", "1"},
                                                 {"father-LivedInUSBeforeBirthForOneYear", "1"},
                                                 {"father-LivedInUSPriorToBirthForTimeNeeded", "0"},
                                                 {"father-MeetsReqToday", "1"},
                                                 {"father-FatherMeetsReqToday", "0"},
                                                 {"father-MotherMeetsReqToday", "0"}});
    const QStringList three = {"father-EverLivedInUSBeforeBirth", "father-LivedInUSBeforeBirthForOneYear",
                               "father-LivedInUSPriorToBirthForTimeNeeded"};
    expectRequired("ParentCitizenship_father", base, three, {"father-MeetsReqToday"});
    expectRequired("ParentCitizenship_father", with(base, {{"DOB", D(2009, 1, 17)}}), three + QStringList{"father-MeetsReqToday"},
                   {"father-FatherMeetsReqToday"});
    expectRequired("ParentCitizenship_father", with(base, {{"DOB", D(2009, 1, 17)}, {"father-MeetsReqToday", "0"}}),
                   {"father-FatherMeetsReqToday", "father-MotherMeetsReqToday"});
    expectRequired("ParentCitizenship_father", with(base, {{"DOB", D(2008, 12, 16)}}), three, {"father-MeetsReqToday"});
}

TEST_F(Verify, PresenceInUSPeriods)
{
    const Dictionary one = testsupport::record({{"father-Presence In US 0-FromDate", D(2000, 1, 1)},
                                                {"father-Presence In US 0-ToDate", D(2001, 1, 1)},
                                                {"father-Presence In US 0-Location", "0"}});
    expectRows({
        {"no period", "PresenceInUS_father", Dictionary(), false},
        {"one period", "PresenceInUS_father", one, true},
        {"empty location", "PresenceInUS_father", with(one, {{"father-Presence In US 0-Location", ""}}), false},
        {"empty to-date", "PresenceInUS_father", with(one, {{"father-Presence In US 0-ToDate", ""}}), false},
        {"first from-date empty", "PresenceInUS_father",
         with(one, {{"father-Presence In US 0-FromDate", ""}, {"father-Presence In US 1-FromDate", D(2000, 1, 1)}}), false},
        {"ends the day it starts", "PresenceInUS_father", with(one, {{"father-Presence In US 0-ToDate", D(2000, 1, 1)}}),
         true},
        {"ends a day before it starts", "PresenceInUS_father",
         with(one, {{"father-Presence In US 0-ToDate", D(1999, 12, 31)}}), false},
        {"entry 2 behind a gap", "PresenceInUS_father", with(one, {{"father-Presence In US 2-FromDate", D(2000, 1, 1)}}),
         true},
    });
}

TEST_F(Verify, PresenceInUSHeldAgainstAnswers)
{
    auto period = [](Dictionary r, int n, const CaseValue& from, const CaseValue& to) {
        const QString e = QStringLiteral("father-Presence In US %1-").arg(n);
        return with(r, {{e + "FromDate", from}, {e + "ToDate", to}, {e + "Location", "0"}});
    };
    // 1827 days: five years of 365.2422 days and a little more.
    const Dictionary young = testsupport::record({{"DOB", D(2016, 6, 1)}, {"father-MeetsReqToday", "1"},
                                                  {"father-DOB", D(1980, 1, 1)}});
    const Dictionary oneYear = testsupport::record({{"DOB", D(2015, 1, 1)}, {"father-DOB", D(1980, 1, 1)},
                                                    {"father-LivedInUSBeforeBirthForOneYear", "1"}});
    const Dictionary timeNeeded = testsupport::record({{"DOB", D(1980, 6, 1)}, {"father-DOB", D(1950, 1, 1)},
                                                       {"father-LivedInUSPriorToBirthForTimeNeeded", "1"}});
    expectRows({
        {"five years today", "PresenceInUS_father", period(young, 0, D(2016, 1, 1), D(2021, 1, 1)), true},
        {"4.9 years today", "PresenceInUS_father", period(young, 0, D(2016, 1, 1), D(2020, 11, 25)), false},
        {"4.9 years, beneficiary 18", "PresenceInUS_father",
         with(period(young, 0, D(2016, 1, 1), D(2020, 11, 25)), {{"DOB", D(2008, 12, 17)}}), true},
        {"no beneficiary birth date", "PresenceInUS_father",
         with(period(young, 0, D(2016, 1, 1), D(2016, 2, 1)), {{"DOB", CaseValue()}}), true},
        {"two periods of seven months before birth", "PresenceInUS_father",
         period(period(oneYear, 0, D(2012, 1, 1), D(2012, 8, 1)), 1, D(2010, 1, 1), D(2010, 8, 1)), true},
        {"one period of seven months", "PresenceInUS_father", period(oneYear, 0, D(2012, 1, 1), D(2012, 8, 1)), false},
        {"part after the birth does not count", "PresenceInUS_father",
         period(oneYear, 0, D(2014, 6, 1), D(2020, 1, 1)), false},
        {"ten years, six after fourteen", "PresenceInUS_father",
         period(timeNeeded, 0, D(1960, 1, 1), D(1970, 1, 1)), true},
        {"seven years, three after fourteen, born before 1986-11-14", "PresenceInUS_father",
         period(timeNeeded, 0, D(1960, 1, 1), D(1967, 1, 1)), false},
        {"same, born 1990", "PresenceInUS_father",
         with(period(timeNeeded, 0, D(1960, 1, 1), D(1967, 1, 1)), {{"DOB", D(1990, 1, 1)}}), true},
        {"same, born on the cut-off", "PresenceInUS_father",
         with(period(timeNeeded, 0, D(1960, 1, 1), D(1967, 1, 1)), {{"DOB", D(1986, 11, 14)}}), true},
        {"same, born the day before the cut-off", "PresenceInUS_father",
         with(period(timeNeeded, 0, D(1960, 1, 1), D(1967, 1, 1)), {{"DOB", D(1986, 11, 13)}}), false},
        {"only a year after fourteen", "PresenceInUS_father",
         with(period(timeNeeded, 0, D(1960, 1, 1), D(1965, 6, 1)), {{"DOB", D(1990, 1, 1)}}), false},
        {"no parent birth date: nothing after fourteen", "PresenceInUS_father",
         with(period(timeNeeded, 0, D(1960, 1, 1), D(1970, 1, 1)), {{"DOB", D(1990, 1, 1)}, {"father-DOB", CaseValue()}}),
         false},
    });
}

TEST_F(Verify, StepParentAndSpouse)
{
    const QString p = "father-Spouse 0-";
    const Dictionary alive = testsupport::record({{p + "DovavezurovStatus", "USC"}, {p + "Deceased", "0"},
                                                  {p + "MarriageStatus", "0"}, {p + "StepRelationship", "1"},
                                                  {p + "DOB", D(1960, 1, 1)}});
    expectRequired("StepParentInfo_father-Spouse 0", alive, {p + "DovavezurovStatus", p + "Deceased"},
                   {p + "StepRelationship"});
    expectRequired("StepParentInfo_father-Spouse 0", with(alive, {{p + "MarriageStatus", "1"}}), {p + "StepRelationship"});
    expectRequired("StepParentInfo_father-Spouse 0", with(alive, {{p + "MarriageStatus", CaseValue()}}),
                   {p + "StepRelationship"});
    const Dictionary dead = with(alive, {{p + "Deceased", "1"}, {p + "DateDeceased", D(2010, 1, 1)},
                                         {p + "MarriageStatus", "1"}, {p + "StepRelationship", CaseValue()}});
    expectRequired("StepParentInfo_father-Spouse 0", dead, {p + "DateDeceased"});
    const Dictionary ownMarriage = marriage(Dictionary(), p, 0, D(1990, 1, 1), "0");
    expectRows({
        {"died tomorrow", "StepParentInfo_father-Spouse 0", with(dead, {{p + "DateDeceased", D(2026, 12, 18)}}), false},
        {"died before birth", "StepParentInfo_father-Spouse 0", with(dead, {{p + "DateDeceased", D(1959, 1, 1)}}), false},
        {"died before an empty birth date", "StepParentInfo_father-Spouse 0",
         with(dead, {{p + "DateDeceased", D(1959, 1, 1)}, {p + "DOB", CaseValue()}}), true},
        {"deceased, own first marriage ongoing", "StepParentInfo_father-Spouse 0", merged(dead, ownMarriage), false},
        {"alive, own first marriage ongoing", "StepParentInfo_father-Spouse 0", merged(alive, ownMarriage), true},
        {"deceased, own list empty", "StepParentInfo_father-Spouse 0", dead, true},
    });

    const Dictionary spouse = testsupport::record({{"Spouse 0-DovavezurovStatus", "LPR"}, {"Spouse 0-MarriedOrSeparated", "0"},
                                                   {"Spouse 0-MoveToUS", "0"}, {"Spouse 0-Nationality", "MEX"}});
    expectRequired("SpouseInfo_Spouse 0", spouse,
                   {"Spouse 0-DovavezurovStatus", "Spouse 0-MarriedOrSeparated", "Spouse 0-MoveToUS", "Spouse 0-Nationality"});
    expectRequired("SpouseInfo_Spouse 0", with(spouse, {{"Spouse 0-DovavezurovStatus", "USC"}}), {}, {"Spouse 0-Nationality"});
}

TEST_F(Verify, ChildAndSibling)
{
    const Dictionary child = testsupport::record({{"Child 0-DovavezurovStatus", "USC"}, {"Child 0-TypeOfChild", "0"},
                                                  {"Child 0-ChildOtherParent", "Other"}, {"Child 0-ChildStatus", "0"},
                                                  {"Child 0-DOB", D(2000, 1, 1)}});
    expectRequired("ChildInfo_Child 0", child,
                   {"Child 0-DovavezurovStatus", "Child 0-TypeOfChild", "Child 0-ChildOtherParent", "Child 0-ChildStatus"});
    const Dictionary dead = with(child, {{"Child 0-ChildStatus", "3"}, {"Child 0-DateDeceased", D(2020, 1, 1)}});
    expectRequired("ChildInfo_Child 0", dead, {"Child 0-DateDeceased"});
    expectRows({
        {"missing child needs no date", "ChildInfo_Child 0", with(child, {{"Child 0-ChildStatus", "2"}}), true},
        {"died tomorrow", "ChildInfo_Child 0", with(dead, {{"Child 0-DateDeceased", D(2026, 12, 18)}}), false},
        {"died on the birth date", "ChildInfo_Child 0", with(dead, {{"Child 0-DateDeceased", D(2000, 1, 1)}}), true},
        {"died before birth", "ChildInfo_Child 0", with(dead, {{"Child 0-DateDeceased", D(1999, 1, 1)}}), false},
        {"died before an empty birth date", "ChildInfo_Child 0",
         with(dead, {{"Child 0-DateDeceased", D(1999, 1, 1)}, {"Child 0-DOB", CaseValue()}}), true},
        {"own marital history checked", "ChildInfo_Child 0", with(child, {{"Child 0-Spouse 0-Unique", "x"}}), false},
    });

    const Dictionary sibling = testsupport::record({{"Sibling 1-SiblingFather", "Father"}, {"Sibling 1-SiblingMother", "Other"},
                                                    {"Sibling 1-Deceased", "0"}});
    expectRequired("SiblingInfo_Sibling 1", sibling,
                   {"Sibling 1-SiblingFather", "Sibling 1-SiblingMother", "Sibling 1-Deceased"});
    expectRequired("SiblingInfo_Sibling 1",
                   with(sibling, {{"Sibling 1-Deceased", "1"}, {"Sibling 1-DateDeceased", D(2030, 1, 1)}}),
                   {"Sibling 1-DateDeceased"});
}

} // namespace
