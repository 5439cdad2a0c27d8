// Address records, the residence history, employment and the affidavit pages.
#include "verifytest.h"

using namespace verifytest;
using Kestmar::verifyOne;

namespace {

const Dictionary kPresent = testsupport::record({{"DovavezurovStatus", "NIV"},
                                                 {"Previous Address 0-streetnumberandname", "1 Main St"},
                                                 {"Previous Address 0-city", "Boston"},
                                                 {"Previous Address 0-country", "USA"},
                                                 {"Previous Address 0-zip", "02110"},
                                                 {"Previous Address 0-state", "MA"}});

TEST_F(Verify, ContactInfoRequiredAnswers)
{
    const QString row = "ContactInfo_Previous Address 0";
    expectRequired(row, kPresent,
                   {"Previous Address 0-streetnumberandname", "Previous Address 0-city", "Previous Address 0-country"},
                   {"Previous Address 0-apartmentnumber", "Previous Address 0-county"});

    const Dictionary assisted = testsupport::record({{"Lawyer-streetnumberandname", "1 Rue"}, {"Lawyer-city", "Paris"},
                                                     {"Lawyer-country", "FRAN"}, {"Lawyer-Name", "N"}});
    expectRequired("ContactInfo_Lawyer", assisted, {"Lawyer-streetnumberandname", "Lawyer-city", "Lawyer-country", "Lawyer-Name"});
    expectRequired("ContactInfo_USAddress",
                   testsupport::record({{"USAddress-streetnumberandname", "1"}, {"USAddress-city", "NYC"},
                                        {"USAddress-country", "USA"}, {"USAddress-zip", "10001-1234"},
                                        {"USAddress-state", "NY"}, {"USAddress-Name", "N"}}),
                   {"USAddress-Name"});
    const Dictionary abroad = testsupport::record({{"AddressAbroad-streetnumberandname", "1 Rue"}, {"AddressAbroad-city", "Paris"},
                                                   {"AddressAbroad-country", "FRAN"}});
    expectRequired("ContactInfo_AddressAbroad", abroad, {"AddressAbroad-city"}, {"AddressAbroad-Name"});

    expectRows({
        {"emergency contact with nothing", "ContactInfo_EmergencyContact", Dictionary(), true},
        {"emergency contact with any ZIP code", "ContactInfo_EmergencyContact",
         testsupport::record({{"EmergencyContact-country", "USA"}, {"EmergencyContact-zip", "123"}}), true},
    });
}

TEST_F(Verify, ContactInfoStatusAndUSAddress)
{
    const QString row = "ContactInfo_Previous Address 0";
    const Dictionary mex = with(kPresent, {{"Previous Address 0-country", "MEX"}, {"Previous Address 0-zip", "1"}});
    Dictionary father;
    for (const QString& k : kPresent.Keys())
        father.SetValue(k == "DovavezurovStatus" ? k : "father-" + k, kPresent.Value(k));
    father.SetValue("DovavezurovStatus", "ALIEN");
    Dictionary spouse;
    for (const QString& k : father.Keys())
        spouse.SetValue(k.startsWith("father-") ? "Spouse 0-" + k.mid(7) : k, father.Value(k));
    expectRows({
        {"in the US, ALIEN", row, with(kPresent, {{"DovavezurovStatus", "ALIEN"}}), false},
        {"in the US, NIV", row, kPresent, true},
        {"father's address skips the status test", "ContactInfo_father-Previous Address 0", father, true},
        {"spouse's address skips the status test", "ContactInfo_Spouse 0-Previous Address 0", spouse, true},
        {"spouse's US address still needs a ZIP code", "ContactInfo_Spouse 0-Previous Address 0",
         with(spouse, {{"Spouse 0-Previous Address 0-zip", "123"}}), false},
        {"abroad, NIV", row, mex, false},
        {"abroad, EWI", row, with(mex, {{"DovavezurovStatus", "EWI"}}), false},
        {"abroad, PAROLEE", row, with(mex, {{"DovavezurovStatus", "PAROLEE"}}), false},
        {"abroad, LPR", row, with(mex, {{"DovavezurovStatus", "LPR"}}), false},
        {"abroad, USC", row, with(mex, {{"DovavezurovStatus", "USC"}}), true},
        {"abroad, USN", row, with(mex, {{"DovavezurovStatus", "USN"}}), true},
        {"abroad, ALIEN", row, with(mex, {{"DovavezurovStatus", "ALIEN"}}), true},
        {"abroad, no status", row, with(mex, {{"DovavezurovStatus", CaseValue()}}), true},
        {"ZIP of 10", row, with(kPresent, {{"Previous Address 0-zip", "02110-1234"}}), true},
        {"ZIP of 4", row, with(kPresent, {{"Previous Address 0-zip", "0211"}}), false},
        {"ZIP of 6", row, with(kPresent, {{"Previous Address 0-zip", "021101"}}), false},
        {"ZIP of 9", row, with(kPresent, {{"Previous Address 0-zip", "021101234"}}), false},
        {"no ZIP", row, with(kPresent, {{"Previous Address 0-zip", CaseValue()}}), false},
        {"one-letter state", row, with(kPresent, {{"Previous Address 0-state", "M"}}), false},
        {"spelled-out state", row, with(kPresent, {{"Previous Address 0-state", "Massachusetts"}}), false},
        {"no state", row, with(kPresent, {{"Previous Address 0-state", CaseValue()}}), false},
    });
}

// A beneficiary of 36 living in the US since 2015.
const Dictionary kResidence = testsupport::record({{"DOB", D(1990, 1, 1)},
                                                   {"DovavezurovStatus", "NIV"},
                                                   {"Previous Address 0-Unique", "a"},
                                                   {"Previous Address 0-fromdate", D(2015, 1, 1)},
                                                   {"Previous Address 0-ToDate", "Present"},
                                                   {"Previous Address 0-streetnumberandname", "1 Main St"},
                                                   {"Previous Address 0-city", "Boston"},
                                                   {"Previous Address 0-country", "USA"},
                                                   {"Previous Address 0-zip", "02110"},
                                                   {"Previous Address 0-state", "MA"}});

Dictionary formerAddress(Dictionary r, const CaseValue& from, const CaseValue& to, const QString& country, const QString& zip,
                         const QString& state, bool street = true)
{
    r = with(r, {{"Previous Address 1-Unique", "b"},
                 {"Previous Address 1-fromdate", from},
                 {"Previous Address 1-todate", to},
                 {"Previous Address 1-city", "X"},
                 {"Previous Address 1-country", country},
                 {"Previous Address 1-zip", zip},
                 {"Previous Address 1-state", state}});
    if (street)
        r.SetValue("Previous Address 1-streetnumberandname", "2 Side St");
    return r;
}

TEST_F(Verify, ResidenceHistory)
{
    const QString row = "ResidenceInfo";
    expectRequired(row, kResidence,
                   {"Previous Address 0-streetnumberandname", "Previous Address 0-city", "Previous Address 0-country"});
    Dictionary spouse;
    for (const QString& k : kResidence.Keys())
        spouse.SetValue(k == "DovavezurovStatus" ? k : "Spouse 0-" + k, kResidence.Value(k));
    const Dictionary mex = with(kResidence, {{"Previous Address 0-country", "MEX"}});
    expectRows({
        {"ALIEN in the US", row, with(kResidence, {{"DovavezurovStatus", "ALIEN"}}), false},
        {"spouse skips the status test", "ResidenceInfo_Spouse 0", with(spouse, {{"DovavezurovStatus", "ALIEN"}}), true},
        {"LPR abroad", row, with(mex, {{"DovavezurovStatus", "LPR"}}), false},
        {"EWI abroad", row, with(mex, {{"DovavezurovStatus", "EWI"}}), false},
        {"PAROLEE abroad", row, with(mex, {{"DovavezurovStatus", "PAROLEE"}}), false},
        {"NIV with no country", row, with(kResidence, {{"Previous Address 0-country", CaseValue()}}), false},
        {"USN abroad", row, with(mex, {{"DovavezurovStatus", "USN"}}), true},
        {"ALIEN abroad", row, with(mex, {{"DovavezurovStatus", "ALIEN"}}), true},
        {"no present address", row, testsupport::record({{"DOB", D(2015, 1, 1)}}), false},
        {"present address ended", row, with(kResidence, {{"Previous Address 0-ToDate", D(2025, 1, 1)}}), false},
        {"no from-date", row, with(kResidence, {{"Previous Address 0-fromdate", CaseValue()}}), false},
        {"from-date tomorrow", row, with(kResidence, {{"Previous Address 0-fromdate", D(2026, 12, 18)}}), false},
        {"from-date before birth", row,
         with(kResidence, {{"DOB", D(2015, 1, 2)}, {"Previous Address 0-fromdate", D(2015, 1, 1)}}), false},
        {"from-date, no birth date", row, with(kResidence, {{"DOB", CaseValue()}}), true},
        {"to-date before from-date", row,
         formerAddress(kResidence, D(2014, 1, 1), D(2013, 1, 1), "MEX", "", ""), false},
        {"ended 5.1 years ago: no street, no ZIP test", row,
         formerAddress(kResidence, D(2010, 1, 1), D(2021, 11, 10), "USA", "1234", "", false), true},
        {"ended 4.9 years ago: needs a street", row,
         formerAddress(kResidence, D(2010, 1, 1), D(2022, 1, 20), "USA", "12345", "NY", false), false},
        {"ended 4.9 years ago: ZIP tested", row,
         formerAddress(kResidence, D(2010, 1, 1), D(2022, 1, 20), "USA", "1234", "NY"), false},
        {"ended four years ago in the US", row,
         formerAddress(kResidence, D(2010, 1, 1), D(2022, 12, 1), "USA", "12345", "NY"), true},
        {"recent US ZIP of 9", row, formerAddress(kResidence, D(2010, 1, 1), D(2022, 12, 1), "USA", "123456789", "NY"),
         false},
        {"recent US state of 3", row, formerAddress(kResidence, D(2010, 1, 1), D(2022, 12, 1), "USA", "12345", "NYC"),
         false},
        {"recent abroad: no ZIP test", row, formerAddress(kResidence, D(2010, 1, 1), D(2022, 12, 1), "MEX", "", ""), true},
        {"recent abroad without street", row,
         formerAddress(kResidence, D(2010, 1, 1), D(2022, 12, 1), "MEX", "", "", false), false},
        {"25 with 4.9 years", row,
         with(kResidence, {{"DOB", D(2001, 12, 17)}, {"Previous Address 0-fromdate", D(2022, 1, 20)}}), false},
        {"25 with 5.01 years", row,
         with(kResidence, {{"DOB", D(2001, 12, 17)}, {"Previous Address 0-fromdate", D(2021, 12, 10)}}), true},
        {"20.9 with a short history", row,
         with(kResidence, {{"DOB", D(2006, 1, 20)}, {"Previous Address 0-fromdate", D(2026, 1, 1)}}), true},
        {"longest history from a later entry", row,
         formerAddress(with(kResidence, {{"Previous Address 0-fromdate", D(2024, 1, 1)}}), D(2010, 1, 1), D(2024, 1, 1),
                       "MEX", "", ""),
         true},
    });
}

const Dictionary kJob = testsupport::record({{"DOB", D(1990, 1, 1)},
                                             {"DovavezurovStatus", "NIV"},
                                             {"WillIncomeContinue", "0"},
                                             {"fourtycredits", "0"},
                                             {"Previous Employment 0-Unique", "j"},
                                             {"Previous Employment 0-fromdate", D(2015, 1, 1)},
                                             {"Previous Employment 0-todate", "Present"},
                                             {"Previous Employment 0-employerOrSchool", "0"},
                                             {"Previous Employment 0-occupation", "Cook"},
                                             {"Previous Employment 0-country", "USA"},
                                             {"Previous Employment 0-zip", "02110"},
                                             {"Previous Employment 0-state", "MA"}});

TEST_F(Verify, EmploymentHistory)
{
    expectRequired("EmploymentInfo", kJob,
                   {"WillIncomeContinue", "fourtycredits", "Previous Employment 0-employerOrSchool",
                    "Previous Employment 0-occupation"},
                   {"Previous Employment 0-todate", "Previous Employment 0-name"});
    for (const char* status : {"LPR", "USC", "USN"})
        expectRequired("EmploymentInfo", with(kJob, {{"DovavezurovStatus", status}}), {}, {"WillIncomeContinue", "fourtycredits"});
    expectRequired("EmploymentInfo", with(kJob, {{"DovavezurovStatus", CaseValue()}}), {"WillIncomeContinue"});
    EXPECT_TRUE(verifyOne(Dictionary(), "EmploymentInfo_Spouse 0"));
    EXPECT_FALSE(verifyOne(Dictionary(), "EmploymentInfo"));

    const QString row = "EmploymentInfo";
    auto entry = [](const Dictionary& r, Pairs p) { return with(r, p); };
    expectRows({
        {"no from-date", row, entry(kJob, {{"Previous Employment 0-fromdate", "x"}}), false},
        {"from-date tomorrow", row, entry(kJob, {{"Previous Employment 0-fromdate", D(2026, 12, 18)}}), false},
        {"starts before birth", row, entry(kJob, {{"Previous Employment 0-fromdate", D(1989, 12, 31)}}), false},
        {"starts before an empty birth date", row,
         entry(kJob, {{"Previous Employment 0-fromdate", D(1989, 12, 31)}, {"DOB", CaseValue()}}), true},
        {"no to-date", row, entry(kJob, {{"Previous Employment 0-todate", CaseValue()}}), true},
        {"ends before it starts", row, entry(kJob, {{"Previous Employment 0-todate", D(2014, 1, 1)}}), false},
        {"US job twenty years ago, ZIP of 9", row,
         entry(kJob, {{"DOB", D(1980, 1, 1)}, {"Previous Employment 0-fromdate", D(2004, 1, 1)},
                      {"Previous Employment 0-todate", D(2006, 1, 1)}, {"Previous Employment 0-zip", "021101234"}}),
         false},
        {"same abroad", row,
         entry(kJob, {{"DOB", D(1980, 1, 1)}, {"Previous Employment 0-fromdate", D(2004, 1, 1)},
                      {"Previous Employment 0-todate", D(2006, 1, 1)}, {"Previous Employment 0-zip", "021101234"},
                      {"Previous Employment 0-country", "MEX"}}),
         true},
        {"US job without a state", row, entry(kJob, {{"Previous Employment 0-state", ""}}), false},
    });
}

TEST_F(Verify, AffidavitEmploymentAndHousehold)
{
    const Dictionary employed = testsupport::record({{"father-EmpSelfEmpRetOrUnemp", "0"}, {"father-Occupation", "O"},
                                                     {"father-Employer1", "E"}, {"father-ActiveDuty", "0"}});
    const QString row = "AffOfSupportEmployment_Father";
    expectRequired(row, employed,
                   {"father-EmpSelfEmpRetOrUnemp", "father-Occupation", "father-Employer1", "father-ActiveDuty"});
    expectRequired(row, with(employed, {{"father-EmpSelfEmpRetOrUnemp", "1"}}), {"father-Occupation"}, {"father-Employer1"});
    expectRequired(row, with(employed, {{"father-EmpSelfEmpRetOrUnemp", "2"}}), {"father-Employer1"}, {"father-Occupation"});
    expectRequired(row, with(employed, {{"father-EmpSelfEmpRetOrUnemp", "3"}}), {"father-ActiveDuty"},
                   {"father-Occupation", "father-Employer1"});

    Dictionary joint, jointSpouse;
    for (const QString& k : employed.Keys()) {
        joint.SetValue("father-Joint 0-" + k.mid(7), employed.Value(k));
        jointSpouse.SetValue("father-Joint 0-Spouse 0-" + k.mid(7), employed.Value(k));
    }
    expectRequired("AffOfSupportEmployment_father-Joint 0", joint, {}, {"father-Joint 0-ActiveDuty"});
    expectRequired("AffOfSupportEmployment_father-Joint 0-Spouse 0", jointSpouse, {"father-Joint 0-Spouse 0-ActiveDuty"});

    auto household = [](const QString& p) {
        return testsupport::record({{p + "DependentChildren", "0"}, {p + "OtherDependents", "0"},
                                    {p + "NumOfPeopleSponsoredBefore", "0"}, {p + "BenefIsCountedDep", "0"}});
    };
    for (const QString& p : {QString("Spouse 0-"), QString("Spouse 0-Joint 0-")})
        expectRequired("AffOfSupportHousehold_" + p.chopped(1), household(p),
                       {p + "DependentChildren", p + "OtherDependents", p + "NumOfPeopleSponsoredBefore"},
                       {p + "BenefIsCountedDep"});
    for (const QString& p : {QString("Child 0-"), QString("father-Joint 0-"), QString("mother-Spouse 1-")})
        expectRequired("AffOfSupportHousehold_" + p.chopped(1), household(p), {p + "BenefIsCountedDep"});
}

TEST_F(Verify, AffidavitFinances)
{
    const Dictionary income = testsupport::record({{"DOB", D(2012, 12, 17)}, {"WillIncomeContinue", "1"},
                                                   {"CurrentIncome", "1000"}, {"IncomeIsOnW2", "1"}, {"FiledTaxReturn", "0"}});
    expectRequired("AffOfSupportFinances", income, {"CurrentIncome", "IncomeIsOnW2", "FiledTaxReturn"});
    const Dictionary none = testsupport::record({{"DOB", D(2012, 12, 18)}, {"WillIncomeContinue", "1"}});
    expectRows({
        {"aged 13", "AffOfSupportFinances", none, true},
        {"aged 14", "AffOfSupportFinances", with(none, {{"DOB", D(2012, 12, 17)}}), false},
        {"income does not continue", "AffOfSupportFinances", with(none, {{"DOB", D(1990, 1, 1)}, {"WillIncomeContinue", "0"}}),
         true},
        {"income answer empty", "AffOfSupportFinances", with(none, {{"DOB", D(1990, 1, 1)}, {"WillIncomeContinue", ""}}),
         true},
        {"a sponsor always", "AffOfSupportFinances_father", Dictionary(), false},
    });

    const Dictionary filed = testsupport::record({{"father-CurrentIncome", "1"}, {"father-IncomeIsOnW2", "1"},
                                                  {"father-FiledTaxReturn", "2"},
                                                  {"father-TaxReturnIncomeYear 2022", "1"},
                                                  {"father-TaxReturnIncomeYear 2023", "1"},
                                                  {"father-TaxReturnIncomeYear 2024", "1"},
                                                  {"father-TaxReturnIncomeYear 2025", "1"}});
    const QString row = "AffOfSupportFinances_father";
    Kestmar::setNow(testsupport::at(2026, 3, 31, 23, 59, 59));
    expectRequired(row, filed,
                   {"father-TaxReturnIncomeYear 2024", "father-TaxReturnIncomeYear 2023", "father-TaxReturnIncomeYear 2022"},
                   {"father-TaxReturnIncomeYear 2025"});
    Kestmar::setNow(testsupport::at(2026, 4, 1));
    expectRequired(row, filed,
                   {"father-TaxReturnIncomeYear 2025", "father-TaxReturnIncomeYear 2024", "father-TaxReturnIncomeYear 2023"},
                   {"father-TaxReturnIncomeYear 2022"});
    expectRequired(row, with(filed, {{"father-FiledTaxReturn", "1"}}), {},
                   {"father-TaxReturnIncomeYear 2025", "father-TaxReturnIncomeYear 2024"});
}

} // namespace
