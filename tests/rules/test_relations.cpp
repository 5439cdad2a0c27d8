// Marital status, spouse lists, year arithmetic and other names.
#include "case/clock.h"
#include "rules/relations.h"
#include "support/testsupport.h"
#include "printers.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;
using testsupport::record;

namespace {

const QDateTime kNow = at(2026, 12, 17, 10, 30, 15);

// One marital-history entry: status, and optionally fiance flag and dates.
struct Entry {
    QString status;
    bool fiance = false;
    CaseValue from = {};
    CaseValue to = {};
    bool present = true; // false leaves out "-unique" (a gap)
};

Dictionary history(const QString& prefix, const QVector<Entry>& entries)
{
    Dictionary d;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const QString p = prefix + QStringLiteral("Spouse %1-").arg(i);
        if (e.present)
            d.SetValue(p + "unique", QString::number(100 + i));
        d.SetValue(p + "isafiance", e.fiance ? "1" : "0");
        if (!e.status.isNull())
            d.SetValue(p + "MarriageStatus", e.status);
        if (!e.from.isAbsent())
            d.SetValue(p + "MarriageFromDate", e.from);
        if (!e.to.isAbsent())
            d.SetValue(p + "MarriageToDate", e.to);
    }
    return d;
}

struct MaritalCase {
    const char* name;
    QVector<Entry> entries;
    CaseValue date;
    QString letter;
    QVector<int> list;
};

} // namespace

TEST(MaritalStatus, WalkWithoutAndWithDate)
{
    FixedClock clock(kNow);
    const CaseValue d2010 = QDate(2010, 6, 1);
    const std::vector<MaritalCase> cases = {
        {"no entries", {}, {}, "S", {}},
        {"one current", {{"0"}}, {}, "M", {0}},
        {"divorced then current", {{"1"}, {"0"}}, {}, "M", {0, 1}},
        {"two current: the later one is the spouse", {{"0"}, {"0"}}, {}, "M", {1}},
        {"current then divorced", {{"0"}, {"1"}}, {}, "M", {1, 0}},
        {"only a fiance", {{"0", true}}, {}, "S", {}},
        {"fiance skipped, walk goes on", {{"0", true}, {"3"}}, {}, "W", {1}},
        {"no status counts for nothing", {{""}}, {}, "S", {}},
        {"letter from the lowest ended entry", {{"1"}, {"3"}}, {}, "D", {0, 1}},
        {"annulled", {{"2"}}, {}, "A", {0}},
        {"other end", {{"4"}}, {}, "O", {0}},
        {"gap ends the walk", {{"0"}, {"1", false, {}, {}, false}, {"1"}}, {}, "M", {0}},
        {"a text date counts as none", {{"0", false, QDate(2020, 1, 1)}}, CaseValue("Present"), "M", {0}},
        // With a date: begun after it is left out; ended after it is in force.
        {"begun after the date", {{"0", false, QDate(2015, 1, 1)}}, d2010, "S", {}},
        {"ended after the date is in force", {{"1", false, QDate(2000, 1, 1), QDate(2012, 1, 1)}}, d2010, "M", {0}},
        {"ended before the date", {{"1", false, QDate(2000, 1, 1), QDate(2005, 1, 1)}}, d2010, "D", {0}},
        {"ended on the date itself", {{"3", false, QDate(2000, 1, 1), d2010}}, d2010, "W", {0}},
        {"begun on the date itself", {{"0", false, d2010}}, d2010, "M", {0}},
        {"no start date stands for now", {{"0"}}, d2010, "S", {}},
        {"no status, no end date, dated: in force", {{"", false, QDate(2000, 1, 1)}}, d2010, "M", {0}},
        {"ended, then in force at the date",
         {{"1", false, QDate(1990, 1, 1), QDate(1995, 1, 1)}, {"0", false, QDate(2001, 1, 1)}},
         d2010,
         "M",
         {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& prefix : {QString(), QStringLiteral("father-")}) {
            const Dictionary info = history(prefix, c.entries);
            const QString asked = prefix.isEmpty() ? prefix : QStringLiteral("father"); // hyphen added
            EXPECT_EQ(MaritalStatus(info, asked, c.date), c.letter);
            EXPECT_EQ(SpouseList(info, asked, c.date), c.list);
            EXPECT_EQ(MaritalStatus(info, prefix, c.date), c.letter);
        }
    }
}

TEST(MaritalStatus, KeysIgnoreCaseAndMarriedMeansListEndsWithCurrent)
{
    FixedClock clock(kNow);
    const Dictionary info = record({{"Spouse 0-Unique", "a"},
                                    {"Spouse 0-IsAFiance", "0"},
                                    {"Spouse 0-marriagestatus", "1"},
                                    {"SPOUSE 1-UNIQUE", "b"},
                                    {"spouse 1-MarriageStatus", "0"}});
    EXPECT_EQ(MaritalStatus(info, ""), "M");
    EXPECT_EQ(SpouseList(info, ""), (QVector<int>{0, 1}));
    EXPECT_EQ(MaritalStatus(info, "mother"), "S"); // another person's history is empty
}

TEST(MaritalStatus, TheWalkNeverRunsTheEventLoop)
{
    FixedClock clock(kNow);
    QVector<Entry> entries(200, Entry{"1"});
    entries.append(Entry{"0"});
    const Dictionary info = history("", entries);
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    EXPECT_EQ(MaritalStatus(info, ""), "M");
    EXPECT_EQ(SpouseList(info, "").size(), 201);
    EXPECT_EQ(MaritalStatus(info, "", QDate(2026, 1, 1)), "S"); // undated marriages begin "now"
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents(); // the pending event does run once the loop is given the chance
    EXPECT_TRUE(ran);
}

TEST(AddXYears, BirthdaysCarryThePresentTimeOfDay)
{
    FixedClock clock(kNow);
    struct Row {
        CaseValue value;
        int n;
        QDateTime expected;
    };
    const QTime t = kNow.time();
    const std::vector<Row> rows = {
        {QDate(2000, 2, 29), 4, QDateTime(QDate(2004, 3, 1), t)}, // a leap year still gives 1 March
        {QDate(2000, 2, 29), 1, QDateTime(QDate(2001, 3, 1), t)},
        {QDate(2000, 2, 29), 0, QDateTime(QDate(2000, 2, 28), t)},
        {QDate(2000, 2, 29), -4, QDateTime(QDate(1996, 2, 28), t)},
        {QDate(2008, 12, 17), 18, QDateTime(QDate(2026, 12, 17), t)},
        {QDate(1990, 1, 31), 21, QDateTime(QDate(2011, 1, 31), t)},
        {QDateTime(QDate(1990, 5, 6), QTime(23, 59)), 1, QDateTime(QDate(1991, 5, 6), t)},
        {CaseValue("01/02/2000"), 18, kNow}, // text is not a date
        {CaseValue(), 18, kNow},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value.text().toStdString());
        EXPECT_EQ(AddXYears(r.value, r.n), r.expected);
    }
    // A date entered at midnight on the 18th birthday lies before the computed birthday;
    // the day after lies after it.
    const QDateTime birthday18 = AddXYears(QDate(2008, 12, 17), 18);
    EXPECT_LT(QDateTime(QDate(2026, 12, 17), QTime(0, 0)), birthday18);
    EXPECT_GT(QDateTime(QDate(2026, 12, 18), QTime(0, 0)), birthday18);
}

TEST(AddAndSortOtherNames, CollectsSortsAndKeepsAllThreeKeys)
{
    const Dictionary info = record({{"Spouse 0-HasOtherNames", "1"},
                                    {"Spouse 0-Other Names Used 0-lastname", "smith"},
                                    {"Spouse 0-Other Names Used 0-firstname", "Ann"},
                                    {"Spouse 0-Other Names Used 1-lastname", "Brown"},
                                    {"Spouse 0-Other Names Used 1-middlename", "B"},
                                    {"Spouse 0-Other Names Used 3-lastname", "Hidden"}, // after a gap
                                    {"Spouse 0-NoMaidenName", "0"},
                                    {"Spouse 0-MaidenName", "Adams"},
                                    {"Spouse 0-Gender", "F"},
                                    {"Spouse 0-firstname", "Ann"},
                                    {"Spouse 0-middlename", "Marie"}});
    const Dictionary names = AddAndSortOtherNames(info, "Spouse 0");
    const QString p = "Spouse 0-Other Names Used ";
    ASSERT_EQ(names.Count(), 9);
    EXPECT_EQ(names.Value(p + "0-lastname").text(), "Adams");
    EXPECT_EQ(names.Value(p + "0-middlename").text(), "Marie");
    EXPECT_EQ(names.Value(p + "1-lastname").text(), "Brown");
    EXPECT_EQ(names.Value(p + "1-middlename").text(), "B");
    EXPECT_TRUE(names.HasKey(p + "1-firstname"));
    EXPECT_EQ(names.Value(p + "2-lastname").text(), "smith"); // case of letters ignored in sorting
    EXPECT_EQ(names.Value(p + "2-firstname").text(), "Ann");
    EXPECT_TRUE(names.Value(p + "2-middlename").isText());
}

TEST(AddAndSortOtherNames, MaidenNameAloneAndTheConditions)
{
    Dictionary info = record({{"NoMaidenName", "0"}, {"MaidenName", "Lee"}, {"Gender", "F"}, {"firstname", "Jo"}});
    Dictionary names = AddAndSortOtherNames(info, "");
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Value("Other Names Used 0-lastname").text(), "Lee");
    EXPECT_EQ(names.Value("Other Names Used 0-middlename").text(), "");
    EXPECT_EQ(names.Value("Other Names Used 0-firstname").text(), "Jo");

    info.SetValue("Gender", "M");
    EXPECT_TRUE(AddAndSortOtherNames(info, "").isEmpty());
    info.SetValue("Gender", "F");
    info.SetValue("NoMaidenName", "1");
    EXPECT_TRUE(AddAndSortOtherNames(info, "").isEmpty());
    // Recorded names count only with "HasOtherNames" "1".
    info.SetValue("Other Names Used 0-lastname", "X");
    EXPECT_TRUE(AddAndSortOtherNames(info, "").isEmpty());
}
