// Affidavit-of-support decision: exemption, thresholds, the sponsor's and the
// joint sponsor's rows.
#include "case/clock.h"
#include "rules/affidavit.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;

namespace {

const QDateTime kNow = at(2026, 12, 17, 10, 30);

using Pairs = std::vector<std::pair<QString, CaseValue>>;

// An adult beneficiary living in California, no exemption.
Dictionary caseWith(const Pairs& extra)
{
    Dictionary d;
    d.SetValue("DOB", QDate(1990, 1, 1));
    d.SetValue("Previous Address 0-country", "USA");
    d.SetValue("Previous Address 0-state", "CA");
    for (const auto& [k, v] : extra)
        d.SetValue(k, v);
    return d;
}

QStringList i864(const QString& sponsor, const char* e2, const char* e3, std::initializer_list<const char*> e4to8)
{
    QStringList l{"I864", sponsor, e2, e3};
    for (const char* e : e4to8)
        l << e;
    return l;
}

const QStringList kFalseResult{"False", "", "", "", "", "", "", "", ""};

const Pairs kMarriedFather{{"father-Spouse 0-unique", "1"}, {"father-Spouse 0-MarriageStatus", "0"}};

Pairs plus(Pairs a, const Pairs& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(PovertyG, TableAndSmallHouseholds)
{
    struct Row {
        int size;
        bool use125;
        const char* state;
        qint64 expected;
    };
    const Row rows[] = {
        {2, true, "CA", 18212},  {1, true, "CA", 18212},  {0, true, "CA", 18212},  {-3, true, "CA", 18212},
        {0, false, "", 14570},   {5, true, "AK", 40312},  {3, false, "HI", 21060}, {4, false, "NY", 22050},
        {6, true, "hi", 42450},  {2, false, "ak", 18210}, {3, true, "", 22887},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.size << " " << r.use125 << " " << r.state);
        EXPECT_EQ(PovertyG(r.size, r.use125, r.state), r.expected);
    }
}

TEST(AffOfSupport, Exemption)
{
    FixedClock clock(kNow);
    const QStringList exempt{"I864W", "father-", "true", "", "", "", "", "", ""};
    // Forty quarters: nothing else needed.
    Dictionary forty;
    forty.SetValue("fourtycredits", "1");
    EXPECT_EQ(AffOfSupport(forty, "father").toList(), exempt);
    EXPECT_EQ(AffOfSupport(forty, "father-").toList(), exempt);
    EXPECT_EQ(AffOfSupport(forty, "").toList(), (QStringList{"I864W", "", "true", "", "", "", "", "", ""}));

    // A minor child of a living citizen mother with custody becomes a citizen.
    struct Row {
        const char* name;
        Pairs pairs;
        bool exempt;
    };
    const Pairs child{{"DOB", QDate(2009, 6, 1)}, {"mother-DovavezurovStatus", "USC"}, {"Custody", "2"}};
    const std::vector<Row> rows = {
        {"17, mother, custody both", child, true},
        {"custody father only", plus(child, {{"Custody", "0"}}), false},
        {"mother deceased", plus(child, {{"mother-Deceased", "1"}}), false},
        {"18th birthday today", plus(child, {{"DOB", QDate(2008, 12, 17)}}), false},
        {"17 until tomorrow", plus(child, {{"DOB", QDate(2008, 12, 18)}}), true},
        {"married minor", plus(child, {{"Spouse 0-unique", "x"}, {"Spouse 0-MarriageStatus", "0"}}), false},
        {"no date of birth", plus(child, {{"DOB", ""}}), false},
        {"father, custody, born in wedlock",
         {{"DOB", QDate(2015, 1, 1)},
          {"father-DovavezurovStatus", "USC"},
          {"Custody", "0"},
          {"ParentsMarried", "1"},
          {"ParentsMarriageFromDate", QDate(2015, 1, 1)},
          {"ParentsMarriageStatus", "0"}},
         true},
        {"father, married the day after the birth",
         {{"DOB", QDate(2015, 1, 1)},
          {"father-DovavezurovStatus", "USC"},
          {"Custody", "0"},
          {"ParentsMarried", "1"},
          {"ParentsMarriageFromDate", QDate(2015, 1, 2)},
          {"ParentsMarriageStatus", "0"}},
         false},
        {"father, legitimated before 16",
         {{"DOB", QDate(2015, 1, 1)}, {"father-DovavezurovStatus", "USC"}, {"Custody", "2"}, {"Legitimated", "2"}},
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Dictionary d;
        for (const auto& [k, v] : r.pairs)
            d.SetValue(k, v);
        EXPECT_EQ(AffOfSupport(d, "Spouse 0").form() == "I864W", r.exempt);
    }
}

TEST(AffOfSupport, SponsorRows)
{
    FixedClock clock(kNow);
    struct Row {
        const char* name;
        QString petitioner;
        Pairs pairs;
        QStringList expected;
    };
    // Father, not married: household 2, 125 % threshold 18212, multiplier 5.
    const Pairs permission{{"WillIncomeContinue", "1"}, {"father-SameHousehold", "1"}};
    const std::vector<Row> rows = {
        {"nothing recorded", "father", {}, kFalseResult},
        {"income equals the threshold", "father", {{"father-CurrentIncome", "18212"}},
         i864("father-", "false", "false", {"false", "false", "false", "false", "false"})},
        {"income written with $ and commas", "father", {{"father-CurrentIncome", "$18,212.00"}},
         i864("father-", "false", "false", {"false", "false", "false", "false", "false"})},
        {"one dollar short", "father", {{"father-CurrentIncome", "18211"}}, kFalseResult},
        {"short form, employed", "father",
         {{"father-CurrentIncome", "18212"}, {"father-IncomeIsOnW2", "1"}, {"father-EmpSelfEmpRetOrUnemp", "0"}},
         {"I864EZ", "father-", "false", "", "", "", "", "", ""}},
        {"short form, retired", "father",
         {{"father-CurrentIncome", "20000"}, {"father-IncomeIsOnW2", "1"}, {"father-EmpSelfEmpRetOrUnemp", "2"}},
         {"I864EZ", "father-", "false", "", "", "", "", "", ""}},
        {"self-employed: no short form", "father",
         {{"father-CurrentIncome", "18212"}, {"father-IncomeIsOnW2", "1"}, {"father-EmpSelfEmpRetOrUnemp", "1"}},
         i864("father-", "false", "false", {"false", "false", "false", "false", "false"})},
        {"beneficiary's income with permission", "father",
         plus(permission, {{"father-CurrentIncome", "10000"}, {"CurrentIncome", "8212"}}),
         i864("father-", "false", "false", {"false", "false", "false", "true", "false"})},
        {"beneficiary's income without the same household", "father",
         {{"WillIncomeContinue", "1"}, {"father-CurrentIncome", "10000"}, {"CurrentIncome", "8212"}}, kFalseResult},
        {"beneficiary's assets count without permission", "father",
         {{"father-CurrentIncome", "10000"}, {"BankAccounts", "41060"}},
         i864("father-", "false", "false", {"false", "false", "false", "false", "true"})},
        {"sponsor's assets exactly five times the shortfall", "father",
         {{"father-CurrentIncome", "10000"}, {"father-Stocks", "41060"}},
         i864("father-", "false", "false", {"true", "false", "false", "false", "false"})},
        {"sponsor's assets a dollar short", "father", {{"father-CurrentIncome", "10000"}, {"father-Stocks", "41059"}},
         kFalseResult},
        {"beneficiary's assets win over the sponsor's", "father",
         {{"father-CurrentIncome", "10000"}, {"father-Stocks", "41060"}, {"RealEstateHoldings", "41060"}},
         i864("father-", "false", "false", {"false", "false", "false", "false", "true"})},
        {"sponsor's and beneficiary's assets together", "father",
         {{"father-CurrentIncome", "10000"}, {"father-Stocks", "21060"}, {"Stocks", "20000"}},
         i864("father-", "false", "false", {"true", "false", "false", "false", "true"})},
        // Married father: household 3, threshold 22887; the spouse of the last current entry.
        {"spouse's income", "father",
         plus(kMarriedFather, {{"father-CurrentIncome", "12887"}, {"father-Spouse 0-CurrentIncome", "10000"}}),
         i864("father-", "false", "false", {"false", "true", "false", "false", "false"})},
        {"current spouse is the later entry", "father",
         {{"father-Spouse 0-unique", "1"},
          {"father-Spouse 0-MarriageStatus", "1"},
          {"father-Spouse 0-CurrentIncome", "10000"},
          {"father-Spouse 1-unique", "2"},
          {"father-Spouse 1-MarriageStatus", "0"},
          {"father-Spouse 1-CurrentIncome", "10000"},
          {"father-CurrentIncome", "12887"}},
         i864("father-", "false", "false", {"false", "true", "false", "false", "false"})},
        {"two entries still married: the later one is the spouse", "father",
         {{"father-Spouse 0-unique", "1"},
          {"father-Spouse 0-MarriageStatus", "0"},
          {"father-Spouse 1-unique", "2"},
          {"father-Spouse 1-MarriageStatus", "0"},
          {"father-Spouse 1-CurrentIncome", "10000"},
          {"father-CurrentIncome", "12887"}},
         i864("father-", "false", "false", {"false", "true", "false", "false", "false"})},
        {"the other parent as spouse: read where recorded", "father",
         {{"father-Spouse 0-unique", "see elsewhere"},
          {"ParentsMarriageStatus", "0"},
          {"mother-CurrentIncome", "10000"},
          {"father-CurrentIncome", "12887"}},
         i864("father-", "false", "false", {"false", "true", "false", "false", "false"})},
        {"spouse's assets", "father",
         plus(kMarriedFather, {{"father-CurrentIncome", "12887"}, {"father-Spouse 0-BankAccounts", "50000"}}),
         i864("father-", "false", "false", {"false", "false", "true", "false", "false"})},
        {"beneficiary counted as dependent: household 2", "father",
         plus(kMarriedFather, {{"father-BenefIsCountedDep", "1"}, {"father-CurrentIncome", "18212"}}),
         i864("father-", "false", "false", {"false", "false", "false", "false", "false"})},
        {"counts 2, empty and 1 add three", "father",
         {{"father-DependentChildren", "2"},
          {"father-OtherDependents", ""},
          {"father-NumOfPeopleSponsoredBefore", "1"},
          {"father-CurrentIncome", "32236"}},
         kFalseResult},
        {"counts 2, empty and 1 add three (enough)", "father",
         {{"father-DependentChildren", "2"},
          {"father-OtherDependents", ""},
          {"father-NumOfPeopleSponsoredBefore", "1"},
          {"father-CurrentIncome", "32237"}},
         i864("father-", "false", "false", {"false", "false", "false", "false", "false"})},
        {"the beneficiary's present address decides the state", "father",
         {{"Previous Address 0-state", "AK"}, {"USAddress-state", "HI"}, {"father-CurrentIncome", "22761"}},
         kFalseResult},
        {"abroad: the US address decides", "father",
         {{"Previous Address 0-country", "MEXI"}, {"USAddress-state", "HI"}, {"father-CurrentIncome", "20950"}},
         i864("father-", "false", "false", {"false", "false", "false", "false", "false"})},
        // Spouse petitioner: multiplier 3, active duty at 100 %.
        {"active duty: 100 % suffices", "Spouse 0",
         {{"Spouse 0-ActiveDuty", "1"}, {"Spouse 0-CurrentIncome", "14570"}},
         i864("Spouse 0-", "true", "false", {"false", "false", "false", "false", "false"})},
        {"active duty: 100 % of this row before 125 % of the next", "Spouse 0",
         {{"Spouse 0-ActiveDuty", "1"},
          {"Spouse 0-CurrentIncome", "14570"},
          {"WillIncomeContinue", "1"},
          {"Spouse 0-SameHousehold", "1"},
          {"CurrentIncome", "3642"}},
         i864("Spouse 0-", "true", "false", {"false", "false", "false", "false", "false"})},
        {"no active duty: the beneficiary's income at 125 %", "Spouse 0",
         {{"Spouse 0-CurrentIncome", "14570"},
          {"WillIncomeContinue", "1"},
          {"Spouse 0-SameHousehold", "1"},
          {"CurrentIncome", "3642"}},
         i864("Spouse 0-", "false", "false", {"false", "false", "false", "true", "false"})},
        {"active duty on the short form", "Spouse 0",
         {{"Spouse 0-ActiveDuty", "1"},
          {"Spouse 0-CurrentIncome", "14570"},
          {"Spouse 0-IncomeIsOnW2", "1"},
          {"Spouse 0-EmpSelfEmpRetOrUnemp", "0"}},
         {"I864EZ", "Spouse 0-", "true", "", "", "", "", "", ""}},
        {"married spouse petitioner: household 2, own spouse not counted", "Spouse 0",
         {{"Spouse 0-Spouse 0-unique", "5"},
          {"Spouse 0-Spouse 0-MarriageStatus", "0"},
          {"Spouse 0-Spouse 0-CurrentIncome", "90000"},
          {"Spouse 0-BenefIsCountedDep", "1"},
          {"WillIncomeContinue", "1"},
          {"Spouse 0-CurrentIncome", "10000"},
          {"CurrentIncome", "8212"}},
         i864("Spouse 0-", "false", "false", {"false", "false", "false", "true", "false"})},
        {"spouse petitioner: multiplier 3", "Spouse 0",
         {{"Spouse 0-CurrentIncome", "10000"}, {"Spouse 0-BankAccounts", "24636"}},
         i864("Spouse 0-", "false", "false", {"true", "false", "false", "false", "false"})},
        {"child petitioner on active duty: no 100 %", "Child 0",
         {{"Child 0-ActiveDuty", "1"}, {"Child 0-CurrentIncome", "14570"}}, kFalseResult},
        {"parent of a beneficiary under 21: multiplier 3", "mother",
         {{"DOB", QDate(2006, 1, 1)}, {"mother-CurrentIncome", "10000"}, {"mother-BankAccounts", "24636"}},
         i864("mother-", "false", "false", {"true", "false", "false", "false", "false"})},
        {"parent of a beneficiary of 21: multiplier 5", "mother",
         {{"DOB", QDate(2005, 12, 17)}, {"mother-CurrentIncome", "10000"}, {"mother-BankAccounts", "24636"}},
         kFalseResult},
        {"step-father: multiplier 5", "mother-Spouse 0",
         {{"DOB", QDate(2006, 1, 1)}, {"mother-Spouse 0-CurrentIncome", "10000"}, {"mother-Spouse 0-BankAccounts", "24636"}},
         kFalseResult},
        {"assets beyond 32 bits do not wrap", "father",
         {{"father-BankAccounts", "3000000000"}, {"father-Stocks", "3000000000"}, {"father-RealEstateHoldings", "3000000000"}},
         i864("father-", "false", "false", {"true", "false", "false", "false", "false"})},
        {"assets at the 64-bit limit do not wrap", "father",
         {{"father-BankAccounts", "9223372036854775807"}, {"father-Stocks", "9223372036854775807"}},
         i864("father-", "false", "false", {"true", "false", "false", "false", "false"})},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(AffOfSupport(caseWith(r.pairs), r.petitioner).toList(), r.expected);
    }
}

TEST(AffOfSupport, JointSponsorRows)
{
    FixedClock clock(kNow);
    struct Row {
        const char* name;
        Pairs pairs;
        QStringList expected;
    };
    const QString joint = "father-Joint 0-";
    // The father's own household of 5 needs 32237; a joint sponsor's household of 2 needs 18212.
    const Pairs bigFather{{"father-DependentChildren", "3"}, {"father-ActiveDuty", "1"}};
    const std::vector<Row> rows = {
        {"joint sponsor's income equals the threshold", plus(bigFather, {{"father-Joint 0-CurrentIncome", "18212"}}),
         i864(joint, "false", "true", {"false", "false", "false", "false", "false"})},
        {"joint sponsor is held to 125 %",
         plus(bigFather, {{"father-Joint 0-CurrentIncome", "14570"}}), kFalseResult},
        {"married to the beneficiary: household 2, beneficiary's income counts",
         plus(bigFather,
              {{"father-Joint 0-Spouse 0-Unique", "see ELSEWHERE"},
               {"father-Joint 0-BenefIsCountedDep", "1"},
               {"WillIncomeContinue", "1"},
               {"CurrentIncome", "8212"},
               {"father-Joint 0-CurrentIncome", "10000"}}),
         i864(joint, "false", "true", {"false", "false", "false", "true", "false"})},
        {"a spouse of his own: household 3, the spouse's income",
         plus(bigFather,
              {{"father-Joint 0-Spouse 0-Unique", "77"},
               {"father-Joint 0-CurrentIncome", "12887"},
               {"father-Joint 0-Spouse 0-CurrentIncome", "10000"}}),
         i864(joint, "false", "true", {"false", "true", "false", "false", "false"})},
        {"no spouse and counted as dependent: household 1",
         plus(bigFather, {{"father-Joint 0-BenefIsCountedDep", "1"}, {"father-Joint 0-CurrentIncome", "18212"}}),
         i864(joint, "false", "true", {"false", "false", "false", "false", "false"})},
        {"without the same household no beneficiary's income",
         plus(bigFather,
              {{"WillIncomeContinue", "1"},
               {"CurrentIncome", "8212"},
               {"father-Joint 0-CurrentIncome", "10000"},
               {"father-Joint 0-SameHousehold", "0"}}),
         kFalseResult},
        {"joint sponsor's assets, multiplier 5",
         plus(bigFather, {{"father-Joint 0-CurrentIncome", "10000"}, {"father-Joint 0-BankAccounts", "41060"}}),
         i864(joint, "false", "true", {"true", "false", "false", "false", "false"})},
        {"a joint sponsor recorded: the beneficiary's assets can carry it",
         plus(bigFather, {{"father-Joint 0-FirstName", "Ann"}, {"BankAccounts", "91060"}}),
         i864(joint, "false", "true", {"false", "false", "false", "false", "true"})},
        {"no joint sponsor recorded: no result names one", plus(bigFather, {{"BankAccounts", "91060"}}),
         kFalseResult},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const AffidavitResult result = AffOfSupport(caseWith(r.pairs), "father");
        EXPECT_EQ(result.toList(), r.expected);
        if (result.form() == "I864")
            EXPECT_EQ(result.flag(AffidavitResult::JointSponsor), result.sponsor().endsWith("Joint 0-"));
    }
}
