// The interview page list: exact outlines of small cases, read back the way
// the case window splits the four texts.
#include "rules/pagelist/pagelist.h"
#include "support/testsupport.h"

#include <QDate>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using testsupport::at;
using testsupport::record;

namespace {

// The outline as the case window builds it: one line "caption | id" per top
// row, child rows indented by two blanks. Checks that every split gives as
// many captions as ids.
std::string outline(const QStringList& items)
{
    EXPECT_EQ(items.size(), 4);
    if (items.size() != 4)
        return {};
    const QStringList names = items[0].split(',');
    const QStringList ids = items[1].split(',');
    const QStringList childNames = items[2].split(';');
    const QStringList childIds = items[3].split(';');
    EXPECT_EQ(ids.size(), names.size());
    EXPECT_EQ(childNames.size(), names.size());
    EXPECT_EQ(childIds.size(), names.size());
    std::string out;
    for (qsizetype i = 0; i < names.size(); ++i) {
        out += (names[i] + " | " + ids.value(i) + "\n").toStdString();
        if (childNames.value(i).isEmpty())
            continue;
        const QStringList cn = childNames.value(i).split(',');
        const QStringList ci = childIds.value(i).split(',');
        EXPECT_EQ(ci.size(), cn.size()) << names[i].toStdString();
        for (qsizetype j = 0; j < cn.size(); ++j)
            out += ("  " + cn[j] + " | " + ci.value(j) + "\n").toStdString();
    }
    return out;
}

struct Case {
    const char* name;
    Dictionary info;
    const char* expected;
};

class PageList : public ::testing::Test {
protected:
    Kestmar::FixedClock clock{at(2026, 12, 17, 12)};
};

// A non-immigrant married to a citizen who petitions; more answers on top.
Dictionary joint(std::initializer_list<std::pair<QString, CaseValue>> more)
{
    Dictionary info = record({{"firstname", "Nadia"},
                              {"gender", "F"},
                              {"DovavezurovStatus", "NIV"},
                              {"DOB", QDate(1995, 7, 7)},
                              {"DS230Q41", "1"},
                              {"Spouse 0-Unique", "s0"},
                              {"Spouse 0-IsAFiance", "0"},
                              {"Spouse 0-MarriageStatus", "0"},
                              {"Spouse 0-MarriageFromDate", QDate(2022, 2, 2)},
                              {"Spouse 0-FirstName", "Karl"},
                              {"Spouse 0-DovavezurovStatus", "USC"},
                              {"Spouse 0-DOB", QDate(1990, 1, 1)},
                              {"Spouse 0-domicile", "1"}});
    for (const auto& [k, v] : more)
        info.SetValue(k, v);
    return info;
}

// Eleven children, of whom child 1 and child 10 are adult citizens; only
// child 10 (adopted) can petition, so only his folder has petition rows.
Dictionary elevenChildren()
{
    Dictionary info = record({{"firstname", "Rosa"}, {"DovavezurovStatus", "EWI"}, {"DOB", QDate(1960, 4, 4)}});
    for (int n = 0; n <= 10; ++n)
        info.SetValue(QStringLiteral("Child %1-Unique").arg(n), QStringLiteral("c%1").arg(n));
    for (const char* p : {"Child 1", "Child 10"}) {
        info.SetValue(QLatin1String(p) + "-DovavezurovStatus", "USC");
        info.SetValue(QLatin1String(p) + "-DOB", QDate(1990, 1, 1));
    }
    info.SetValue("Child 1-FirstName", "Leo");
    info.SetValue("Child 1-TypeOfChild", "0"); // the beneficiary's gender unanswered: no record
    info.SetValue("Child 10-FirstName", "Max");
    info.SetValue("Child 10-TypeOfChild", "3");
    return info;
}

TEST_F(PageList, Outlines)
{
    const std::vector<Case> cases = {
        {"no answers", record({}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Present Address | ContactInfo_Previous Address 0
Assets and Income | AffOfSupportFinances
Non-Immigrant Alien Info | BNonResidentInfo
Languages & Military Service | BLangAndMil
Immigrant Visa Questions | BDS230QA
Beneficiary's Father | Intro_father
  Beneficiary's Father's Personal Info | ParentInfo_father
  Beneficiary's Father's Address | ContactInfo_father-Previous Address 0
Beneficiary's Mother | Intro_mother
  Beneficiary's Mother's Personal Info | ParentInfo_mother
  Beneficiary's Mother's Address | ContactInfo_mother-Previous Address 0
Beneficiary's Marital History | BMarriageInfo
Beneficiary's Children | BChildrenInfo
)"},

        {"single applicant living abroad",
         record({{"firstname", "Ana"},
                 {"gender", "F"},
                 {"DovavezurovStatus", "ALIEN"},
                 {"DOB", QDate(1990, 5, 1)},
                 {"Previous Address 0-Country", "MEX"},
                 {"father-Deceased", "1"}}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Residence History | ResidenceInfo
Address in US | ContactInfo_USAddress
Employment History | EmploymentInfo
Assets and Income | AffOfSupportFinances
Affiliations | BAffiliations
Non-Immigrant Alien Info | BNonResidentInfo
Languages & Military Service | BLangAndMil
Immigrant Visa Questions | BDS230QA
Ana's Father | Intro_father
  Ana's Father's Personal Info | ParentInfo_father
Ana's Mother | Intro_mother
  Ana's Mother's Personal Info | ParentInfo_mother
  Ana's Mother's Address | ContactInfo_mother-Previous Address 0
Ana's Marital History | BMarriageInfo
Ana's Children | BChildrenInfo
)"},

        {"married applicant with a citizen spouse",
         record({{"firstname", "Lena"},
                 {"gender", "F"},
                 {"DovavezurovStatus", "ALIEN"},
                 {"DOB", QDate(1992, 3, 3)},
                 {"Spouse 0-Unique", "s0"},
                 {"Spouse 0-IsAFiance", "0"},
                 {"Spouse 0-MarriageStatus", "0"},
                 {"Spouse 0-MarriageFromDate", QDate(2020, 6, 1)},
                 {"Spouse 0-FirstName", "Mark"},
                 {"Spouse 0-DovavezurovStatus", "USC"},
                 {"Spouse 0-DOB", QDate(1990, 1, 1)},
                 {"Spouse 0-domicile", "1"},
                 {"Spouse 0-IncomeIsOnW2", "1"},
                 {"Spouse 0-EmpSelfEmpRetOrUnemp", "0"},
                 {"Spouse 0-CurrentIncome", "90000"},
                 {"Spouse 0-father-Deceased", "1"}}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Residence History | ResidenceInfo
Employment History | EmploymentInfo
Assets and Income | AffOfSupportFinances
Affiliations | BAffiliations
Non-Immigrant Alien Info | BNonResidentInfo
Languages & Military Service | BLangAndMil
Immigrant Visa Questions | BDS230QA
Lena's Father | Intro_father
  Lena's Father's Personal Info | ParentInfo_father
  Lena's Father's Address | ContactInfo_father-Previous Address 0
Lena's Mother | Intro_mother
  Lena's Mother's Personal Info | ParentInfo_mother
  Lena's Mother's Address | ContactInfo_mother-Previous Address 0
Lena's Marital History | BMarriageInfo
Mark (Lena's Husband) | Intro_Spouse 0
  Mark's Marital History | SpouseInfo_Spouse 0
  Mark's Address | ResidenceInfo_Spouse 0
  Mark's US citizenship | USCitizenship_Spouse 0
  Mark's Immigrant Petition | FiledI130_Spouse 0
  Good Faith Marriage | BMarriageProof_Spouse 0
  Mark's Employment History | EmploymentInfo_Spouse 0
  Mark's Employment Info | AffOfSupportEmployment_Spouse 0
  Mark's Assets and Income | AffOfSupportFinances_Spouse 0
  Mark's Dependents | AffOfSupportHousehold_Spouse 0
  Mark's Father | Intro_Spouse 0-father
  Mark's Father Personal Info | ParentInfo_Spouse 0-father
  Mark's Mother | Intro_Spouse 0-mother
  Mark's Mother Personal Info | ParentInfo_Spouse 0-mother
  Mark's Mother Address | ContactInfo_Spouse 0-mother-Previous Address 0
Lena's Children | BChildrenInfo
)"},

        {"permanent resident eligible to naturalize, married to a citizen",
         record({{"firstname", "Omar"},
                 {"gender", "M"},
                 {"DovavezurovStatus", "lpr"},
                 {"DOB", QDate(1980, 2, 2)},
                 {"Previous Address 0-Country", "USA"},
                 {"LPRDate", QDate(2015, 3, 1)},
                 {"LPRExpirydate", QDate(2025, 3, 1)},
                 {"LPRCategory", "IR1"},
                 {"N400Q18", "1"},
                 {"Spouse 0-Unique", "s0"},
                 {"Spouse 0-IsAFiance", "0"},
                 {"Spouse 0-MarriageStatus", "0"},
                 {"Spouse 0-MarriageFromDate", QDate(2014, 1, 1)},
                 {"Spouse 0-FirstName", "Sara"},
                 {"Spouse 0-DovavezurovStatus", "USC"}}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Residence History | ResidenceInfo
Employment History | EmploymentInfo
Affiliations | BAffiliations
Disabilities | BDisabilities
Resident Alien Info | LPRStatus
Visits Outside the US | BN400CountriesVisitedInfo
Criminal Records Search | BN400CrimRecordsSearch
Naturalization Questions | BN400QA
Naturalization Name Change | BN400QC
Criminal Arrests/Convictions | BN400QD
List of Arrests | BListOfArrests
Impact of Crimes | BImpactOfCrimes
More Naturalization Questions | BN400QE
Special Circumstances | BN400Special
Omar's Father | Intro_father
  Omar's Father's Personal Info | ParentInfo_father
Omar's Mother | Intro_mother
  Omar's Mother's Personal Info | ParentInfo_mother
Omar's Marital History | BMarriageInfo
Sara (Omar's Wife) | Intro_Spouse 0
  Sara's Marital History | SpouseInfo_Spouse 0
  Sara's US citizenship | USCitizenship_Spouse 0
  Sara's Address | ContactInfo_Spouse 0-Previous Address 0
Omar's Children | BChildrenInfo
)"},

        {"conditional resident through marriage to a citizen",
         record({{"firstname", "Omar"},
                 {"gender", "M"},
                 {"DovavezurovStatus", "LPR"},
                 {"DOB", QDate(1980, 2, 2)},
                 {"LPRDate", QDate(2025, 6, 1)},
                 {"LPRExpirydate", QDate(2027, 6, 1)},
                 {"LPRCategory", "cr1"},
                 {"AppliedI751", "0"},
                 {"Spouse 0-Unique", "s0"},
                 {"Spouse 0-IsAFiance", "0"},
                 {"Spouse 0-MarriageStatus", "0"},
                 {"Spouse 0-MarriageFromDate", QDate(2024, 1, 1)},
                 {"Spouse 0-FirstName", "Sara"},
                 {"Spouse 0-DovavezurovStatus", "LPR"}}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Residence History | ResidenceInfo
Employment History | EmploymentInfo
Affiliations | BAffiliations
Disabilities | BDisabilities
Resident Alien Info | LPRStatus
Visits Outside the US | BN400CountriesVisitedInfo
Removal Of Conditions | BI751Info
Special Circumstances | BN400Special
Omar's Father | Intro_father
  Omar's Father's Personal Info | ParentInfo_father
Omar's Mother | Intro_mother
  Omar's Mother's Personal Info | ParentInfo_mother
Omar's Marital History | BMarriageInfo
Good Faith Marriage | BMarriageProof_Spouse 0
Sara (Omar's Wife) | Intro_Spouse 0
  Sara's Marital History | SpouseInfo_Spouse 0
  Sara's Address | ContactInfo_Spouse 0-Previous Address 0
Omar's Children | BChildrenInfo
)"},

        {"parents with step-parents",
         record({{"firstname", "Ivy"},
                 {"gender", "F"},
                 {"DovavezurovStatus", "ALIEN"},
                 {"DOB", QDate(2010, 1, 15)},
                 {"USCParent", "2"},
                 {"ParentsMarried", "1"},
                 {"ParentsMarriageFromDate", QDate(2008, 1, 1)},
                 {"ParentsMarriageStatus", "1"},
                 {"ParentsMarriageTodate", QDate(2015, 1, 1)},
                 {"father-FirstName", "Paul"},
                 {"father-DovavezurovStatus", "USC"},
                 {"father-DOB", QDate(1980, 1, 1)},
                 {"father-domicile", "1"},
                 {"father-HasOtherNames", "1"},
                 // The father's present wife: no citizen or resident, so no step-parent.
                 {"father-Spouse 0-Unique", "w0"},
                 {"father-Spouse 0-DovavezurovStatus", "ALIEN"},
                 {"father-Spouse 0-MarriageStatus", "0"},
                 // The mother, recorded under her own prefix.
                 {"father-Spouse 1-Unique", "see elsewhere"},
                 {"father-Spouse 1-DovavezurovStatus", "USC"},
                 // A former wife who was a step-mother, a resident.
                 {"father-Spouse 2-Unique", "w2"},
                 {"father-Spouse 2-FirstName", "Vera"},
                 {"father-Spouse 2-DovavezurovStatus", "LPR"},
                 {"father-Spouse 2-DOB", QDate(1982, 1, 1)},
                 {"father-Spouse 2-MarriageFromDate", QDate(2016, 1, 1)},
                 {"father-Spouse 2-MarriageStatus", "1"},
                 {"father-Spouse 2-MarriageToDate", QDate(2022, 1, 1)},
                 {"father-Spouse 2-StepRelationship", "1"},
                 {"father-Spouse 2-domicile", "1"},
                 {"mother-FirstName", "Rita"},
                 {"mother-DovavezurovStatus", "ALIEN"},
                 // The mother's husband, a citizen step-father.
                 {"mother-Spouse 0-Unique", "h0"},
                 {"mother-Spouse 0-FirstName", "Tom"},
                 {"mother-Spouse 0-DovavezurovStatus", "USC"},
                 {"mother-Spouse 0-DOB", QDate(1975, 1, 1)},
                 {"mother-Spouse 0-MarriageFromDate", QDate(2018, 5, 1)},
                 {"mother-Spouse 0-MarriageStatus", "0"},
                 {"mother-Spouse 0-domicile", "1"}}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
US Citizenship Claims | BCitizenshipCheck
Residence History | ResidenceInfo
Employment History | EmploymentInfo
Assets and Income | AffOfSupportFinances
Affiliations | BAffiliations
Non-Immigrant Alien Info | BNonResidentInfo
Languages & Military Service | BLangAndMil
Immigrant Visa Questions | BDS230QA
Parent's Marriage Info | BParents
Paul (Ivy's Father) | Intro_father
  Paul's Personal Info | ParentInfo_father
  Paul's Address | ContactInfo_father-Previous Address 0
  Paul's US citizenship | USCitizenship_father
  Paul's US Residence | ParentCitizenship_father
  Paul's Other Names Used | OtherNamesInfo_father
  Paul's Immigrant Petition | FiledI130_father
  Paul's Employment Info | AffOfSupportEmployment_Father
  Paul's Assets and Income | AffOfSupportFinances_Father
  Paul's Dependents | AffOfSupportHousehold_Father
  Paul's Address | ContactInfo_father-Spouse 0-Previous Address 0
  Paul's Employment Info | AffOfSupportEmployment_father-Spouse 0
  Paul's Assets and Income | AffOfSupportFinances_father-Spouse 0
Rita (Ivy's Mother) | Intro_mother
  Rita's Personal Info | ParentInfo_mother
  Rita's Address | ContactInfo_mother-Previous Address 0
  Rita's Employment Info | AffOfSupportEmployment_mother
  Rita's Assets and Income | AffOfSupportFinances_mother
Tom (Ivy's Stepfather) | Intro_mother-Spouse 0
  Tom's Personal Info | StepParentInfo_mother-Spouse 0
  Tom's Address | ContactInfo_mother-Spouse 0-Previous Address 0
  Tom's US citizenship | USCitizenship_mother-Spouse 0
  Tom's Immigrant Petition | FiledI130_mother-Spouse 0
  Tom's Employment Info | AffOfSupportEmployment_mother-Spouse 0
  Tom's Assets and Income | AffOfSupportFinances_mother-Spouse 0
  Tom's Dependents | AffOfSupportHousehold_mother-Spouse 0
Vera (Ivy's Stepmother) | Intro_father-Spouse 2
  Vera's Personal Info | StepParentInfo_father-Spouse 2
  Vera's Address | ContactInfo_father-Spouse 2-Previous Address 0
  Vera's Permanent Resident Status | LPRStatus_father-Spouse 2
  Vera's Immigrant Petition | FiledI130_father-Spouse 2
  Vera's Employment Info | AffOfSupportEmployment_father-Spouse 2
  Vera's Assets and Income | AffOfSupportFinances_father-Spouse 2
Ivy's Marital History | BMarriageInfo
Ivy's Children | BChildrenInfo
)"},

        {"children and siblings with see-elsewhere entries",
         record({{"firstname", "Rosa"},
                 {"gender", "F"},
                 {"DovavezurovStatus", "EWI"},
                 {"DOB", QDate(1960, 4, 4)},
                 {"USCStepParentOrSibling", "1"},
                 {"Spouse 0-Unique", "s0"},
                 {"Spouse 0-IsAFiance", "0"},
                 {"Spouse 0-MarriageStatus", "0"},
                 {"Spouse 0-MarriageFromDate", QDate(1995, 1, 1)},
                 {"Spouse 0-FirstName", "Hugo"},
                 {"Spouse 0-DovavezurovStatus", "ALIEN"},
                 {"Child 0-Unique", "see elsewhere"},
                 // A married citizen son who sponsors alone.
                 {"Child 1-Unique", "c1"},
                 {"Child 1-FirstName", "Leo"},
                 {"Child 1-gender", "M"},
                 {"Child 1-TypeOfChild", "0"},
                 {"Child 1-DovavezurovStatus", "USC"},
                 {"Child 1-DOB", QDate(2000, 1, 1)},
                 {"Child 1-domicile", "1"},
                 {"Child 1-IncomeIsOnW2", "1"},
                 {"Child 1-EmpSelfEmpRetOrUnemp", "0"},
                 {"Child 1-CurrentIncome", "100000"},
                 {"Child 1-Spouse 0-Unique", "c1s"},
                 {"Child 1-Spouse 0-IsAFiance", "0"},
                 {"Child 1-Spouse 0-MarriageStatus", "0"},
                 // A citizen stepdaughter through the marriage with Hugo, living abroad.
                 {"Child 2-Unique", "c2"},
                 {"Child 2-gender", "F"},
                 {"Child 2-TypeOfChild", "1"},
                 {"Child 2-ChildOtherParent", "s0"},
                 {"Child 2-DovavezurovStatus", "USC"},
                 {"Child 2-DOB", QDate(1990, 1, 1)},
                 {"Child 2-domicile", "4"},
                 // Child 3 missing: child 4 is never reached.
                 {"Child 4-Unique", "c4"},
                 {"Child 4-DovavezurovStatus", "USC"},
                 {"Child 4-DOB", QDate(1985, 1, 1)},
                 {"Sibling 0-Unique", "see elsewhere"},
                 {"Sibling 1-Unique", "b1"},
                 {"Sibling 1-FirstName", "Ben"},
                 {"Sibling 1-gender", "M"},
                 {"Sibling 1-DovavezurovStatus", "USC"},
                 {"Sibling 1-DOB", QDate(1965, 1, 1)},
                 {"Sibling 1-SiblingMother", "Mother"},
                 // Too young to petition.
                 {"Sibling 2-Unique", "b2"},
                 {"Sibling 2-DovavezurovStatus", "USC"},
                 {"Sibling 2-DOB", QDate(2010, 1, 1)}}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Residence History | ResidenceInfo
Employment History | EmploymentInfo
Assets and Income | AffOfSupportFinances
Affiliations | BAffiliations
Non-Immigrant Alien Info | BNonResidentInfo
Languages & Military Service | BLangAndMil
Immigrant Visa Questions | BDS230QA
Parent's Marriage Info | BParents
Rosa's Father | Intro_father
  Rosa's Father's Personal Info | ParentInfo_father
  Rosa's Father's Address | ContactInfo_father-Previous Address 0
Rosa's Mother | Intro_mother
  Rosa's Mother's Personal Info | ParentInfo_mother
  Rosa's Mother's Address | ContactInfo_mother-Previous Address 0
Rosa's Marital History | BMarriageInfo
Hugo (Rosa's Husband) | Intro_Spouse 0
  Hugo's Marital History | SpouseInfo_Spouse 0
  Hugo's Address | ResidenceInfo_Spouse 0
  Hugo's Employment History | EmploymentInfo_Spouse 0
Rosa's Children | BChildrenInfo
Leo (Rosa's Son) | Intro_Child 1
  Leo's Personal Info | ChildInfo_Child 1
  Leo's Address | ContactInfo_Child 1-Previous Address 0
  Leo's US citizenship | USCitizenship_Child 1
  Leo's Immigrant Petition | FiledI130_Child 1
  Leo's Employment Info | AffOfSupportEmployment_Child 1
  Leo's Assets and Income | AffOfSupportFinances_Child 1
  Leo's Dependents | AffOfSupportHousehold_Child 1
  Leo's Spouse Address | ContactInfo_Child 1-Spouse 0-Previous Address 0
  Leo's Spouse Employment | AffOfSupportEmployment_Child 1-Spouse 0
  Leo's Spouse Assets and Income | AffOfSupportFinances_Child 1-Spouse 0
Rosa's Daughter | Intro_Child 2
  Rosa's Daughter's Personal Info | ChildInfo_Child 2
  Rosa's Daughter's Address | ContactInfo_Child 2-Previous Address 0
  Rosa's Daughter's US citizenship | USCitizenship_Child 2
  Rosa's Daughter's Immigrant Petition | FiledI130_Child 2
Rosa's Siblings | BSiblingInfo
Ben (Rosa's Brother) | Intro_Sibling 1
  Ben's Personal Info | SiblingInfo_Sibling 1
  Ben's Address | ContactInfo_Sibling 1-Previous Address 0
  Ben's US citizenship | USCitizenship_Sibling 1
  Ben's Immigrant Petition | FiledI130_Sibling 1
)"},

        {"petitioning spouse who needs a joint sponsor",
         joint({{"Spouse 0-CurrentIncome", "10000"},
                {"Spouse 0-Joint 0-CurrentIncome", "15000"},
                {"Spouse 0-Joint 0-Spouse 0-Unique", "js"}}),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Residence History | ResidenceInfo
Employment History | EmploymentInfo
Assets and Income | AffOfSupportFinances
Affiliations | BAffiliations
Non-Immigrant Alien Info | BNonResidentInfo
Languages & Military Service | BLangAndMil
List of Arrests | BListOfArrests
Impact of Crimes | BImpactOfCrimes
Immigrant Visa Questions | BDS230QA
Disabilities | BDisabilities
Non-Immigrant Arrival Record | BI94info
Previous Applications Info | BI485Info
Adjustment Questions | BI485QA
More Adjustment Questions | BI485QB
Nadia's Father | Intro_father
  Nadia's Father's Personal Info | ParentInfo_father
  Nadia's Father's Address | ContactInfo_father-Previous Address 0
Nadia's Mother | Intro_mother
  Nadia's Mother's Personal Info | ParentInfo_mother
  Nadia's Mother's Address | ContactInfo_mother-Previous Address 0
Nadia's Marital History | BMarriageInfo
Karl (Nadia's Husband) | Intro_Spouse 0
  Karl's Marital History | SpouseInfo_Spouse 0
  Karl's Address | ResidenceInfo_Spouse 0
  Karl's US citizenship | USCitizenship_Spouse 0
  Karl's Immigrant Petition | FiledI130_Spouse 0
  Good Faith Marriage | BMarriageProof_Spouse 0
  Karl's Employment History | EmploymentInfo_Spouse 0
  Karl's Employment Info | AffOfSupportEmployment_Spouse 0
  Karl's Assets and Income | AffOfSupportFinances_Spouse 0
  Karl's Dependents | AffOfSupportHousehold_Spouse 0
  Karl's Father | Intro_Spouse 0-father
  Karl's Father Personal Info | ParentInfo_Spouse 0-father
  Karl's Father Address | ContactInfo_Spouse 0-father-Previous Address 0
  Karl's Mother | Intro_Spouse 0-mother
  Karl's Mother Personal Info | ParentInfo_Spouse 0-mother
  Karl's Mother Address | ContactInfo_Spouse 0-mother-Previous Address 0
  Joint Sponsor | JointSponsor_Spouse 0-Joint 0
  Joint Sponsor Personal Info | JointSponsorInfo_Spouse 0-Joint 0
  Joint Sponsor Address | ContactInfo_Spouse 0-Joint 0-Previous Address 0
  Joint Sponsor Employment | AffOfSupportEmployment_Spouse 0-Joint 0
  Joint Sponsor Assets and Income | AffOfSupportFinances_Spouse 0-Joint 0
  Joint Sponsor Dependents | AffOfSupportHousehold_Spouse 0-Joint 0
  Joint Sponsor Spouse Address | ContactInfo_Spouse 0-Joint 0-Spouse 0-Previous Address 0
  Joint Sponsor Spouse Emp. | AffOfSupportEmployment_Spouse 0-Joint 0-Spouse 0
  Joint Sponsor Spouse Income | AffOfSupportFinances_Spouse 0-Joint 0-Spouse 0
Nadia's Children | BChildrenInfo
)"},
        {"eleven children: child 1 never takes the record of child 10", elevenChildren(),
         R"(Intro About Beneficiary | Intro
Present Dovavezurov Status | BDovavezurovStatus
Residence History | ResidenceInfo
Employment History | EmploymentInfo
Assets and Income | AffOfSupportFinances
Affiliations | BAffiliations
Non-Immigrant Alien Info | BNonResidentInfo
Languages & Military Service | BLangAndMil
Immigrant Visa Questions | BDS230QA
Rosa's Father | Intro_father
  Rosa's Father's Personal Info | ParentInfo_father
  Rosa's Father's Address | ContactInfo_father-Previous Address 0
Rosa's Mother | Intro_mother
  Rosa's Mother's Personal Info | ParentInfo_mother
  Rosa's Mother's Address | ContactInfo_mother-Previous Address 0
Rosa's Marital History | BMarriageInfo
Rosa's Children | BChildrenInfo
Leo (Rosa's Child) | Intro_Child 1
  Leo's Personal Info | ChildInfo_Child 1
  Leo's Address | ContactInfo_Child 1-Previous Address 0
Max (Rosa's Child) | Intro_Child 10
  Max's Personal Info | ChildInfo_Child 10
  Max's Address | ContactInfo_Child 10-Previous Address 0
  Max's US citizenship | USCitizenship_Child 10
  Max's Immigrant Petition | FiledI130_Child 10
)"},
    };

    // The spouse's folder alone, for the variants of the joint sponsor rows.
    const auto spouseFolder = [](const Dictionary& info) {
        const std::string all = outline(Kestmar::containerListItems(info));
        const auto from = all.find("Karl (Nadia's Husband)");
        const auto to = all.find("Nadia's Children");
        return from == std::string::npos || to == std::string::npos ? all : all.substr(from, to - from);
    };
    const std::string petitionRows = R"(Karl (Nadia's Husband) | Intro_Spouse 0
  Karl's Marital History | SpouseInfo_Spouse 0
  Karl's Address | ResidenceInfo_Spouse 0
  Karl's US citizenship | USCitizenship_Spouse 0
  Karl's Immigrant Petition | FiledI130_Spouse 0
  Good Faith Marriage | BMarriageProof_Spouse 0
  Karl's Employment History | EmploymentInfo_Spouse 0
  Karl's Employment Info | AffOfSupportEmployment_Spouse 0
  Karl's Assets and Income | AffOfSupportFinances_Spouse 0
  Karl's Dependents | AffOfSupportHousehold_Spouse 0
  Karl's Father | Intro_Spouse 0-father
  Karl's Father Personal Info | ParentInfo_Spouse 0-father
  Karl's Father Address | ContactInfo_Spouse 0-father-Previous Address 0
  Karl's Mother | Intro_Spouse 0-mother
  Karl's Mother Personal Info | ParentInfo_Spouse 0-mother
  Karl's Mother Address | ContactInfo_Spouse 0-mother-Previous Address 0
)";
    const std::string jointRows = R"(  Joint Sponsor | JointSponsor_Spouse 0-Joint 0
  Joint Sponsor Personal Info | JointSponsorInfo_Spouse 0-Joint 0
  Joint Sponsor Address | ContactInfo_Spouse 0-Joint 0-Previous Address 0
  Joint Sponsor Employment | AffOfSupportEmployment_Spouse 0-Joint 0
  Joint Sponsor Assets and Income | AffOfSupportFinances_Spouse 0-Joint 0
  Joint Sponsor Dependents | AffOfSupportHousehold_Spouse 0-Joint 0
)";
    // Own income not answered yet: no joint sponsor rows.
    EXPECT_EQ(spouseFolder(joint({})), petitionRows);
    // Own income too low, joint sponsor's not answered: the joint sponsor only.
    EXPECT_EQ(spouseFolder(joint({{"Spouse 0-CurrentIncome", "10000"}, {"Spouse 0-Joint 0-Spouse 0-Unique", "js"}})),
              petitionRows + jointRows);
    // The joint sponsor suffices on income alone: no rows about the joint sponsor's spouse.
    EXPECT_EQ(spouseFolder(joint({{"Spouse 0-CurrentIncome", "10000"},
                                  {"Spouse 0-Joint 0-CurrentIncome", "90000"},
                                  {"Spouse 0-Joint 0-Spouse 0-Unique", "js"}})),
              petitionRows + jointRows);
    // The joint sponsor's spouse recorded elsewhere: no rows about that spouse here.
    EXPECT_EQ(spouseFolder(joint({{"Spouse 0-CurrentIncome", "10000"},
                                  {"Spouse 0-Joint 0-CurrentIncome", "15000"},
                                  {"Spouse 0-Joint 0-Spouse 0-Unique", "see elsewhere"}})),
              petitionRows + jointRows);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outline(Kestmar::containerListItems(c.info)), std::string(c.expected));
    }
}

// The beneficiary's own pages, by status, whole-year age (the clock stands on
// 17 December 2026) and answers.
TEST_F(PageList, BeneficiaryOwnPages)
{
    struct Row {
        const char* name;
        std::vector<std::pair<QString, CaseValue>> answers;
        QStringList ids; // the top rows before the status sections and the parents
    };
    const QString intro = "Intro", status = "BDovavezurovStatus", present = "ContactInfo_Previous Address 0";
    const std::vector<Row> rows = {
        {"no answers", {}, {intro, status, present, "AffOfSupportFinances"}},
        {"other names", {{"HasOtherNames", "1"}}, {intro, "OtherNamesInfo", status, present, "AffOfSupportFinances"}},
        {"13 until tomorrow", {{"DovavezurovStatus", "ALIEN"}, {"DOB", QDate(2012, 12, 18)}},
         {intro, status, present, "AffOfSupportFinances"}},
        {"14 today", {{"DovavezurovStatus", "ALIEN"}, {"DOB", QDate(2012, 12, 17)}},
         {intro, status, "ResidenceInfo", "EmploymentInfo", "AffOfSupportFinances"}},
        {"15 today", {{"DovavezurovStatus", "ALIEN"}, {"DOB", QDate(2011, 12, 17)}},
         {intro, status, "ResidenceInfo", "EmploymentInfo", "AffOfSupportFinances", "BAffiliations"}},
        {"citizen who never applied for a passport", {{"DovavezurovStatus", "usc"}, {"DOB", QDate(1986, 1, 1)}, {"AppliedForPassport", "0"}},
         {intro, status, "BCitizenshipCheck", "BUSPassport", "ContactInfo_EmergencyContact", present}},
        {"citizen, passport question unanswered", {{"DovavezurovStatus", "USC"}, {"DOB", QDate(1986, 1, 1)}},
         {intro, status, "BCitizenshipCheck", present}},
        {"national born in Puerto Rico", {{"DovavezurovStatus", "USN"}, {"DOB", QDate(1996, 1, 1)}, {"CountryOfBirth", "PR"}},
         {intro, status, "BCitizenshipCheck", "ResidenceInfo", "BAffiliations"}},
        {"citizen parent", {{"DovavezurovStatus", "ALIEN"}, {"USCParent", "2"}},
         {intro, status, "BCitizenshipCheck", present, "AffOfSupportFinances"}},
        {"resident living in the United States",
         {{"DovavezurovStatus", "LPR"}, {"DOB", QDate(1996, 1, 1)}, {"Previous Address 0-Country", "USA"}},
         {intro, status, "ResidenceInfo", "EmploymentInfo", "BAffiliations"}},
        {"non-resident living in the United States, income continues",
         {{"DovavezurovStatus", "NIV"}, {"DOB", QDate(1996, 1, 1)}, {"Previous Address 0-Country", "usa"},
          {"WillIncomeContinue", "1"}},
         {intro, status, "ResidenceInfo", "ContactInfo_AddressAbroad", "EmploymentInfo", "AffOfSupportEmployment",
          "AffOfSupportFinances", "BAffiliations"}},
        {"resident living abroad", {{"DovavezurovStatus", "LPR"}, {"DOB", QDate(1996, 1, 1)}, {"Previous Address 0-Country", "MEXI"}},
         {intro, status, "ResidenceInfo", "ContactInfo_USAddress", "EmploymentInfo", "BAffiliations"}},
        {"forty quarters of work", {{"DovavezurovStatus", "NIV"}, {"DOB", QDate(1996, 1, 1)}, {"fourtycredits", "1"},
                                    {"WillIncomeContinue", "1"}},
         {intro, status, "ResidenceInfo", "EmploymentInfo", "BAffiliations"}},
    };
    const QStringList sectionStarts{"BNonResidentInfo", "BDisabilities", "BParents", "Intro_father"};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Dictionary info;
        for (const auto& [k, v] : r.answers)
            info.SetValue(k, v);
        const QStringList ids = Kestmar::containerListItems(info).value(1).split(',');
        qsizetype end = 0;
        while (end < ids.size() && !sectionStarts.contains(ids[end]))
            ++end;
        EXPECT_EQ(ids.mid(0, end), r.ids);
    }
}

// The question pages of a beneficiary who is neither resident, citizen nor
// national: the bars of a non-immigrant close the immigrant-visa pages, and
// the adjustment pages follow a non-immigrant or parolee status.
TEST_F(PageList, NonResidentQuestionPages)
{
    struct Row {
        const char* name;
        std::vector<std::pair<QString, CaseValue>> answers;
        QStringList ids; // the top rows from "BNonResidentInfo" up to the parents' folders
    };
    const QStringList visaOnly{"BNonResidentInfo", "BLangAndMil", "BDS230QA"};
    const QStringList adjustment{"BDisabilities", "BI94info", "BI485Info", "BI485QA", "BI485QB"};
    const std::vector<Row> rows = {
        {"alien, nothing else", {{"DovavezurovStatus", "ALIEN"}}, visaOnly},
        {"alien: the bars play no part", {{"DovavezurovStatus", "ALIEN"}, {"TenYearBar", "1"}}, visaOnly},
        {"no status", {}, visaOnly},
        {"used a visa without a non-immigrant status", {{"DovavezurovStatus", "EWI"}, {"usedvisa", "1"}}, visaOnly},
        {"non-immigrant, nothing else", {{"DovavezurovStatus", "niv"}}, visaOnly + adjustment},
        {"non-immigrant barred, every question yes",
         {{"DovavezurovStatus", "NIV"}, {"ThreeYearBar", "1"}, {"DS230Q44", "1"}, {"DS230Q41", "1"}, {"BeenToUS", "1"}},
         QStringList{"BNonResidentInfo", "BLangAndMil", "BImpactOfCrimes"} + adjustment},
        {"parolee, every question yes",
         {{"DovavezurovStatus", "PAROLEE"}, {"DS230Q44", "1"}, {"DS230Q41", "1"}, {"BeenToUS", "1"}, {"usedvisa", "1"},
          {"I94", "1"}},
         {"BNonResidentInfo", "BLangAndMil", "ContactInfo_Lawyer", "BListOfArrests", "BImpactOfCrimes", "BPresenceInUS",
          "BDS230QA", "BDisabilities", "BI94info", "BVisaInfo", "BI485Info", "BI485QA", "BI485QB"}},
        {"visa used, arrival record answered 2", {{"DovavezurovStatus", "NIV"}, {"usedvisa", "1"}, {"I94", "2"}},
         visaOnly + adjustment},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Dictionary info;
        for (const auto& [k, v] : r.answers)
            info.SetValue(k, v);
        const QStringList items = Kestmar::containerListItems(info);
        const QStringList captions = items.value(0).split(','), ids = items.value(1).split(',');
        const qsizetype from = ids.indexOf("BNonResidentInfo"), to = ids.indexOf("Intro_father");
        ASSERT_GE(from, 0);
        EXPECT_EQ(ids.mid(from, to - from), r.ids);
        if (const qsizetype lawyer = ids.indexOf("ContactInfo_Lawyer"); lawyer >= 0)
            EXPECT_EQ(captions.value(lawyer), "Person Assisting Beneficiary");
    }
}

// The father's folder (the mother's is built by the same steps) and the
// parents' marriage row before it.
TEST_F(PageList, ParentFolderRows)
{
    using Pairs = std::vector<std::pair<QString, CaseValue>>;
    struct Row {
        const char* name;
        Pairs answers;
        QStringList children; // the child ids of the father's folder
        bool marriageRow = false;
    };
    const QString personal = "ParentInfo_father", address = "ContactInfo_father-Previous Address 0";
    const QStringList citizen{"USCitizenship_father", "ParentCitizenship_father"};
    // A citizen father who can petition for his son of 16 but is not domiciled
    // here, so no affidavit rows follow.
    const Pairs petitioner{{"DOB", QDate(2010, 1, 1)},
                           {"ParentsMarried", "1"},
                           {"ParentsMarriageFromDate", QDate(2005, 1, 1)},
                           {"ParentsMarriageStatus", "0"},
                           {"father-DOB", QDate(1970, 1, 1)},
                           {"father-DovavezurovStatus", "USC"},
                           {"father-domicile", "4"}};
    auto plus = [](Pairs a, const Pairs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Row> rows = {
        {"no answers", {}, {personal, address}},
        {"beneficiary a national: address row", {{"DovavezurovStatus", "USN"}}, {personal, address}},
        {"beneficiary a resident: no address row", {{"DovavezurovStatus", "LPR"}}, {personal}},
        {"deceased father: no address row", {{"father-Deceased", "1"}}, {personal}},
        {"citizen father, no date of birth of the beneficiary", {{"father-DovavezurovStatus", "USC"}}, {personal, address}},
        {"citizen father", {{"DOB", QDate(2000, 1, 1)}, {"father-DovavezurovStatus", "usc"}},
         QStringList{personal, address} + citizen},
        {"citizen father who meets the presence test today",
         {{"DOB", QDate(2000, 1, 1)}, {"father-DovavezurovStatus", "USC"}, {"father-MeetsReqToday", "1"}},
         QStringList{personal, address} + citizen + QStringList{"PresenceInUS_father"}},
        {"resident father", {{"father-DovavezurovStatus", "LPR"}}, {personal, address, "LPRStatus_father"}},
        {"resident father of a national", {{"DovavezurovStatus", "USN"}, {"father-DovavezurovStatus", "LPR"}},
         {personal, address}},
        {"petitioning father", petitioner, QStringList{personal, address} + citizen + QStringList{"FiledI130_father"}},
        {"petitioning father with other names and earlier petitions",
         plus(petitioner, {{"father-HasOtherNames", "1"}, {"father-OtherPetitionsOrNo", "1"}}),
         QStringList{personal, address} + citizen
             + QStringList{"OtherNamesInfo_father", "FiledI130_father", "OldI130_father"}},
        {"a citizen parent: the parents' marriage row", {{"USCParent", "2"}}, {personal, address}, true},
        {"a resident parent", {{"USCParent", "1"}, {"USCStepParentOrSibling", "0"}}, {personal, address}, true},
        {"no citizen parent, a citizen step-parent or sibling",
         {{"USCParent", "0"}, {"USCStepParentOrSibling", "1"}}, {personal, address}, true},
        {"neither", {{"USCParent", "0"}, {"USCStepParentOrSibling", "0"}}, {personal, address}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Dictionary info;
        for (const auto& [k, v] : r.answers)
            info.SetValue(k, v);
        const QStringList items = Kestmar::containerListItems(info);
        const QStringList ids = items.value(1).split(',');
        const qsizetype father = ids.indexOf("Intro_father");
        ASSERT_GE(father, 1);
        EXPECT_EQ(items.value(3).split(';').value(father).split(','), r.children);
        EXPECT_EQ(ids.value(father - 1) == "BParents", r.marriageRow);
    }
}

// A permanent resident's pages between the trips abroad and the special
// circumstances: the removal of conditions or the naturalization questions.
TEST_F(PageList, ResidentPages)
{
    struct Row {
        const char* name;
        std::vector<std::pair<QString, CaseValue>> answers;
        QStringList ids;
    };
    const QStringList naturalization{"BN400CrimRecordsSearch", "BN400QA", "BN400QC", "BN400QD", "BN400QE"};
    const QStringList arrests{"BListOfArrests", "BImpactOfCrimes"};
    const std::vector<std::pair<QString, CaseValue>> card{
        {"AppliedI751", "0"}, {"LPRDate", QDate(2025, 6, 1)}, {"LPRExpirydate", QDate(2027, 6, 1)}, {"LPRCategory", "CR1"}};
    auto with = [&](std::vector<std::pair<QString, CaseValue>> more) {
        more.insert(more.begin(), card.begin(), card.end());
        return more;
    };
    const std::vector<Row> rows = {
        {"nothing else answered", {}, naturalization},
        {"conditional card", card, {"BI751Info"}},
        {"conditional card, arrests since", with({{"I751Q7", "1"}}), QStringList{"BI751Info"} + arrests},
        {"conditional card, naturalization arrest answer", with({{"N400Q15", "1"}}), {"BI751Info"}},
        {"short card of another category", with({{"LPRCategory", "IR1"}}), {}},
        {"no category", with({{"LPRCategory", ""}}), naturalization},
        {"already applied to remove conditions", with({{"AppliedI751", "1"}}), naturalization},
        {"an arrest answer", {{"N400Q21", "1"}},
         QStringList{"BN400CrimRecordsSearch", "BN400QA", "BN400QC", "BN400QD"} + arrests + QStringList{"BN400QE"}},
        {"an arrest answer not given as 1", {{"N400Q15", "Yes"}}, naturalization},
        {"condition-removal arrest answer on the naturalization path", {{"I751Q7", "1"}}, naturalization},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Dictionary info = record({{"DovavezurovStatus", "LPR"}});
        for (const auto& [k, v] : r.answers)
            info.SetValue(k, v);
        const QStringList ids = Kestmar::containerListItems(info).value(1).split(',');
        const qsizetype from = ids.indexOf("BN400CountriesVisitedInfo") + 1, to = ids.indexOf("BN400Special");
        ASSERT_GT(from, 0);
        EXPECT_EQ(ids.mid(from, to - from), r.ids);
    }
}

// The conditional card: a span from "LPRDate" to "LPRExpirydate" under 2.5
// years of 365.2422 days (913 days pass, 914 fail) brings the removal of
// conditions and the good-faith marriage page instead of naturalization.
TEST_F(PageList, ConditionalCardSpan)
{
    struct Row {
        const char* name;
        CaseValue lprDate, expiry;
        bool removal, goodFaith;
    };
    const std::vector<Row> rows = {
        {"913 days", QDate(2025, 6, 1), QDate(2027, 12, 1), true, true},
        {"914 days", QDate(2025, 6, 1), QDate(2027, 12, 2), false, false},
        {"no expiry date, resident for 1.5 years", QDate(2025, 6, 1), CaseValue(), true, true},
        {"no expiry date, resident for 3 years", QDate(2023, 12, 1), CaseValue(), false, false},
        {"neither date", CaseValue(), CaseValue(), true, false},
        // A residence date kept as text is no date to judge the marriage at.
        {"residence date as text", CaseValue("D/S"), QDate(2027, 6, 1), true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Dictionary info = record({{"DovavezurovStatus", "LPR"},
                                  {"DOB", QDate(1980, 2, 2)},
                                  {"LPRCategory", "CR1"},
                                  {"AppliedI751", "0"},
                                  {"Spouse 0-Unique", "s0"},
                                  {"Spouse 0-MarriageStatus", "0"},
                                  {"Spouse 0-MarriageFromDate", QDate(2020, 1, 1)},
                                  {"Spouse 0-DovavezurovStatus", "USC"}});
        if (!r.lprDate.isAbsent())
            info.SetValue("LPRDate", r.lprDate);
        if (!r.expiry.isAbsent())
            info.SetValue("LPRExpirydate", r.expiry);
        const std::string out = outline(Kestmar::containerListItems(info));
        EXPECT_EQ(out.find("Removal Of Conditions | BI751Info\n") != std::string::npos, r.removal) << out;
        EXPECT_EQ(out.find("Naturalization Questions | BN400QA\n") != std::string::npos, !r.removal) << out;
        EXPECT_EQ(out.find("Good Faith Marriage | BMarriageProof_Spouse 0\n") != std::string::npos, r.goodFaith) << out;
    }
}

// Names typed with "," or ";" must not move captions onto the rows of other
// pages: every caption stays with its id, the separators shown as look-alikes.
TEST_F(PageList, SeparatorsInNamesKeepRowsOnTheirPages)
{
    const Dictionary info = record({{"firstname", "ana, maria"},
                                    {"DovavezurovStatus", "USC"},
                                    {"DOB", QDate(1996, 6, 6)},
                                    {"father-FirstName", "Jo;Ed"},
                                    {"Spouse 0-Unique", "s0"},
                                    {"Spouse 0-IsAFiance", "0"},
                                    {"Spouse 0-MarriageStatus", "0"},
                                    {"Spouse 0-FirstName", "Li, Jr.;"}});
    const char* expected = "Intro About Beneficiary | Intro\n"
                           "Present Dovavezurov Status | BDovavezurovStatus\n"
                           "US Citizenship Claims | BCitizenshipCheck\n"
                           "Present Address | ContactInfo_Previous Address 0\n"
                           "Jo\u037EEd (Ana\u201A Maria's Father) | Intro_father\n"
                           "  Jo\u037EEd's Personal Info | ParentInfo_father\n"
                           "Ana\u201A Maria's Mother | Intro_mother\n"
                           "  Ana\u201A Maria's Mother's Personal Info | ParentInfo_mother\n"
                           "Ana\u201A Maria's Marital History | BMarriageInfo\n"
                           "Li\u201A Jr.\u037E (Ana\u201A Maria's Spouse) | Intro_Spouse 0\n"
                           "  Li\u201A Jr.\u037E's Marital History | SpouseInfo_Spouse 0\n"
                           "  Li\u201A Jr.\u037E's Address | ContactInfo_Spouse 0-Previous Address 0\n"
                           "Ana\u201A Maria's Children | BChildrenInfo\n";
    EXPECT_EQ(outline(Kestmar::containerListItems(info)), std::string(expected));
}

} // namespace
