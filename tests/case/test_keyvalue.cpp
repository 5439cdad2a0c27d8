#include "case/keyresolver.h"
#include "case/qtprint.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using Kestmar::keyvalue;
using testsupport::record;

namespace {

// A family: the father's first wife is the mother (recorded elsewhere), his
// second wife Vera a step-mother whose own first husband is the father; the
// spouse's second former spouse is the beneficiary.
Dictionary family()
{
    return record({
        {"FirstName", "Ana"},
        {"Gender", "F"},
        {"DOB", QDate(1990, 5, 1)},
        {"father-FirstName", "Ion"},
        {"mother-FirstName", "Maria"},
        {"mother-CurrentIncome", "25000"},
        {"mother-FiledTaxReturn", "2"},
        {"ParentsMarriageFromDate", QDate(1985, 6, 1)},
        {"ParentsMarriageStatus", "0"},
        {"father-Spouse 0-Unique", "see elsewhere"},
        {"father-Spouse 1-Unique", "id-vera"},
        {"father-Spouse 1-FirstName", "Vera"},
        {"father-Spouse 1-MarriageStatus", "1"},
        {"father-Spouse 1-Spouse 0-Unique", "See Elsewhere"},
        {"father-Spouse 1-Spouse 0-FirstName", "stale"},
        {"Spouse 0-Unique", "id-sam"},
        {"Spouse 0-FirstName", "Sam"},
        {"Spouse 0-MarriageFromDate", QDate(2015, 9, 12)},
        {"Spouse 0-Spouse 2-Unique", "see elsewhere"},
        {"father-Joint 0-Spouse 0-Unique", "see elsewhere"},
        {"Child 0-Unique", "see elsewhere"},
    });
}

struct Case {
    const char* key;
    bool follow;
    CaseValue expected;
};

} // namespace

TEST(KeyValue, PlainAndFollowedReads)
{
    const Dictionary info = family();
    const Case cases[] = {
        // Follow off: exactly the key asked, any case, absent when missing.
        {"firstname", false, "Ana"},
        {"father-Spouse 0-FirstName", false, {}},
        {"father-Spouse 1-Spouse 0-FirstName", false, "stale"},
        // One field, no mark, a mark other than "see elsewhere", the mark itself.
        {"DOB", true, QDate(1990, 5, 1)},
        {"Spouse 0-FirstName", true, "Sam"},
        {"father-Spouse 1-FirstName", true, "Vera"},
        {"father-Spouse 0-Unique", true, "see elsewhere"},
        // A parent's entry standing for the other parent.
        {"father-Spouse 0-FiledTaxReturn", true, "2"},
        {"father-Spouse 0-FirstName", true, "Maria"},
        {"father-Spouse 0-MarriageFromDate", true, QDate(1985, 6, 1)},
        {"father-spouse 0-marriagestatus", true, "0"},
        {"father-Spouse 0-PlaceOfMarriage", true, {}},
        // A step-parent's entry standing for the parent (its stored copy is ignored).
        {"father-Spouse 1-Spouse 0-FirstName", true, "Ion"},
        {"father-Spouse 1-Spouse 0-MarriageStatus", true, "1"},
        // The beneficiary inside a spouse's own history.
        {"Spouse 0-Spouse 2-FirstName", true, "Ana"},
        {"Spouse 0-Spouse 2-MarriageFromDate", true, QDate(2015, 9, 12)},
        {"Spouse 0-Spouse 2-DOB", true, QDate(1990, 5, 1)},
        // A joint sponsor's spouse who is the sponsor's parent.
        {"father-Joint 0-Spouse 0-Firstname", true, "Ion"},
        // A shape no relation rule covers.
        {"Child 0-FirstName", true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyvalue(info, c.key, c.follow), c.expected) << c.key << " follow " << c.follow;
}

TEST(KeyValue, StepParentIncomeFollowsToTheMother)
{
    Dictionary info = family();
    info.SetValue("mother-Spouse 0-Unique", "id-step");
    info.SetValue("mother-Spouse 0-Spouse 1-Unique", "see elsewhere");
    EXPECT_EQ(keyvalue(info, "mother-Spouse 0-Spouse 1-CurrentIncome", true).text(), "25000");
}

TEST(KeyValue, GenderRules)
{
    Dictionary info = family();
    info.SetValue("mother-Spouse 2-Gender", "F"); // a recorded answer wins over the role
    const Case cases[] = {
        {"Gender", true, "F"},
        {"mother-Gender", true, "F"},
        {"father-Gender", true, "M"},
        {"father-Spouse 1-Gender", true, "F"},
        {"mother-Spouse 0-Gender", true, "M"},
        {"mother-Spouse 2-Gender", true, "F"},
        {"Spouse 0-Gender", true, "M"},
        {"Spouse 0-Mother-Gender", true, "F"},
        {"Spouse 0-father-gender", true, "M"},
        {"Spouse 0-Spouse 2-Gender", true, "F"},
        {"Child 0-Gender", true, {}},
        {"Spouse 0-Gender", false, {}},
        // A step-mother's own former husband is not a step-mother: here he is
        // the father, recorded elsewhere.
        {"father-Spouse 1-Spouse 0-Gender", true, "M"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyvalue(info, c.key, c.follow), c.expected) << c.key;

    info.SetValue("Gender", "X");
    EXPECT_TRUE(keyvalue(info, "Spouse 0-Gender", true).isAbsent());
    info.Remove("Gender");
    EXPECT_TRUE(keyvalue(info, "Spouse 1-Gender", true).isAbsent());
    info.SetValue("Spouse 1-Gender", "F");
    EXPECT_EQ(keyvalue(info, "Spouse 1-Gender", true).text(), "F");
}
