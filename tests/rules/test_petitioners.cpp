// The petitioner list: frame values, and each kind of relative.
#include "case/clock.h"
#include "rules/petitioners.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;

namespace {

const QDateTime kNow = at(2026, 12, 17, 10, 30);

using testsupport::Pairs;
using testsupport::make;

struct Row {
    const char* name;
    Pairs extra;
    QStringList expected;
};

void runRows(const Pairs& base, const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ListOfPetitioners(make(base, r.extra)), r.expected);
    }
}

// A beneficiary of 15 whose parents married before the birth and still are.
const Pairs kFamily{{"DOB", QDate(2011, 6, 1)},
                    {"ParentsMarried", "1"},
                    {"ParentsMarriageFromDate", QDate(1995, 1, 1)},
                    {"ParentsMarriageStatus", "0"},
                    {"father-DOB", QDate(1976, 3, 3)},
                    {"father-DovavezurovStatus", "USC"},
                    {"father-domicile", "0"},
                    {"father-adoptive", "0"},
                    {"mother-DOB", QDate(1978, 4, 4)},
                    {"mother-DovavezurovStatus", "USC"},
                    {"mother-domicile", "0"},
                    {"mother-adoptive", "0"}};

const CaseValue kRemove; // an absent value in "extra" removes the key

} // namespace

TEST(Petitioners, RecordTextRoundTrip)
{
    const PetitionerRecord r{"mother-Spouse 0", "2A", "1", true, true, false};
    EXPECT_EQ(r.toText(), "mother-Spouse 0,2A,1,true,true,false");
    EXPECT_EQ(PetitionerRecord::parse(r.toText()), r);
    EXPECT_FALSE(PetitionerRecord::parse("father,C,0,true").has_value());
}

TEST(Petitioners, BornInWedlock)
{
    FixedClock clock(kNow);
    const Pairs base{{"DOB", QDate(2000, 5, 5)},
                     {"ParentsMarried", "1"},
                     {"ParentsMarriageFromDate", QDate(1999, 1, 1)},
                     {"ParentsMarriageStatus", "0"}};
    struct W {
        const char* name;
        Pairs extra;
        bool expected;
    };
    const std::vector<W> rows = {
        {"married before, still married", {}, true},
        {"married on the day of birth", {{"ParentsMarriageFromDate", QDate(2000, 5, 5)}}, true},
        {"married the day after", {{"ParentsMarriageFromDate", QDate(2000, 5, 6)}}, false},
        {"divorced on the day of birth", {{"ParentsMarriageStatus", "1"}, {"ParentsMarriageTodate", QDate(2000, 5, 5)}}, true},
        {"divorced the day before", {{"ParentsMarriageStatus", "1"}, {"ParentsMarriageTodate", QDate(2000, 5, 4)}}, false},
        {"divorced, no end date", {{"ParentsMarriageStatus", "1"}}, true},
        {"no status", {{"ParentsMarriageStatus", kRemove}}, false},
        {"never married", {{"ParentsMarried", "0"}}, false},
        {"no wedding date", {{"ParentsMarriageFromDate", kRemove}}, false},
    };
    for (const W& w : rows) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(bornInWedlock(make(base, w.extra)), w.expected);
    }
}

TEST(Petitioners, AffidavitCodeIsTheSameInEveryRecord)
{
    FixedClock clock(kNow);
    const Pairs child{{"DOB", QDate(2009, 6, 1)}, {"mother-DovavezurovStatus", "USC"}, {"mother-DOB", QDate(1980, 1, 1)},
                      {"mother-domicile", "0"}, {"Custody", "1"}};
    struct A {
        const char* name;
        Pairs extra;
        const char* code;
    };
    const std::vector<A> rows = {
        {"17, citizen mother with custody", {}, "1"},
        {"18th birthday today", {{"DOB", QDate(2008, 12, 17)}}, "0"},
        {"18th birthday today, forty quarters", {{"DOB", QDate(2008, 12, 17)}, {"fourtycredits", "1"}}, "2"},
        {"citizen mother with custody beats forty quarters", {{"fourtycredits", "1"}}, "1"},
        {"father's custody needs legitimation before 16",
         {{"mother-DovavezurovStatus", "LPR"}, {"father-DovavezurovStatus", "USC"}, {"Custody", "0"}, {"Legitimated", "3"}},
         "0"},
        {"father legitimated before 16",
         {{"mother-DovavezurovStatus", "LPR"}, {"father-DovavezurovStatus", "USC"}, {"Custody", "0"}, {"Legitimated", "2"}},
         "1"},
        {"married minor", {{"Spouse 0-unique", "s"}, {"Spouse 0-MarriageStatus", "0"}, {"fourtycredits", "1"}}, "2"},
        {"no custody", {{"Custody", "3"}}, "0"},
    };
    for (const A& a : rows) {
        SCOPED_TRACE(a.name);
        const Dictionary d = make(child, a.extra);
        EXPECT_EQ(affidavitCode(d), a.code);
        for (const QString& rec : ListOfPetitioners(d))
            EXPECT_EQ(rec.section(',', 2, 2), a.code) << rec.toStdString();
    }
    EXPECT_TRUE(ListOfPetitioners(Dictionary()).isEmpty());
    EXPECT_EQ(affidavitCode(Dictionary()), "0");
}

TEST(Petitioners, Parents)
{
    FixedClock clock(kNow);
    const QString f = "father,C,0,true,false,false", m = "mother,C,0,true,false,false";
    const Pairs outOfWedlock{{"ParentsMarried", "0"}};
    auto withLeg = [&](const char* leg) { return Pairs{{"ParentsMarried", "0"}, {"Legitimated", leg}}; };
    runRows(kFamily, {
        {"both citizens, born in wedlock", {}, {f, m}},
        {"never married, not legitimated", withLeg("0"), {m}},
        {"legitimated after 18", withLeg("4"), {m}},
        {"bona fide relationship: father for the attorney", withLeg("1"), {"father,C,0,true,false,true", m}},
        {"legitimated before 16", withLeg("2"), {f, m}},
        {"legitimated 16 to 18", withLeg("3"), {f, m}},
        {"born in wedlock, stale legitimation answer", {{"Legitimated", "1"}}, {f, m}},
        {"adoptive father", {{"father-adoptive", "1"}}, {"father,C,0,true,false,true", m}},
        {"adoptive mother", {{"mother-adoptive", "1"}}, {f, "mother,C,0,true,false,true"}},
        {"deceased father", {{"father-Deceased", "1"}}, {m}},
        {"mother without a date of birth", {{"mother-DOB", kRemove}}, {f}},
        {"father under 18", {{"father-DOB", QDate(2009, 1, 1)}}, {m}},
        {"father a national", {{"father-DovavezurovStatus", "USN"}}, {m}},
        {"mother's status unanswered", {{"mother-DovavezurovStatus", kRemove}}, {f}},
        {"father not domiciled", {{"father-domicile", "4"}}, {"father,C,0,false,false,false", m}},
        {"mother's domicile unanswered", {{"mother-domicile", kRemove}}, {f, "mother,C,0,false,false,false"}},
        {"married beneficiary of 30: citizen gives 3rd, resident nothing",
         {{"DOB", QDate(1996, 1, 1)},
          {"father-DovavezurovStatus", "LPR"},
          {"Spouse 0-unique", "x"},
          {"Spouse 0-MarriageStatus", "0"}},
         {"mother,3rd,0,true,false,false"}},
        {"unmarried beneficiary of 25: 1st and 2B",
         {{"DOB", QDate(2001, 1, 1)}, {"father-DovavezurovStatus", "LPR"}},
         {"father,2B,0,true,false,false", "mother,1st,0,true,false,false"}},
    });
}

TEST(Petitioners, EarlierPetitionBefore21AndTheAgeBoundary)
{
    // Beneficiary born 2001-01-01: 21st birthday 2022-01-01.
    FixedClock clock(kNow);
    Pairs fam = kFamily;
    fam.push_back({"DOB", QDate(2001, 1, 1)});
    fam.push_back({"mother-DovavezurovStatus", "NIV"});
    fam.push_back({"father-EverFiledPetition", "1"});
    runRows(fam, {
        {"pending, filed at 19", {{"father-DatePetFiled", QDate(2020, 3, 1)}}, {"father,C,0,true,true,false"}},
        {"filed on the 21st birthday itself", {{"father-DatePetFiled", QDate(2022, 1, 1)}}, {"father,C,0,true,true,false"}},
        {"filed the day after", {{"father-DatePetFiled", QDate(2022, 1, 2)}}, {"father,1st,0,true,false,false"}},
        {"approved, not pending", {{"father-DatePetFiled", QDate(2020, 3, 1)}, {"father-EverFiledPetition", "2"}},
         {"father,1st,0,true,false,false"}},
        {"no date recorded", {}, {"father,1st,0,true,false,false"}},
        {"resident father, pending at 19",
         {{"father-DatePetFiled", QDate(2020, 3, 1)}, {"father-DovavezurovStatus", "LPR"}},
         {"father,2A,0,true,true,false"}},
    });

    // Under 21 ends 21 years of 31556926 seconds after midnight of the birth:
    // with five 29 Februaries in between, at 02:04:06 on the 21st birthday.
    Pairs young = kFamily;
    young.push_back({"DOB", QDate(2005, 12, 18)});
    young.push_back({"mother-DovavezurovStatus", "NIV"});
    {
        FixedClock before(at(2026, 12, 18, 2, 4, 5));
        EXPECT_EQ(ListOfPetitioners(make(young)), QStringList{"father,C,0,true,false,false"});
    }
    {
        FixedClock after(at(2026, 12, 18, 2, 4, 6));
        EXPECT_EQ(ListOfPetitioners(make(young)), QStringList{"father,1st,0,true,false,false"});
    }
}

TEST(Petitioners, StepFathersAndStepMothers)
{
    FixedClock clock(kNow);
    // Beneficiary of 12 (born 2014-05-05), parents not citizens.
    const Pairs base{{"DOB", QDate(2014, 5, 5)},
                     {"ParentsMarried", "1"},
                     {"ParentsMarriageFromDate", QDate(2010, 1, 1)},
                     {"ParentsMarriageStatus", "1"},
                     {"ParentsMarriageTodate", QDate(2016, 1, 1)},
                     {"mother-Spouse 0-Unique", "see elsewhere"},
                     {"mother-Spouse 1-Unique", "h1"},
                     {"mother-Spouse 1-MarriageFromDate", QDate(2017, 2, 2)},
                     {"mother-Spouse 1-MarriageStatus", "0"},
                     {"mother-Spouse 1-DOB", QDate(1980, 1, 1)},
                     {"mother-Spouse 1-DovavezurovStatus", "USC"},
                     {"mother-Spouse 1-domicile", "0"}};
    const QString sf = "mother-Spouse 1,C,0,true,false,false";
    runRows(base, {
        {"citizen step-father still married", {}, {sf}},
        {"divorced after the birth, step relationship kept",
         {{"mother-Spouse 1-MarriageStatus", "1"},
          {"mother-Spouse 1-MarriageToDate", QDate(2020, 1, 1)},
          {"mother-Spouse 1-StepRelationship", "1"}},
         {"mother-Spouse 1,C,0,true,false,true"}},
        {"divorced, no step relationship",
         {{"mother-Spouse 1-MarriageStatus", "1"}, {"mother-Spouse 1-MarriageToDate", QDate(2020, 1, 1)}},
         {}},
        {"marriage ended before the birth",
         {{"mother-Spouse 1-MarriageFromDate", QDate(2005, 1, 1)},
          {"mother-Spouse 1-MarriageStatus", "1"},
          {"mother-Spouse 1-MarriageToDate", QDate(2008, 1, 1)},
          {"mother-Spouse 1-StepRelationship", "1"}},
         {}},
        {"no status and no end date, step relationship kept",
         {{"mother-Spouse 1-MarriageStatus", kRemove}, {"mother-Spouse 1-StepRelationship", "1"}},
         {"mother-Spouse 1,C,0,true,false,true"}},
        {"deceased step-father", {{"mother-Spouse 1-Deceased", "1"}}, {}},
        {"no date of birth", {{"mother-Spouse 1-DOB", kRemove}}, {}},
        {"no wedding date", {{"mother-Spouse 1-MarriageFromDate", kRemove}}, {}},
        {"resident step-father", {{"mother-Spouse 1-DovavezurovStatus", "LPR"}}, {"mother-Spouse 1,2A,0,true,false,false"}},
        {"a gap ends the walk", {{"mother-Spouse 0-Unique", kRemove}}, {}},
        {"two husbands, entry order",
         {{"mother-Spouse 2-Unique", "h2"},
          {"mother-Spouse 2-MarriageFromDate", QDate(2018, 1, 1)},
          {"mother-Spouse 2-MarriageStatus", "0"},
          {"mother-Spouse 2-DOB", QDate(1970, 1, 1)},
          {"mother-Spouse 2-DovavezurovStatus", "LPR"}},
         {sf, "mother-Spouse 2,2A,0,false,false,false"}},
    });

    // Married on the 18th birthday itself counts; the day after does not.
    const Pairs adult{{"DOB", QDate(1990, 3, 10)},
                      {"mother-Spouse 0-Unique", "h"},
                      {"mother-Spouse 0-MarriageStatus", "0"},
                      {"mother-Spouse 0-DOB", QDate(1960, 1, 1)},
                      {"mother-Spouse 0-DovavezurovStatus", "USC"}};
    runRows(adult, {
        {"on the 18th birthday", {{"mother-Spouse 0-MarriageFromDate", QDate(2008, 3, 10)}},
         {"mother-Spouse 0,1st,0,false,false,false"}},
        {"the day after", {{"mother-Spouse 0-MarriageFromDate", QDate(2008, 3, 11)}}, {}},
    });

    // Step-mothers: the legitimation answer sets only the third flag.
    const Pairs wives{{"DOB", QDate(2014, 5, 5)},
                      {"ParentsMarried", "1"},
                      {"ParentsMarriageFromDate", QDate(2010, 1, 1)},
                      {"ParentsMarriageStatus", "0"},
                      {"father-Spouse 0-Unique", "see elsewhere"},
                      {"father-Spouse 1-Unique", "w1"},
                      {"father-Spouse 1-MarriageFromDate", QDate(2012, 2, 2)},
                      {"father-Spouse 1-MarriageStatus", "0"},
                      {"father-Spouse 1-DOB", QDate(1982, 1, 1)},
                      {"father-Spouse 1-DovavezurovStatus", "USC"},
                      {"father-Spouse 1-domicile", "0"}};
    const QString sm = "father-Spouse 1,C,0,true,false,false", smAttorney = "father-Spouse 1,C,0,true,false,true";
    runRows(wives, {
        {"born in wedlock", {}, {sm}},
        {"out of wedlock, legitimated", {{"ParentsMarried", "0"}, {"Legitimated", "1"}}, {sm}},
        {"out of wedlock, legitimated 16 to 18", {{"ParentsMarried", "0"}, {"Legitimated", "3"}}, {sm}},
        {"out of wedlock, not legitimated", {{"ParentsMarried", "0"}, {"Legitimated", "4"}}, {smAttorney}},
        {"out of wedlock, no answer", {{"ParentsMarried", "0"}}, {smAttorney}},
        {"divorced, step relationship kept",
         {{"father-Spouse 1-MarriageStatus", "1"},
          {"father-Spouse 1-MarriageToDate", QDate(2014, 5, 5)},
          {"father-Spouse 1-StepRelationship", "1"}},
         {smAttorney}},
        {"married to a beneficiary of 30: 3rd",
         {{"DOB", QDate(1996, 1, 1)},
          {"ParentsMarriageFromDate", QDate(1990, 1, 1)},
          {"father-Spouse 1-MarriageFromDate", QDate(2000, 1, 1)},
          {"Spouse 0-unique", "x"},
          {"Spouse 0-MarriageStatus", "0"}},
         {"father-Spouse 1,3rd,0,true,false,false"}},
    });
}

TEST(Petitioners, Spouse)
{
    FixedClock clock(kNow);
    const Pairs base{{"DOB", QDate(1990, 1, 1)},
                     {"Spouse 0-unique", "a"},
                     {"Spouse 0-MarriageStatus", "1"},
                     {"Spouse 0-DovavezurovStatus", "USC"},
                     {"Spouse 0-DOB", QDate(1985, 1, 1)},
                     {"Spouse 1-unique", "b"},
                     {"Spouse 1-MarriageStatus", "0"},
                     {"Spouse 1-DOB", QDate(1991, 1, 1)},
                     {"Spouse 1-DovavezurovStatus", "USC"},
                     {"Spouse 1-domicile", "0"}};
    runRows(base, {
        {"present citizen spouse, the divorced one never", {}, {"Spouse 1,C,0,true,false,false"}},
        {"resident spouse, not domiciled", {{"Spouse 1-DovavezurovStatus", "LPR"}, {"Spouse 1-domicile", "4"}},
         {"Spouse 1,2A,0,false,false,false"}},
        {"national spouse", {{"Spouse 1-DovavezurovStatus", "USN"}}, {}},
        {"no date of birth", {{"Spouse 1-DOB", kRemove}}, {}},
        {"a date of birth as text", {{"Spouse 1-DOB", "01/01/1991"}}, {}},
        {"spouse under 18", {{"Spouse 1-DOB", QDate(2010, 1, 1)}}, {}},
        {"only an engagement", {{"Spouse 1-isafiance", "1"}}, {}},
        {"a deceased spouse cannot petition", {{"Spouse 1-Deceased", "1"}}, {}},
        {"gap before the present marriage", {{"Spouse 0-unique", kRemove}}, {}},
    });
}

TEST(Petitioners, Children)
{
    FixedClock clock(kNow);
    const Pairs base{{"DOB", QDate(1960, 1, 1)},
                     {"Gender", "M"},
                     {"Spouse 0-unique", "wife0"},
                     {"Spouse 0-MarriageFromDate", QDate(1985, 6, 1)},
                     {"Spouse 0-MarriageStatus", "0"},
                     {"Child 0-Unique", "c0"},
                     {"Child 0-DovavezurovStatus", "USC"},
                     {"Child 0-DOB", QDate(1990, 2, 2)},
                     {"Child 0-TypeOfChild", "0"},
                     {"Child 0-ChildOtherParent", "WIFE0"},
                     {"Child 0-domicile", "0"}};
    const QString ok = "Child 0,C,0,true,false,false", attorney = "Child 0,C,0,true,false,true";
    const Pairs beforeMarriage{{"Child 0-DOB", QDate(1984, 2, 2)}};
    auto plus = [](Pairs a, const Pairs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    runRows(base, {
        {"father's child born in the marriage", {}, {ok}},
        {"born on the wedding day", {{"Child 0-DOB", QDate(1985, 6, 1)}}, {ok}},
        {"born on the day of the divorce",
         {{"Spouse 0-MarriageStatus", "1"}, {"Spouse 0-MarriageToDate", QDate(1990, 2, 2)}}, {ok}},
        {"born before the marriage, not legitimated", beforeMarriage, {}},
        {"born before, bona fide relationship", plus(beforeMarriage, {{"Child 0-Legitimated", "1"}}), {attorney}},
        {"born before, legitimated before 16", plus(beforeMarriage, {{"Child 0-Legitimated", "2"}}), {ok}},
        {"other parent not among the spouses", {{"Child 0-ChildOtherParent", "Other"}, {"Child 0-Legitimated", "3"}}, {ok}},
        {"mother's child always counts", {{"Gender", "F"}, {"Child 0-ChildOtherParent", "Other"}}, {ok}},
        {"beneficiary's gender unanswered", {{"Gender", kRemove}}, {}},
        {"adopted child", {{"Child 0-TypeOfChild", "3"}, {"Child 0-ChildOtherParent", "Other"}}, {attorney}},
        {"kind of child unanswered", {{"Child 0-TypeOfChild", kRemove}}, {}},
        {"child of 20", {{"Child 0-DOB", QDate(2006, 1, 1)}}, {}},
        {"resident child", {{"Child 0-DovavezurovStatus", "LPR"}}, {}},
        {"deceased child", {{"Child 0-ChildStatus", "3"}}, {}},
        {"child living elsewhere", {{"Child 0-ChildStatus", "1"}}, {ok}},
        {"not domiciled", {{"Child 0-domicile", "4"}}, {"Child 0,C,0,false,false,false"}},
        {"stepchild, married when the child was 10", {{"Child 0-TypeOfChild", "1"}, {"Spouse 0-MarriageFromDate", QDate(2000, 2, 2)}},
         {ok}},
        {"stepchild, married on the 18th birthday", {{"Child 0-TypeOfChild", "1"}, {"Spouse 0-MarriageFromDate", QDate(2008, 2, 2)}},
         {ok}},
        {"stepchild, married the day after it", {{"Child 0-TypeOfChild", "1"}, {"Spouse 0-MarriageFromDate", QDate(2008, 2, 3)}},
         {}},
        {"stepchild, marriage ended before the birth",
         {{"Child 0-TypeOfChild", "1"},
          {"Spouse 0-MarriageFromDate", QDate(1980, 1, 1)},
          {"Spouse 0-MarriageStatus", "1"},
          {"Spouse 0-MarriageToDate", QDate(1985, 1, 1)}},
         {}},
        {"a gap ends the walk",
         {{"Child 2-Unique", "c2"}, {"Child 2-DovavezurovStatus", "USC"}, {"Child 2-DOB", QDate(1990, 1, 1)},
          {"Child 2-TypeOfChild", "3"}},
         {ok}},
    });
}

TEST(Petitioners, Siblings)
{
    FixedClock clock(kNow);
    const Pairs base{{"DOB", QDate(1980, 1, 1)},
                     {"ParentsMarried", "1"},
                     {"ParentsMarriageFromDate", QDate(1975, 1, 1)},
                     {"ParentsMarriageStatus", "0"},
                     {"mother-adoptive", "0"},
                     {"father-adoptive", "0"},
                     {"Sibling 0-Unique", "s0"},
                     {"Sibling 0-DovavezurovStatus", "USC"},
                     {"Sibling 0-DOB", QDate(1986, 1, 1)},
                     {"Sibling 0-SiblingMother", "Mother"},
                     {"Sibling 0-SiblingFather", "Father"},
                     {"Sibling 0-domicile", "0"},
                     {"Sibling 0-LPRThroughAdoption", "0"}};
    const QString ok = "Sibling 0,4th,0,true,false,false", attorney = "Sibling 0,4th,0,true,false,true";
    // A paternal half-sibling, mother the father's wife in entry 1 (married 1990 to 2000).
    const Pairs half{{"Sibling 0-SiblingMother", "w1"},
                     {"father-Spouse 0-Unique", "see elsewhere"},
                     {"father-Spouse 1-Unique", "w1"},
                     {"father-Spouse 1-MarriageFromDate", QDate(1990, 1, 1)},
                     {"father-Spouse 1-MarriageStatus", "1"},
                     {"father-Spouse 1-MarriageTodate", QDate(2000, 1, 1)},
                     {"Sibling 0-DOB", QDate(1995, 1, 1)}};
    auto plus = [](Pairs a, const Pairs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Pairs bornAfter{{"Sibling 0-DOB", QDate(2001, 1, 1)}};
    runRows(base, {
        {"full sibling", {}, {ok}},
        {"adopted by the mother", {{"mother-adoptive", "1"}}, {attorney}},
        {"not domiciled", {{"Sibling 0-domicile", "4"}}, {"Sibling 0,4th,0,false,false,false"}},
        {"sibling of 20", {{"Sibling 0-DOB", QDate(2006, 6, 1)}}, {}},
        {"resident sibling", {{"Sibling 0-DovavezurovStatus", "LPR"}}, {}},
        {"no date of birth", {{"Sibling 0-DOB", kRemove}}, {}},
        {"a deceased sibling cannot petition", {{"Sibling 0-Deceased", "1"}}, {}},
        {"paternal half-sibling born in the father's marriage", half, {ok}},
        {"born on the wedding day", plus(half, {{"Sibling 0-DOB", QDate(1990, 1, 1)}}), {ok}},
        {"born on the day the marriage ended", plus(half, {{"Sibling 0-DOB", QDate(2000, 1, 1)}}), {ok}},
        {"born after it ended, not legitimated", plus(plus(half, bornAfter), {{"Sibling 0-Legitimated", "4"}}), {}},
        {"born after it ended, legitimated", plus(plus(half, bornAfter), {{"Sibling 0-Legitimated", "1"}}), {ok}},
        {"father adopted the beneficiary", plus(half, {{"father-adoptive", "1"}}), {attorney}},
        {"half-sibling's mother Other, legitimated", {{"Sibling 0-SiblingMother", "Other"}, {"Sibling 0-Legitimated", "2"}}, {ok}},
        {"half-sibling's mother Other, not legitimated", {{"Sibling 0-SiblingMother", "Other"}}, {}},
        {"a gap in the father's list", plus(half, {{"father-Spouse 1-Unique", kRemove}, {"father-Spouse 2-Unique", "w1"}}), {}},
        {"beneficiary not the father's child: attorney",
         plus(half, {{"ParentsMarried", "0"}, {"Legitimated", "0"}}), {attorney}},
        {"both parents Other", {{"Sibling 0-SiblingMother", "Other"}, {"Sibling 0-SiblingFather", "Other"}}, {}},
        {"both parents unanswered", {{"Sibling 0-SiblingMother", kRemove}, {"Sibling 0-SiblingFather", kRemove}}, {attorney}},
    });
}

TEST(Petitioners, StepOrder)
{
    FixedClock clock(kNow);
    Pairs all = kFamily;
    const Pairs more{{"Spouse 0-unique", "sp"}, {"Spouse 0-MarriageStatus", "0"}, {"Spouse 0-DOB", QDate(2000, 1, 1)},
                     {"Spouse 0-DovavezurovStatus", "USC"}, {"Gender", "F"}, {"Child 0-Unique", "c"},
                     {"Child 0-DovavezurovStatus", "USC"}, {"Child 0-DOB", QDate(2000, 1, 1)},
                     {"Child 0-TypeOfChild", "0"}, {"Sibling 0-Unique", "s"}, {"Sibling 0-DovavezurovStatus", "USC"},
                     {"Sibling 0-DOB", QDate(1990, 1, 1)}, {"Sibling 0-SiblingMother", "Mother"}};
    all.insert(all.end(), more.begin(), more.end());
    all.push_back({"DOB", QDate(1970, 1, 1)});
    all.push_back({"ParentsMarriageFromDate", QDate(1965, 1, 1)});
    const QStringList list = ListOfPetitioners(make(all));
    QStringList fields;
    for (const QString& r : list)
        fields << r.section(',', 0, 1);
    EXPECT_EQ(fields, (QStringList{"father,3rd", "mother,3rd", "Spouse 0,C", "Child 0,C", "Sibling 0,4th"}));
}
