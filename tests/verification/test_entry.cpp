// Entry and presence in the US, languages, the arrival record and visa,
// adjustment questions and the naturalization and passport pages.
#include "verifytest.h"

using namespace verifytest;
using Kestmar::verifyOne;

namespace {

TEST_F(Verify, NonResidentInfo)
{
    const Dictionary answers = testsupport::record({{"proceedings", "0"}, {"BeenToUS", "1"}, {"USConsulate", "MTR"},
                                                    {"ThreeYearBar", "0"}, {"TenYearBar", "0"}, {"DS230Q41", "0"},
                                                    {"DS230Q42", "0"}});
    expectRequired("BNonResidentInfo", answers,
                   {"proceedings", "BeenToUS", "USConsulate", "ThreeYearBar", "TenYearBar", "DS230Q41", "DS230Q42"},
                   {"ANumber"});
    expectRows({
        {"complete A-number", "BNonResidentInfo", with(answers, {{"ANumber", "123-456-789"}}), true},
        {"partial A-number", "BNonResidentInfo", with(answers, {{"ANumber", "123-45"}}), false},
    });
}

TEST_F(Verify, PresenceInUSOfTheBeneficiary)
{
    const Dictionary stay = testsupport::record({{"DOB", D(1990, 1, 1)},
                                                 {"Presence In US 0-FromDate", D(2020, 1, 1)},
                                                 {"Presence In US 0-ToDate", "Present"},
                                                 {"Presence In US 0-Location", "Miami"},
                                                 {"Presence In US 0-VisaType", "B2"}});
    expectRequired("BPresenceInUS", stay,
                   {"Presence In US 0-ToDate", "Presence In US 0-Location", "Presence In US 0-VisaType"});
    expectRows({
        {"no period", "BPresenceInUS", Dictionary(), false},
        {"ends a day before it begins", "BPresenceInUS", with(stay, {{"Presence In US 0-ToDate", D(2019, 12, 31)}}), false},
        {"ends the day it begins", "BPresenceInUS", with(stay, {{"Presence In US 0-ToDate", D(2020, 1, 1)}}), true},
        {"begins tomorrow", "BPresenceInUS", with(stay, {{"Presence In US 0-FromDate", D(2026, 12, 18)}}), false},
        {"begins before birth", "BPresenceInUS", with(stay, {{"Presence In US 0-FromDate", D(1989, 1, 1)}}), false},
        {"begins before an empty birth date", "BPresenceInUS",
         with(stay, {{"Presence In US 0-FromDate", D(1989, 1, 1)}, {"DOB", CaseValue()}}), true},
        {"period 2 behind a gap", "BPresenceInUS", with(stay, {{"Presence In US 2-FromDate", D(2027, 1, 1)}}), true},
    });
}

TEST_F(Verify, LanguagesAndMilitary)
{
    const Dictionary civil = testsupport::record({{"DOB", D(1990, 1, 1)}, {"RomanAlph", "1"}, {"UnderstandEnglish", "1"},
                                                  {"DS230Q44", "0"}, {"ServedInMil", "0"}});
    expectRequired("BLangAndMil", civil, {"RomanAlph", "UnderstandEnglish", "DS230Q44", "ServedInMil"}, {"LangSpoken"});
    const Dictionary served = with(civil, {{"ServedInMil", "1"}, {"MilBranch", "B"}, {"MilRank", "R"},
                                           {"MilDateFrom", D(2010, 1, 1)}, {"MilDateTo", D(2012, 1, 1)}, {"MilSpecialty", "S"}});
    expectRequired("BLangAndMil", served, {"MilBranch", "MilRank", "MilDateFrom", "MilDateTo", "MilSpecialty"});
    expectRows({
        {"service dates swapped", "BLangAndMil", with(served, {{"MilDateTo", D(2009, 1, 1)}}), false},
        {"service begins in the future", "BLangAndMil", with(served, {{"MilDateFrom", D(2027, 1, 1)}}), false},
        {"service begins before birth", "BLangAndMil", with(served, {{"MilDateFrom", D(1989, 1, 1)}}), false},
        {"no service dates with no service", "BLangAndMil", with(civil, {{"MilDateFrom", D(2027, 1, 1)}}), true},
    });
}

TEST_F(Verify, ArrivalRecord)
{
    const Dictionary i94 = testsupport::record({{"DOB", D(1990, 1, 1)}, {"DateEntered", D(2025, 1, 1)},
                                                {"PlaceOfLastEntry", "Miami"}, {"I94", "1"}, {"I94number", "123"},
                                                {"dateauthorizedtostay", "D/S"}, {"I94Name", "N"}, {"usedvisa", "1"}});
    expectRequired("BI94info", i94,
                   {"DateEntered", "PlaceOfLastEntry", "I94", "I94number", "dateauthorizedtostay", "I94Name", "usedvisa"},
                   {"VisaType", "ChangedStatus", "HaveProofOfEntry"});
    const Dictionary noVisa = with(i94, {{"usedvisa", "0"}, {"VisaType", "B2"}, {"ChangedStatus", "0"}});
    expectRequired("BI94Info", noVisa, {"VisaType", "ChangedStatus"}, {"newstatus"});
    expectRequired("BI94Info", with(noVisa, {{"ChangedStatus", "1"}, {"newstatus", "F1"}}), {"newstatus"});
    const Dictionary none = testsupport::record({{"DateEntered", D(2025, 1, 1)}, {"PlaceOfLastEntry", "Miami"}, {"I94", "0"},
                                                 {"HaveProofOfEntry", "1"}, {"dateauthorizedtostay", D(2024, 1, 1)}});
    expectRequired("BI94Info", none, {"HaveProofOfEntry"}, {"dateauthorizedtostay"});
    const Dictionary waiver = testsupport::record({{"DateEntered", D(2026, 9, 1)}, {"PlaceOfLastEntry", "Miami"}, {"I94", "2"},
                                                   {"dateauthorizedtostay", D(2026, 11, 30)}, {"Nationality", "JPN"}});
    expectRequired("BI94Info", waiver, {"dateauthorizedtostay"}, {"Nationality", "I94Name"});
    expectRows({
        {"D/S, entered in the future", "BI94Info", with(i94, {{"DateEntered", D(2027, 1, 1)}}), false},
        {"I-95, stay ends a day before entry", "BI94Info",
         with(i94, {{"I94", "3"}, {"dateauthorizedtostay", D(2024, 12, 31)}}), false},
        {"I-95, stay ends a day after entry", "BI94Info", with(i94, {{"I94", "3"}, {"dateauthorizedtostay", D(2025, 1, 2)}}),
         true},
        {"waiver, 92 days", "BI94Info", with(waiver, {{"dateauthorizedtostay", D(2026, 12, 2)}}), false},
        {"waiver, stay ends before entry", "BI94Info", with(waiver, {{"dateauthorizedtostay", D(2026, 8, 31)}}), false},
        {"waiver, D/S long after entry", "BI94Info", with(waiver, {{"dateauthorizedtostay", "D/S"}}), false},
        {"waiver, Argentina", "BI94Info", with(waiver, {{"Nationality", "ARG"}}), true},
        {"waiver, Uruguay", "BI94Info", with(waiver, {{"Nationality", "uru"}}), true},
        {"waiver, Mexico", "BI94Info", with(waiver, {{"Nationality", "MEX"}}), false},
        {"waiver, Taiwan", "BI94Info", with(waiver, {{"Nationality", "TWAN"}}), true},
        {"waiver, Chile", "BI94Info", with(waiver, {{"Nationality", "CHIL"}}), true},
        {"waiver, Poland", "BI94Info", with(waiver, {{"Nationality", "POL"}}), true},
        {"waiver, Croatia", "BI94Info", with(waiver, {{"Nationality", "HRV"}}), true},
        {"waiver, Israel", "BI94Info", with(waiver, {{"Nationality", "ISRL"}}), true},
        {"waiver, Qatar", "BI94Info", with(waiver, {{"Nationality", "QTAR"}}), true},
        {"waiver, Romania", "BI94Info", with(waiver, {{"Nationality", "ROM"}}), true},
        {"waiver, China", "BI94Info", with(waiver, {{"Nationality", "CHIN"}}), false},
        {"no arrival record answer", "BI94Info", with(none, {{"I94", CaseValue()}}), false},
        {"entered before birth", "BI94Info", with(none, {{"DOB", D(2025, 1, 2)}}), false},
        {"entered on the birth date", "BI94Info", with(none, {{"DOB", D(2025, 1, 1)}}), true},
    });
}

TEST_F(Verify, Visa)
{
    const Dictionary visa = testsupport::record({{"DOB", D(1990, 1, 1)}, {"VISAnumber", "V"}, {"VISAIssuanceDate", D(2024, 1, 1)},
                                                 {"ConsulateVisaIssued", "C"}, {"VisaType", "B2"}, {"ChangedStatus", "0"}});
    expectRequired("BVisaInfo", visa, {"VISAnumber", "VISAIssuanceDate", "ConsulateVisaIssued", "VisaType", "ChangedStatus"},
                   {"newstatus", "K1"});
    expectRequired("BVisaInfo", with(visa, {{"ChangedStatus", "1"}, {"newstatus", "F1"}}), {"newstatus"});
    for (const char* k : {"K2", "K4"})
        expectRequired("BVisaInfo", with(visa, {{"VisaType", k}, {"K1", "1"}}), {"K1"});
    const Dictionary married = testsupport::record({{"Spouse 0-Unique", "s"}, {"Spouse 0-MarriageStatus", "0"},
                                                    {"Spouse 0-MarriageFromDate", D(2025, 1, 1)}});
    Dictionary k3 = with(visa, {{"VisaType", "K3"}, {"K1", "0"}, {"ChangedStatus", "1"}});
    for (const QString& k : married.Keys())
        k3.SetValue(k, married.Value(k));
    expectRequired("BVisaInfo", k3, {"K1"}, {"newstatus"});
    expectRows({
        {"K3, divorced", "BVisaInfo", with(k3, {{"Spouse 0-MarriageStatus", "1"}}), false},
        {"K1, single", "BVisaInfo", with(visa, {{"VisaType", "K1"}, {"K1", "1"}}), false},
        {"K1, married", "BVisaInfo", with(k3, {{"VisaType", "K1"}}), true},
        {"issued before birth", "BVisaInfo", with(visa, {{"VISAIssuanceDate", D(1989, 12, 31)}}), false},
        {"issued before an empty birth date", "BVisaInfo",
         with(visa, {{"VISAIssuanceDate", D(1989, 12, 31)}, {"DOB", CaseValue()}}), true},
    });
}

TEST_F(Verify, AdjustmentPages)
{
    const Dictionary info = testsupport::record({{"DOB", D(1990, 1, 1)}, {"EverAppliedForLPR", "0"}, {"EverAppliedForEAD", "0"},
                                                 {"USCISOffice", "10001"}, {"StatusViolation", "0"}});
    expectRequired("BI485Info", info, {"EverAppliedForLPR", "EverAppliedForEAD", "USCISOffice", "StatusViolation"},
                   {"DateAppliedLPR", "DateAppliedEAD"});
    const Dictionary applied = with(info, {{"EverAppliedForLPR", "2"}, {"DateAppliedLPR", D(2015, 1, 1)},
                                           {"PlaceAppliedLPR", "P"}, {"EverAppliedForEAD", "4"},
                                           {"DateAppliedEAD", D(2016, 1, 1)}, {"PlaceAppliedEAD", "P"}});
    expectRequired("BI485Info", applied, {"DateAppliedLPR", "PlaceAppliedLPR", "DateAppliedEAD", "PlaceAppliedEAD"});
    const Dictionary overstay = with(info, {{"I94", "1"}, {"dateauthorizedtostay", D(2025, 1, 1)}});
    expectRows({
        {"LPR application before birth", "BI485Info", with(applied, {{"DateAppliedLPR", D(1989, 1, 1)}}), false},
        {"EAD application before birth", "BI485Info", with(applied, {{"DateAppliedEAD", D(1989, 1, 1)}}), false},
        {"before an empty birth date", "BI485Info",
         with(applied, {{"DateAppliedLPR", D(1989, 1, 1)}, {"DOB", CaseValue()}}), true},
        {"LPR question unanswered", "BI485Info",
         with(info, {{"EverAppliedForLPR", CaseValue()}, {"DateAppliedLPR", D(2015, 1, 1)}, {"PlaceAppliedLPR", "P"}}), false},
        {"overstay denied", "BI485Info", overstay, false},
        {"overstay admitted", "BI485Info", with(overstay, {{"StatusViolation", "1"}}), true},
        {"overstay, application pending", "BI485Info",
         with(overstay, {{"EverAppliedForLPR", "3"}, {"DateAppliedLPR", D(2024, 1, 1)}, {"PlaceAppliedLPR", "P"}}), true},
        {"overstay, application approved", "BI485Info",
         with(overstay, {{"EverAppliedForLPR", "4"}, {"DateAppliedLPR", D(2024, 1, 1)}, {"PlaceAppliedLPR", "P"}}), false},
        {"stay D/S", "BI485Info", with(overstay, {{"dateauthorizedtostay", "D/S"}}), true},
        {"stay empty", "BI485Info", with(overstay, {{"dateauthorizedtostay", ""}}), true},
        {"stay ends in the future", "BI485Info", with(overstay, {{"dateauthorizedtostay", D(2027, 1, 1)}}), true},
        {"no arrival record", "BI485Info", with(overstay, {{"I94", "0"}}), true},
        {"visa waiver", "BI485Info", with(overstay, {{"I94", "2"}}), true},
        {"I-95", "BI485Info", with(overstay, {{"I94", "3"}}), false},
    });

    expectRequired("BI485QA", testsupport::record({{"I485QA", "1"}}), {"I485QA"});
    expectRequired("BI485QB",
                   testsupport::record({{"I485Q1B", "0"}, {"I485Q1C", "0"}, {"I485Q15A", "0"}, {"I485Q15B", "0"},
                                        {"I485Q16", "0"}, {"I485Q17", "0"}, {"I485Q18", "1"}}),
                   {"I485Q1B", "I485Q1C", "I485Q15A", "I485Q15B", "I485Q16", "I485Q17", "I485Q18"});
    expectRequired("BDS230QA", testsupport::record({{"DS230QA", "1"}}), {"DS230QA"});
    expectRequired("BI751Info",
                   testsupport::record({{"N400Q25", "0"}, {"I751Q6", "0"}, {"I751Q7", "0"}, {"I751Q10", "0"}}),
                   {"N400Q25", "I751Q6", "I751Q7", "I751Q10"});
}

TEST_F(Verify, NaturalizationQuestionPages)
{
    const Dictionary looks = testsupport::record({{"theheight", "5 9"}, {"haircolor", "0"}, {"eyecolor", "0"}});
    expectRequired("BUSPassport", looks, {"theheight", "haircolor", "eyecolor"});
    expectRequired("BN400CrimRecordsSearch",
                   with(looks, {{"poundsorkg", "0"}, {"race", "1"}, {"N400Q25", "0"}, {"N400Q26", "0"}, {"N400Q27", "0"},
                                {"N400Q28", "0"}, {"weight", "150"}}),
                   {"theheight", "poundsorkg", "race", "haircolor", "eyecolor", "N400Q25", "N400Q26", "N400Q27", "N400Q28",
                    "weight"});
    expectRequired("BN400QA", testsupport::record({{"N400QA", "0"}}), {"N400QA"});
    const Dictionary qc = testsupport::record({{"ChangeName", "0"}, {"N400Q29", "0"}, {"N400Q30", "0"}, {"N400Q31", "0"},
                                               {"N400Q32", "0"}, {"N400Special1", "0"}});
    expectRequired("BN400QC", qc, {"ChangeName", "N400Q29", "N400Q30", "N400Q31", "N400Q32", "N400Special1"});
    expectRequired("BN400QC", with(qc, {{"ChangeName", "1"}, {"NewFirstName", "F"}, {"NewLastName", "L"}, {"NewMiddleName", ""}}),
                   {"NewFirstName", "NewLastName"}, {"NewMiddleName"});
    expectRequired("BN400QD",
                   testsupport::record({{"N400Q15", "0"}, {"N400Q16", "0"}, {"N400Q17", "0"}, {"N400Q18", "0"},
                                        {"N400Q19", "0"}, {"N400Q20", "0"}, {"N400Q21", "0"}}),
                   {"N400Q15", "N400Q16", "N400Q17", "N400Q18", "N400Q19", "N400Q20", "N400Q21"});
    expectRequired("BN400Special",
                   testsupport::record({{"N400Special2", "0"}, {"N400Special3", "0"}, {"N400Special4", "0"},
                                        {"N400Special5", "0"}}),
                   {"N400Special2", "N400Special3", "N400Special4", "N400Special5"});

    const Dictionary qe = testsupport::record({{"N400Q5", "0"}, {"N400Q6", "0"}, {"Gender", "F"}, {"N400Q33", "1"}});
    expectRequired("BN400QE", qe, {"N400Q5", "N400Q6"}, {"N400Q33"});
    expectRequired("BN400QE", with(qe, {{"Gender", CaseValue()}}), {}, {"N400Q33"});
    expectRequired("BN400QE", with(qe, {{"Gender", "M"}, {"N400Q33", "0"}}), {"N400Q33"});
    const Dictionary registered = with(qe, {{"Gender", "M"}, {"RegSelServ", "1"}, {"DateRegSelServ", D(2010, 1, 1)},
                                            {"SelServNum", "123"}});
    expectRequired("BN400QE", registered, {"N400Q33", "RegSelServ", "DateRegSelServ", "SelServNum"});
    const Dictionary unregistered = with(qe, {{"Gender", "M"}, {"RegSelServ", "0"}});
    expectRows({
        {"unregistered man of 25, 26 tomorrow", "BN400QE", with(unregistered, {{"DOB", D(2000, 12, 18)}}), false},
        {"unregistered man of 26", "BN400QE", with(unregistered, {{"DOB", D(2000, 12, 17)}}), false},
        {"unregistered man of 27", "BN400QE", with(unregistered, {{"DOB", D(1999, 12, 17)}}), true},
        {"unregistered man without birth date", "BN400QE", unregistered, false},
        {"registration unanswered", "BN400QE", with(unregistered, {{"RegSelServ", CaseValue()}, {"DOB", D(1990, 1, 1)}}), false},
    });
}

TEST_F(Verify, TripsOutsideTheUS)
{
    auto trip = [](Dictionary r, int n, const CaseValue& from, const CaseValue& to) {
        const QString e = QStringLiteral("Trip %1-").arg(n);
        return with(r, {{e + "countrylist", "MEX"}, {e + "I131orN470", "3"}, {e + "fromdate", from}, {e + "todate", to}});
    };
    const Dictionary one = trip(testsupport::record({{"DOB", D(1990, 1, 1)}}), 0, D(2020, 1, 1), D(2020, 2, 1));
    expectRequired("BN400CountriesVisitedInfo", one, {"Trip 0-I131orN470", "Trip 0-fromdate", "Trip 0-todate"});
    const Dictionary two = trip(one, 1, D(2019, 1, 1), D(2019, 2, 1));
    expectRows({
        {"no trip", "BN400CountriesVisitedInfo", Dictionary(), true},
        {"back the day of leaving", "BN400CountriesVisitedInfo", trip(one, 0, D(2020, 1, 1), D(2020, 1, 1)), true},
        {"back before leaving", "BN400CountriesVisitedInfo", trip(one, 0, D(2020, 1, 1), D(2019, 12, 31)), false},
        {"no departure date", "BN400CountriesVisitedInfo", trip(one, 0, CaseValue(""), D(2020, 2, 1)), false},
        {"left before birth", "BN400CountriesVisitedInfo", trip(one, 0, D(1989, 1, 1), D(2020, 2, 1)), false},
        {"left before an empty birth date", "BN400CountriesVisitedInfo",
         with(trip(one, 0, D(1989, 1, 1), D(2020, 2, 1)), {{"DOB", CaseValue()}}), true},
        {"future trip", "BN400CountriesVisitedInfo", trip(one, 0, D(2027, 1, 1), D(2027, 2, 1)), true},
        {"two trips in order", "BN400CountriesVisitedInfo", two, true},
        {"earlier trip back the day the later left", "BN400CountriesVisitedInfo",
         with(two, {{"Trip 1-todate", D(2020, 1, 1)}}), true},
        {"earlier trip back a day after the later left", "BN400CountriesVisitedInfo",
         with(two, {{"Trip 1-todate", D(2020, 1, 2)}}), false},
        {"earlier trip without a return", "BN400CountriesVisitedInfo", with(two, {{"Trip 1-todate", ""}}), false},
    });
}

} // namespace
