#include "case/groups.h"
#include "case/qtprint.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::record;

TEST(MakeFieldList, GathersFieldNamesUnderAPrefix)
{
    const Dictionary info = record({{"Spouse 0-FirstName", "Sam"},
                                    {"spouse 1-firstname", "Al"},
                                    {"Spouse 1-Spouse 1-Unique", "x"},
                                    {"Spouse 0-Previous Address 0-city", "Rome"},
                                    {"Spouses", "2"},
                                    {"father-Spouse 1-Spouse 0-FirstName", "Ion"},
                                    {"FirstName", "Ana"}});
    QStringList names{"DOB", "firstname"};
    QStringList& same = MakeFieldList(info, "Spouse ", names);
    EXPECT_EQ(&same, &names);
    EXPECT_EQ(names, (QStringList{"DOB", "firstname", "Spouse 1-Unique", "Previous Address 0-city"}));

    QStringList step;
    EXPECT_EQ(MakeFieldList(info, "father-Spouse ", step), QStringList{"Spouse 0-FirstName"});
    QStringList nested;
    EXPECT_EQ(MakeFieldList(info, "father-Spouse 1-Spouse ", nested), QStringList{"FirstName"});

    // A record given in place of the case record.
    const Dictionary other = record({{"Child 0-DOB", QDate(2001, 1, 1)}, {"Child 0-Unique", "c"}});
    QStringList children{"DOB"};
    EXPECT_EQ(MakeFieldList(info, "child ", children, &other), (QStringList{"DOB", "Unique"}));
}

namespace {

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

} // namespace

TEST(SortItems, TripsNewestFirstStepsOverGapsAndLeavesUnlistedKeys)
{
    Dictionary info = record({
        {"Trip 0-fromdate", day(2010, 3, 1)},  {"Trip 0-countrylist", "MEX"}, {"Trip 0-I131orN470", "3"},
        {"Trip 0-note", "unlisted"},
        {"Trip 2-fromdate", day(2012, 7, 9)},  {"Trip 2-countrylist", "CAN"}, {"Trip 2-todate", day(2012, 7, 20)},
        {"Trip 3-countrylist", "FRAN"}, // no dates: last
        {"Trip 4-fromdate", day(2011, 1, 5)},  {"Trip 4-countrylist", "ITLY"},
        {"Trip 8-fromdate", day(2015, 1, 1)},  {"Trip 8-countrylist", "GER"}, // behind three missing numbers
    });
    SortItems(info, "Trip ", {"fromdate", "todate", "countrylist", "I131orN470"}, 2);

    const struct {
        int n;
        const char* country;
        QDateTime from;
    } expected[] = {{0, "CAN", day(2012, 7, 9)}, {1, "ITLY", day(2011, 1, 5)}, {2, "MEX", day(2010, 3, 1)},
                    {3, "FRAN", {}}};
    for (const auto& e : expected) {
        const QString p = QString("Trip %1-").arg(e.n);
        EXPECT_EQ(info.Value(p + "countrylist").text(), e.country) << e.n;
        EXPECT_EQ(info.Value(p + "fromdate").date(), e.from) << e.n;
        EXPECT_EQ(info.HasKey(p + "fromdate"), e.from.isValid()) << e.n;
    }
    EXPECT_TRUE(info.Value("Trip 0-todate").isDate());
    EXPECT_EQ(info.Value("Trip 2-I131orN470").text(), "3");
    EXPECT_FALSE(info.HasKey("Trip 4-countrylist"));
    EXPECT_EQ(info.Value("Trip 8-countrylist").text(), "GER");
    EXPECT_EQ(info.Value("Trip 0-note").text(), "unlisted"); // not listed: stays under its number
}

TEST(SortItems, ValuesWithCarriageReturnsOrDateFormsKeepTheirFieldsAndKinds)
{
    Dictionary info = record({
        {"Arrest Incident 0-Date", day(2001, 1, 1)},
        {"Arrest Incident 0-Place", "Line one\rLine two\r2020-01-01 00:00:00"},
        {"Arrest Incident 0-Outcome", "Fined"},
        {"Arrest Incident 1-Date", day(2003, 1, 1)},
        {"Arrest Incident 1-Place", "2019-05-05 10:00:00"},
        {"Arrest Incident 1-Outcome", ""},
    });
    SortItems(info, "Arrest Incident ", {"Date", "Place", "Outcome"}, 0);

    EXPECT_EQ(info.Value("Arrest Incident 0-Date"), CaseValue(day(2003, 1, 1)));
    EXPECT_EQ(info.Value("Arrest Incident 0-Place"), CaseValue("2019-05-05 10:00:00")); // stays a text
    EXPECT_FALSE(info.HasKey("Arrest Incident 0-Outcome"));                         // empty: dropped
    EXPECT_EQ(info.Value("Arrest Incident 1-Place"), CaseValue("Line one\rLine two\r2020-01-01 00:00:00"));
    EXPECT_EQ(info.Value("Arrest Incident 1-Outcome"), CaseValue("Fined"));
    EXPECT_EQ(info.Count(), 5);
}

TEST(SortItems, EmptySortFieldGoesLastAndStays)
{
    Dictionary info = record({{"Petition 0-Name", ""}, {"Petition 0-Kind", "I130"},
                              {"Petition 1-Name", "bob"}, {"Petition 2-Name", "Carl"},
                              {"Petition 3-Name", "alice"}});
    SortItems(info, "Petition ", {"Name", "Kind"}, 0);
    EXPECT_EQ(info.Value("Petition 0-Name").text(), "Carl"); // without regard to case
    EXPECT_EQ(info.Value("Petition 1-Name").text(), "bob");
    EXPECT_EQ(info.Value("Petition 2-Name").text(), "alice");
    EXPECT_EQ(info.Value("Petition 3-Name"), CaseValue(""));
    EXPECT_EQ(info.Value("Petition 3-Kind").text(), "I130");
}

TEST(SortItems, SeeElsewhereEntriesSortByThePersonButStoreOnlyTheirOwnKeys)
{
    Dictionary info = record({
        {"mother-FirstName", "Maria"},
        {"ParentsMarriageFromDate", day(1985, 6, 1)},
        {"father-Spouse 0-Unique", "id-vera"},
        {"father-Spouse 0-FirstName", "Vera"},
        {"father-Spouse 0-MarriageFromDate", day(1975, 1, 1)},
        {"father-Spouse 1-Unique", "see elsewhere"},
        {"father-Spouse 2-Unique", "id-zoe"},
        {"father-Spouse 2-FirstName", "Zoe"},
        {"father-Spouse 2-MarriageFromDate", day(1999, 1, 1)},
    });
    SortItems(info, "father-Spouse ", {"MarriageFromDate", "FirstName", "Unique"}, 100);

    EXPECT_EQ(info.Value("father-Spouse 0-Unique").text(), "id-zoe");
    EXPECT_EQ(info.Value("father-Spouse 1-Unique").text(), "see elsewhere"); // 1985, the mother
    EXPECT_FALSE(info.HasKey("father-Spouse 1-FirstName"));                    // no stale copy of her name
    EXPECT_FALSE(info.HasKey("father-Spouse 1-MarriageFromDate"));
    EXPECT_EQ(info.Value("father-Spouse 2-FirstName").text(), "Vera");

    // With a listed presence field, such an entry also keeps only what it holds.
    Dictionary other = record({{"x-Spouse 0-Unique", "see elsewhere"}, {"x-Spouse 1-Unique", "id"},
                               {"x-Spouse 1-FirstName", "Al"}});
    SortItems(other, "x-Spouse ", {"FirstName", "Unique"}, 1);
    EXPECT_EQ(other.Value("x-Spouse 0-FirstName").text(), "Al");
    EXPECT_EQ(other.Value("x-Spouse 1-Unique").text(), "see elsewhere");
    EXPECT_EQ(other.Count(), 3);
}

TEST(SortItems, NothingToSortAndBadIndex)
{
    const Dictionary before = record({{"Trip 5-countrylist", "MEX"}, {"x", "y"}});
    Dictionary info = before;
    SortItems(info, "Trip ", {"fromdate", "countrylist"}, 1);
    SortItems(info, "Trip ", {"fromdate", "countrylist"}, 7);
    SortItems(info, "Trip ", {}, 0);
    EXPECT_EQ(info, before);
}

TEST(SortItemsV, ChildrenYoungestFirstWithUpToFourGaps)
{
    Dictionary r = record({
        {"Child 0-Unique", "a"}, {"Child 0-DOB", day(2001, 4, 4)}, {"Child 0-FirstName", "Ann"},
        {"Child 0-MiddleName", ""},
        {"Child 2-Unique", "b"}, {"Child 2-DOB", day(2005, 4, 4)}, {"Child 2-FirstName", "Bo"},
        {"Child 2-Previous Address 0-city", "Oslo"},
        {"Child 6-Unique", "c"}, {"Child 6-FirstName", "Cy"}, // no birth date: last
        {"Child 7-Unique", "d"}, {"Child 7-DOB", day(2003, 4, 4)}, {"Child 7-LastName", "2003-04-04 00:00:00"},
        {"Child 13-Unique", "e"}, // behind five missing numbers: untouched
        {"FirstName", "Ana"},
    });
    QStringList names{"DOB", "LastName", "FirstName", "MiddleName"};
    MakeFieldList(r, "Child ", names, &r);
    Dictionary& same = SortItemsV(r, "Child ", names, 100);
    EXPECT_EQ(&same, &r);

    const char* order[] = {"b", "d", "a", "c"};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(r.Value(QString("Child %1-Unique").arg(j)).text(), order[j]) << j;
    EXPECT_EQ(r.Value("Child 0-Previous Address 0-city").text(), "Oslo");
    EXPECT_EQ(r.Value("Child 1-LastName"), CaseValue("2003-04-04 00:00:00")); // a text stays a text
    EXPECT_TRUE(r.Value("Child 1-DOB").isDate());
    EXPECT_FALSE(r.HasKey("Child 2-MiddleName"));
    EXPECT_FALSE(r.HasKey("Child 3-DOB"));
    EXPECT_EQ(r.Value("Child 13-Unique").text(), "e");
    EXPECT_FALSE(r.HasKey("Child 4-Unique"));
}

TEST(SortItemsV, SameBirthDateByNamesDescending)
{
    Dictionary r = record({
        {"Child 0-Unique", "1"}, {"Child 0-DOB", day(2001, 1, 1)}, {"Child 0-LastName", "adams"},
        {"Child 1-Unique", "2"}, {"Child 1-DOB", day(2001, 1, 1)}, {"Child 1-LastName", "Baker"},
        {"Child 2-Unique", "3"}, {"Child 2-DOB", day(2001, 1, 1)}, {"Child 2-LastName", "Baker"},
        {"Child 2-FirstName", "Zed"},
    });
    SortItemsV(r, "Child ", {"DOB", "LastName", "FirstName", "MiddleName", "Unique"}, 100);
    EXPECT_EQ(r.Value("Child 0-Unique").text(), "3");
    EXPECT_EQ(r.Value("Child 1-Unique").text(), "2");
    EXPECT_EQ(r.Value("Child 2-Unique").text(), "1");
}
