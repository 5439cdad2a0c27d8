// A petitioner's status and petitions, joint sponsors, the beneficiary's
// status, background, parents' marriage, good-faith evidence and children.
#include "verifytest.h"

using namespace verifytest;
using Kestmar::verifyOne;

namespace {

const Dictionary kCitizen = testsupport::record({{"father-HasUSPassport", "0"},
                                                 {"father-CitizenshipAcquisition", "0"},
                                                 {"father-Domicile", "0"},
                                                 {"father-LPRThroughAdoption", "0"},
                                                 {"father-DOB", D(1960, 1, 1)}});

TEST_F(Verify, USCitizenship)
{
    const QString row = "USCitizenship_father";
    expectRequired(row, kCitizen,
                   {"father-HasUSPassport", "father-CitizenshipAcquisition", "father-Domicile", "father-LPRThroughAdoption"},
                   {"father-ANumber", "father-DateUSPassIssued"});
    expectRequired(row, with(kCitizen, {{"father-CitizenshipAcquisition", "1"}, {"father-CertificateOfCitizenship", "1"},
                                        {"father-ConsRepOfBirth", "0"}}),
                   {"father-CertificateOfCitizenship", "father-ConsRepOfBirth"}, {"father-DateOfNaturalization"});
    const Dictionary derived = with(kCitizen, {{"father-CitizenshipAcquisition", "2"}, {"father-CertificateOfCitizenship", "1"},
                                               {"father-DateOfNaturalization", D(1970, 1, 1)}});
    expectRequired(row, derived, {"father-CertificateOfCitizenship", "father-DateOfNaturalization"});
    const Dictionary naturalized = with(kCitizen, {{"father-CitizenshipAcquisition", "3"},
                                                   {"father-DateOfNaturalization", D(1990, 1, 1)},
                                                   {"father-PlaceOfNaturalization", "P"},
                                                   {"father-NaturalizationNumber", "N"}});
    expectRequired(row, naturalized,
                   {"father-DateOfNaturalization", "father-PlaceOfNaturalization", "father-NaturalizationNumber"});
    expectRows({
        {"domiciled here, living in the US", row, with(kCitizen, {{"father-Previous Address 0-country", "USA"}}), true},
        {"domiciled here, living abroad", row, with(kCitizen, {{"father-Previous Address 0-country", "MEX"}}), false},
        {"domiciled abroad, living abroad", row,
         with(kCitizen, {{"father-Previous Address 0-country", "MEX"}, {"father-Domicile", "2"}}), true},
        {"passport book without a date", row, with(kCitizen, {{"father-HasUSPassport", "1"}}), false},
        {"passport card without a date", row, with(kCitizen, {{"father-HasUSPassport", "2"}}), false},
        {"passport with a date", row,
         with(kCitizen, {{"father-HasUSPassport", "1"}, {"father-DateUSPassIssued", D(2020, 1, 1)}}), true},
        {"no passport, future issue date", row, with(kCitizen, {{"father-DateUSPassIssued", D(2030, 1, 1)}}), true},
        {"derived before birth", row, with(derived, {{"father-DateOfNaturalization", D(1959, 1, 1)}}), false},
        {"derived before an empty birth date", row,
         with(derived, {{"father-DateOfNaturalization", D(1959, 1, 1)}, {"father-DOB", CaseValue()}}), true},
        {"derived in the future", row, with(derived, {{"father-DateOfNaturalization", D(2027, 1, 1)}}), false},
        {"naturalized before birth", row, with(naturalized, {{"father-DateOfNaturalization", D(1959, 1, 1)}}), true},
        {"naturalized in the future", row, with(naturalized, {{"father-DateOfNaturalization", D(2027, 1, 1)}}), false},
    });
}

TEST_F(Verify, LPRStatus)
{
    const Dictionary card = testsupport::record({{"ANumber", "123-456-789"},
                                                 {"DOB", D(1980, 1, 1)},
                                                 {"LPRDate", D(2010, 1, 1)},
                                                 {"LPRExpirydate", D(2020, 1, 1)},
                                                 {"LPRPlaceOfAdmission", "P"},
                                                 {"LPRFirstName", "F"},
                                                 {"LPRLastName", "L"},
                                                 {"Domicile", "0"},
                                                 {"AppliedI751", "0"}});
    expectRequired("LPRStatus", card, {"LPRPlaceOfAdmission", "LPRExpirydate", "LPRFirstName", "LPRLastname"},
                   {"AppliedI751", "Domicile", "LPRThroughAdoption", "LPRDate"});
    Dictionary father;
    for (const QString& k : card.Keys())
        father.SetValue("father-" + k, card.Value(k));
    father = with(father, {{"father-LPRThroughAdoption", "0"}});
    expectRequired("LPRStatus_father", father, {"father-LPRThroughAdoption", "father-Domicile"},
                   {"father-LPRFirstName", "father-LPRLastname"});
    // The card span decides whether the conditions question is asked.
    expectRequired("LPRStatus", with(card, {{"LPRExpirydate", D(2012, 5, 27)}}), {"AppliedI751"});
    expectRequired("LPRStatus", with(card, {{"LPRExpirydate", D(2012, 7, 3)}}), {}, {"AppliedI751"});
    expectRequired("LPRStatus_father", with(father, {{"father-LPRExpirydate", D(2012, 1, 1)}}), {"father-AppliedI751"});
    expectRequired("LPRStatus", with(card, {{"LPRDate", CaseValue()}, {"LPRExpirydate", "x"}}), {"AppliedI751"});
    expectRows({
        {"A-number without hyphens", "LPRStatus", with(card, {{"ANumber", "123456789"}}), false},
        {"no A-number", "LPRStatus", with(card, {{"ANumber", CaseValue()}}), false},
        {"residence in the future", "LPRStatus", with(card, {{"LPRDate", D(2027, 1, 1)}}), false},
        {"residence before birth", "LPRStatus", with(card, {{"LPRDate", D(1979, 1, 1)}}), false},
        {"domiciled here, living abroad", "LPRStatus", with(card, {{"Previous Address 0-country", "MEX"}}), false},
        {"domiciled here, father living abroad", "LPRStatus_father",
         with(father, {{"father-Previous Address 0-country", "MEX"}}), false},
    });
}

TEST_F(Verify, FiledI130AndOldI130)
{
    const Dictionary none = testsupport::record({{"Spouse 0-EverFiledPetition", "0"}, {"Spouse 0-OtherPetitionsOrNo", "0"},
                                                 {"Spouse 0-LastAddressTogether", "None"}});
    expectRequired("FiledI130_Spouse 0", none,
                   {"Spouse 0-EverFiledPetition", "Spouse 0-OtherPetitionsOrNo", "Spouse 0-LastAddressTogether"});
    auto moved = [&](const QString& p) {
        Dictionary r;
        for (const QString& k : none.Keys())
            r.SetValue(p + k.mid(9), none.Value(k));
        return r;
    };
    expectRequired("FiledI130_Spouse 2", moved("Spouse 2-"), {"Spouse 2-LastAddressTogether"});
    expectRequired("FiledI130_father-Spouse 0", moved("father-Spouse 0-"), {}, {"father-Spouse 0-LastAddressTogether"});
    expectRequired("FiledI130_Spouse 0-father", moved("Spouse 0-father-"), {}, {"Spouse 0-father-LastAddressTogether"});

    const Dictionary approved = testsupport::record({{"father-EverFiledPetition", "2"}, {"father-OtherPetitionsOrNo", "0"},
                                                     {"father-DOB", D(1960, 1, 1)}, {"father-PlacePetFiled", "P"},
                                                     {"father-DatePetFiled", D(2015, 1, 1)},
                                                     {"father-DatePetApproved", D(2016, 1, 1)}});
    expectRequired("FiledI130_father", approved, {"father-PlacePetFiled", "father-DatePetApproved"});
    const Dictionary pending = with(approved, {{"father-EverFiledPetition", "1"}, {"father-DatePetApproved", CaseValue()}});
    expectRequired("FiledI130_father", pending, {"father-PlacePetFiled", "father-DatePetFiled"});
    expectRows({
        {"approved the day it was filed", "FiledI130_father", with(approved, {{"father-DatePetApproved", D(2015, 1, 1)}}), true},
        {"approved before it was filed", "FiledI130_father", with(approved, {{"father-DatePetApproved", D(2014, 12, 31)}}),
         false},
        {"approved, no filing date", "FiledI130_father", with(approved, {{"father-DatePetFiled", CaseValue()}}), false},
        {"approved in the future", "FiledI130_father", with(approved, {{"father-DatePetApproved", D(2027, 1, 1)}}), false},
        {"filed before the petitioner's birth", "FiledI130_father",
         with(approved, {{"father-DatePetFiled", D(1959, 1, 1)}}), false},
        {"pending, future filing date", "FiledI130_father", with(pending, {{"father-DatePetFiled", D(2027, 1, 1)}}), true},
    });

    const Dictionary petitions = testsupport::record({{"father-DOB", D(1960, 1, 1)},
                                                      {"father-Petition 0-Relationship", "1"},
                                                      {"father-Petition 0-Status", "0"},
                                                      {"father-Petition 0-Name", "N"},
                                                      {"father-Petition 0-PlacePetFiled", "P"},
                                                      {"father-Petition 1-Relationship", "8"},
                                                      {"father-Petition 1-Status", "3"},
                                                      {"father-Petition 1-Name", "N"},
                                                      {"father-Petition 1-PlacePetFiled", "P"},
                                                      {"father-Petition 1-DatePetFiled", D(2000, 1, 1)}});
    expectRequired("OldI130_father", petitions,
                   {"father-Petition 0-Status", "father-Petition 0-Name", "father-Petition 0-PlacePetFiled",
                    "father-Petition 1-Status", "father-Petition 1-Name",
                    "father-Petition 1-PlacePetFiled", "father-Petition 1-DatePetFiled"},
                   {"father-Petition 0-DatePetFiled"});
    expectRows({
        {"no petition", "OldI130_father", testsupport::record({{"father-OtherPetitionsOrNo", "1"}}), false},
        {"entry 3 behind a gap", "OldI130_father", with(petitions, {{"father-Petition 3-Relationship", "1"}}), true},
        {"filed in the future", "OldI130_father", with(petitions, {{"father-Petition 1-DatePetFiled", D(2027, 1, 1)}}), false},
        {"filed before birth", "OldI130_father", with(petitions, {{"father-Petition 1-DatePetFiled", D(1959, 1, 1)}}), false},
    });
}

TEST_F(Verify, JointSponsor)
{
    const QString p = "father-Joint 0-";
    const QString row = "JointSponsor_father-Joint 0";
    const Dictionary sponsor = testsupport::record({{p + "FirstName", "F"}, {p + "LastName", "L"}, {p + "CityOfBirth", "C"},
                                                    {p + "CountryOfBirth", "USA"}, {p + "SSN", "123-45-6789"},
                                                    {p + "DOB", D(1970, 1, 1)}});
    expectRequired(row, sponsor, {p + "FirstName", p + "Lastname", p + "CityOfBirth", p + "CountryOfBirth"});
    expectRows({
        {"SSN of 10", row, with(sponsor, {{p + "SSN", "123-45-678"}}), false},
        {"no SSN", row, with(sponsor, {{p + "SSN", CaseValue()}}), false},
        {"turns 18 today", row, with(sponsor, {{p + "DOB", D(2008, 12, 17)}}), true},
        {"turns 18 tomorrow", row, with(sponsor, {{p + "DOB", D(2008, 12, 18)}}), false},
        {"born more than 120 years ago", row, with(sponsor, {{p + "DOB", D(1906, 1, 1)}}), false},
        {"no birth date", row, with(sponsor, {{p + "DOB", CaseValue()}}), false},
    });
    // Completed years, not fractional ones: at midnight of the 18th birthday.
    Kestmar::setNow(testsupport::at(2026, 12, 17));
    EXPECT_TRUE(verifyOne(with(sponsor, {{p + "DOB", D(2008, 12, 17)}}), row));
    Kestmar::setNow(clockMoment());

    const QString infoRow = "JointSponsorInfo_father-Joint 0";
    const Dictionary info = testsupport::record({{p + "DovavezurovStatus", "LPR"}, {p + "Domicile", "0"},
                                                 {p + "ANumber", "123-456-789"}});
    expectRequired(infoRow, info, {p + "DovavezurovStatus", p + "Domicile"});
    const Dictionary married = with(info, {{p + "Spouse 0-Unique", "s"}, {p + "Spouse 0-FirstName", "F"},
                                           {p + "Spouse 0-LastName", "L"}, {p + "Spouse 0-CityOfBirth", "C"},
                                           {p + "Spouse 0-CountryOfBirth", "MEX"}});
    expectRequired(infoRow, married,
                   {p + "Spouse 0-FirstName", p + "Spouse 0-LastName", p + "Spouse 0-CityOfBirth", p + "Spouse 0-CountryOfBirth"},
                   {p + "Spouse 0-SSN"});
    expectRows({
        {"resident, A-number without hyphens", infoRow, with(info, {{p + "ANumber", "123456789"}}), false},
        {"citizen without an A-number", infoRow, with(info, {{p + "DovavezurovStatus", "USC"}, {p + "ANumber", CaseValue()}}),
         true},
        {"domiciled here, no address country", infoRow, info, true},
        {"domiciled here, living in Mexico", infoRow, with(info, {{p + "Previous Address 0-country", "MEX"}}), false},
        {"domiciled abroad, living in Mexico", infoRow,
         with(info, {{p + "Previous Address 0-country", "MEX"}, {p + "Domicile", "2"}}), true},
        {"married to the beneficiary", infoRow, with(info, {{p + "Spouse 0-Unique", "See elsewhere"}}), true},
        {"spouse's SSN incomplete", infoRow, with(married, {{p + "Spouse 0-SSN", "123"}}), false},
        {"spouse's SSN complete", infoRow, with(married, {{p + "Spouse 0-SSN", "123-45-6789"}}), true},
    });
}

TEST_F(Verify, BeneficiaryStatusPages)
{
    const Dictionary status = testsupport::record({{"DovavezurovStatus", "LPR"}, {"USCParent", "0"},
                                                   {"USCStepParentOrSibling", "0"}, {"Nationality", "MEX"}});
    expectRequired("BDovavezurovStatus", status, {"DovavezurovStatus", "USCParent", "USCStepParentOrSibling", "Nationality"});
    expectRequired("BDovavezurovStatus", with(status, {{"DovavezurovStatus", "USN"}}), {}, {"Nationality"});

    const Dictionary check = testsupport::record({{"DovavezurovStatus", "NIV"}, {"AppliedForPassport", "0"},
                                                  {"AppliedForCitCert", "0"}, {"IssuedNatzCertOrBirthRep", "0"},
                                                  {"EverRenouncedCit", "0"}, {"LPRBefore18", "0"},
                                                  {"CountryOfBirth", "GUAM"}, {"DiplomatParent", "0"}});
    expectRequired("BCitizenshipCheck", check,
                   {"AppliedForPassport", "AppliedForCitCert", "IssuedNatzCertOrBirthRep", "EverRenouncedCit", "LPRBefore18",
                    "DiplomatParent"},
                   {"TimeOfBirth", "LPRDate"});
    expectRequired("BCitizenshipCheck", with(check, {{"DovavezurovStatus", "LPR"}, {"LPRBefore18", "1"}}), {},
                   {"LPRBefore18", "LPRDate"});
    const Dictionary canada = with(check, {{"CountryOfBirth", "CAN"}, {"TimeOfBirth", "10:30"}, {"TimeOfBirthAMPM", "0"}});
    expectRequired("BCitizenshipCheck", canada, {"TimeOfBirth", "TimeOfBirthAMPM"}, {"DiplomatParent"});
    expectRequired("BCitizenshipCheck", with(canada, {{"CountryOfBirth", CaseValue()}}), {"TimeOfBirth"});
    expectRows({
        {"resident before 18 without a date", "BCitizenshipCheck", with(check, {{"LPRBefore18", "1"}}), false},
        {"resident before 18 with a date", "BCitizenshipCheck",
         with(check, {{"LPRBefore18", "1"}, {"LPRDate", D(2000, 1, 1)}}), true},
        {"resident before 18, future date", "BCitizenshipCheck",
         with(check, {{"LPRBefore18", "1"}, {"LPRDate", D(2027, 1, 1)}}), false},
    });
}

TEST_F(Verify, Background)
{
    const Dictionary arrest = testsupport::record({{"DOB", D(1990, 1, 1)},
                                                   {"Arrest Incident 0-DateOfIncident", D(2010, 1, 1)},
                                                   {"Arrest Incident 0-Reason", "R"},
                                                   {"Arrest Incident 0-Location", "L"},
                                                   {"Arrest Incident 0-Outcome", "O"}});
    expectRequired("BListOfArrests", arrest,
                   {"Arrest Incident 0-Reason", "Arrest Incident 0-Location", "Arrest Incident 0-Outcome"});
    expectRows({
        {"no incident", "BListOfArrests", Dictionary(), false},
        {"entry 0 with an empty date", "BListOfArrests",
         with(arrest, {{"Arrest Incident 0-DateOfIncident", ""}, {"Arrest Incident 1-DateOfIncident", D(2010, 1, 1)}}), false},
        {"entry 1 with an empty date", "BListOfArrests",
         with(arrest, {{"Arrest Incident 1-DateOfIncident", ""}, {"Arrest Incident 1-Reason", "R"},
                       {"Arrest Incident 1-Location", "L"}, {"Arrest Incident 1-Outcome", "O"}}),
         false},
        {"entry 2 behind a gap", "BListOfArrests", with(arrest, {{"Arrest Incident 2-DateOfIncident", D(2011, 1, 1)}}), true},
        {"on the birth date", "BListOfArrests", with(arrest, {{"Arrest Incident 0-DateOfIncident", D(1990, 1, 1)}}), true},
        {"before birth", "BListOfArrests", with(arrest, {{"Arrest Incident 0-DateOfIncident", D(1989, 12, 31)}}), false},
        {"before an empty birth date", "BListOfArrests",
         with(arrest, {{"Arrest Incident 0-DateOfIncident", D(1989, 12, 31)}, {"DOB", CaseValue()}}), true},
        {"in the future", "BListOfArrests", with(arrest, {{"Arrest Incident 0-DateOfIncident", D(2027, 1, 1)}}), false},
        {"impact answered 0", "BImpactOfCrimes", testsupport::record({{"Inadmissible", "0"}}), true},
        {"impact unanswered", "BImpactOfCrimes", Dictionary(), false},
        {"disabilities, NIV", "BDisabilities", testsupport::record({{"DovavezurovStatus", "NIV"}}), true},
        {"disabilities, LPR", "BDisabilities", testsupport::record({{"DovavezurovStatus", "LPR"}}), false},
        {"disabilities, LPR with N-648", "BDisabilities",
         testsupport::record({{"DovavezurovStatus", "LPR"}, {"HasN648", "0"}}), true},
    });

    const Dictionary member = testsupport::record({{"DOB", D(1990, 1, 1)},
                                                   {"Affiliation 0-FromDate", D(2010, 1, 1)},
                                                   {"Affiliation 0-ToDate", D(2012, 1, 1)},
                                                   {"Affiliation 0-Location", "L"},
                                                   {"Affiliation 0-Name", "N"}});
    expectRequired("BAffiliations", member,
                   {"Affiliation 0-ToDate", "Affiliation 0-Location", "Affiliation 0-Name"});
    expectRows({
        {"no membership", "BAffiliations", Dictionary(), true},
        {"same day", "BAffiliations", with(member, {{"Affiliation 0-ToDate", D(2010, 1, 1)}}), true},
        {"ends before it begins", "BAffiliations", with(member, {{"Affiliation 0-ToDate", D(2009, 1, 1)}}), false},
        {"begins in the future", "BAffiliations", with(member, {{"Affiliation 0-FromDate", D(2027, 1, 1)}}), false},
        {"begins before birth", "BAffiliations", with(member, {{"Affiliation 0-FromDate", D(1989, 1, 1)}}), false},
    });
}

TEST_F(Verify, ParentsMarriageAndGoodFaith)
{
    const Dictionary married = testsupport::record({{"ParentsMarried", "1"}, {"Custody", "2"}, {"ParentsPlaceOfMarriage", "P"},
                                                    {"ParentsMarriageStatus", "0"},
                                                    {"ParentsMarriageFromDate", D(1980, 1, 1)}});
    expectRequired("BParents", married,
                   {"ParentsMarried", "Custody", "ParentsPlaceOfMarriage", "ParentsMarriageStatus", "ParentsMarriageFromDate"},
                   {"ParentsMarriageTodate", "Legitimated"});
    const Dictionary divorced = with(married, {{"ParentsMarriageStatus", "1"}, {"ParentsPlaceOfMarriageTermination", "T"},
                                               {"ParentsMarriageTodate", D(1990, 1, 1)}});
    expectRequired("BParents", divorced, {"ParentsPlaceOfMarriageTermination", "ParentsMarriageTodate"});
    expectRequired("BParents", testsupport::record({{"ParentsMarried", "0"}, {"Custody", "1"}, {"Legitimated", "0"}}),
                   {"Legitimated", "Custody"}, {"ParentsMarriageFromDate"});
    expectRows({
        {"ended the day it began", "BParents", with(divorced, {{"ParentsMarriageTodate", D(1980, 1, 1)}}), true},
        {"ended before it began", "BParents", with(divorced, {{"ParentsMarriageTodate", D(1979, 12, 31)}}), false},
        {"empty status asks for the end", "BParents", with(married, {{"ParentsMarriageStatus", ""}}), false},
    });

    const Dictionary evidence = testsupport::record({{"Spouse 0-DOB", D(1990, 1, 1)},
                                                     {"Spouse 0-Bona Fide Evidence 0-BonaFideDate", D(2026, 12, 17)},
                                                     {"Spouse 0-Bona Fide Evidence 0-TypeOfEvidence", "Lease"},
                                                     {"Spouse 0-Bona Fide Evidence 0-Category", "3"}});
    const QString row = "BMarriageProof_Spouse 0";
    expectRequired(row, evidence, {"Spouse 0-Bona Fide Evidence 0-TypeOfEvidence", "Spouse 0-Bona Fide Evidence 0-Category"});
    expectRows({
        {"no evidence", row, Dictionary(), false},
        {"entry 1 date empty", row,
         with(evidence, {{"Spouse 0-Bona Fide Evidence 1-BonaFideDate", ""}, {"Spouse 0-Bona Fide Evidence 1-TypeOfEvidence", "T"},
                         {"Spouse 0-Bona Fide Evidence 1-Category", "1"}}),
         false},
        {"entry 2 behind a gap", row, with(evidence, {{"Spouse 0-Bona Fide Evidence 2-BonaFideDate", D(2027, 1, 1)}}), true},
        {"dated tomorrow", row, with(evidence, {{"Spouse 0-Bona Fide Evidence 0-BonaFideDate", D(2026, 12, 18)}}), false},
        {"dated before the spouse's birth", row,
         with(evidence, {{"Spouse 0-Bona Fide Evidence 0-BonaFideDate", D(1989, 1, 1)}}), false},
        {"same, no birth date", row,
         with(evidence, {{"Spouse 0-Bona Fide Evidence 0-BonaFideDate", D(1989, 1, 1)}, {"Spouse 0-DOB", CaseValue()}}), true},
    });
}

TEST_F(Verify, ChildrenList)
{
    const Dictionary child = testsupport::record({{"DOB", D(1980, 1, 1)},
                                                  {"Child 0-Unique", "c"},
                                                  {"Child 0-FirstName", "F"},
                                                  {"Child 0-LastName", "L"},
                                                  {"Child 0-DovavezurovStatus", "LPR"},
                                                  {"Child 0-ANumber", "123-456-789"},
                                                  {"Child 0-TypeOfChild", "0"},
                                                  {"Child 0-ChildOtherParent", "Other"},
                                                  {"Child 0-ChildStatus", "1"},
                                                  {"Child 0-MoveToUS", "0"},
                                                  {"Child 0-DOB", D(2005, 1, 1)},
                                                  {"Child 0-CityOfBirth", "C"},
                                                  {"Child 0-CountryOfBirth", "MEX"},
                                                  {"Child 0-Previous Address 0-streetnumberandname", "S"},
                                                  {"Child 0-Previous Address 0-city", "C"},
                                                  {"Child 0-Previous Address 0-country", "USA"},
                                                  {"Child 0-Previous Address 0-zip", "12345-6789"},
                                                  {"Child 0-Previous Address 0-state", "TX"}});
    expectRequired("BChildrenInfo", child,
                   {"Child 0-FirstName", "Child 0-LastName", "Child 0-DovavezurovStatus", "Child 0-TypeOfChild",
                    "Child 0-ChildOtherParent", "Child 0-ChildStatus", "Child 0-MoveToUS", "Child 0-DOB",
                    "Child 0-CityOfBirth", "Child 0-CountryOfBirth", "Child 0-Previous Address 0-streetnumberandname",
                    "Child 0-Previous Address 0-city", "Child 0-Previous Address 0-country"},
                   {"Child 0-MiddleName"});
    expectRequired("BChildrenInfo", with(child, {{"Child 0-ChildStatus", "0"}}), {},
                   {"Child 0-Previous Address 0-streetnumberandname", "Child 0-Previous Address 0-zip"});
    expectRows({
        {"no child", "BChildrenInfo", Dictionary(), true},
        {"child 2 behind a gap", "BChildrenInfo", with(child, {{"Child 2-Unique", "x"}}), true},
        {"child 1 incomplete", "BChildrenInfo", with(child, {{"Child 1-Unique", "x"}}), false},
        {"ZIP of 5", "BChildrenInfo", with(child, {{"Child 0-Previous Address 0-zip", "12345"}}), true},
        {"ZIP of 4", "BChildrenInfo", with(child, {{"Child 0-Previous Address 0-zip", "1234"}}), false},
        {"no ZIP", "BChildrenInfo", with(child, {{"Child 0-Previous Address 0-zip", ""}}), false},
        {"state of 3", "BChildrenInfo", with(child, {{"Child 0-Previous Address 0-state", "TEX"}}), false},
        {"abroad, no ZIP or state", "BChildrenInfo",
         with(child, {{"Child 0-Previous Address 0-country", "MEX"}, {"Child 0-Previous Address 0-zip", ""},
                      {"Child 0-Previous Address 0-state", ""}}),
         true},
        {"resident without A-number", "BChildrenInfo", with(child, {{"Child 0-ANumber", CaseValue()}}), false},
        {"resident with a short A-number", "BChildrenInfo", with(child, {{"Child 0-ANumber", "123-456-78"}}), false},
        {"citizen without A-number", "BChildrenInfo",
         with(child, {{"Child 0-ANumber", CaseValue()}, {"Child 0-DovavezurovStatus", "USC"}}), true},
        {"born tomorrow", "BChildrenInfo", with(child, {{"Child 0-DOB", D(2026, 12, 18)}}), false},
        {"born before the beneficiary", "BChildrenInfo", with(child, {{"Child 0-DOB", D(1979, 1, 1)}}), false},
        {"born with the beneficiary", "BChildrenInfo", with(child, {{"Child 0-DOB", D(1980, 1, 1)}}), true},
        {"born before an empty birth date", "BChildrenInfo",
         with(child, {{"Child 0-DOB", D(1979, 1, 1)}, {"DOB", CaseValue()}}), true},
        {"siblings always pass", "BSiblingInfo", testsupport::record({{"Sibling 0-Unique", "s"}}), true},
    });
}

} // namespace
