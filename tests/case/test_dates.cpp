#include "case/clock.h"
#include "case/dates.h"
#include "case/qtprint.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;

TEST(Age, WholeYearsAroundBirthdays)
{
    struct Case {
        QDateTime now;
        QDate born;
        double expected;
    };
    const Case cases[] = {
        {at(2026, 12, 17), QDate(2005, 12, 17), 21},   // birthday today
        {at(2026, 12, 16, 23, 59), QDate(2005, 12, 17), 20},
        {at(2026, 11, 30), QDate(2005, 12, 1), 20},     // earlier month
        {at(2027, 1, 1), QDate(2005, 12, 31), 21},      // later month
        {at(2021, 2, 28), QDate(2000, 2, 29), 20},      // 29 February: not yet on the 28th
        {at(2021, 3, 1), QDate(2000, 2, 29), 21},
        {at(2024, 2, 29), QDate(2000, 2, 29), 24},
        {at(2026, 12, 17), QDate(2030, 1, 1), 0},       // never below 0
    };
    for (const Case& c : cases) {
        FixedClock clock(c.now);
        EXPECT_EQ(age(CaseValue(c.born), true), c.expected) << c.now.toString().toStdString();
    }
}

TEST(Age, FractionalYearsOf365Point2422Days)
{
    const QDateTime now = at(2026, 12, 17, 9, 30);
    FixedClock clock(now);
    EXPECT_DOUBLE_EQ(age(CaseValue(now.addSecs(-31556926)), false), 1.0);
    EXPECT_DOUBLE_EQ(age(CaseValue(now.addSecs(31556926 / 2)), false), -0.5);
    // Callers rely on this year length: a 21st birthday at midnight is just under 21.
    FixedClock birthday(at(2025, 3, 1));
    const double a = age(CaseValue(QDate(2004, 3, 1)), false);
    EXPECT_LT(a, 21.0);
    EXPECT_GT(a, 20.999);
    EXPECT_EQ(age(CaseValue(QDate(2004, 3, 1)), true), 21);
}

TEST(Age, NonDatesGiveZero)
{
    FixedClock clock(at(2026, 12, 17));
    for (const CaseValue& v : {CaseValue(), CaseValue(""), CaseValue("Present"), CaseValue("2001-01-01 00:00:00"),
                               CaseValue("12")}) {
        EXPECT_EQ(age(v, false), 0);
        EXPECT_EQ(age(v, true), 0);
    }
}

TEST(TextFromDate, DatesTextsAndAbsent)
{
    EXPECT_EQ(textfromdate(CaseValue(QDate(2009, 7, 4))), "07/04/2009");
    EXPECT_EQ(textfromdate(CaseValue(at(2012, 7, 4, 23, 59, 59))), "07/04/2012");
    EXPECT_EQ(textfromdate(CaseValue(QDate(2000, 2, 29))), "02/29/2000");
    EXPECT_EQ(textfromdate(CaseValue("Present")), "Present");
    EXPECT_EQ(textfromdate(CaseValue("D/S")), "D/S");
    EXPECT_EQ(textfromdate(CaseValue()), "");
}

TEST(NumberToDate, CalendarDaysFrom1910)
{
    EXPECT_EQ(NumberToDate(36900), at(2011, 1, 11));
    EXPECT_EQ(NumberToDate(0), at(1910, 1, 1));
    EXPECT_EQ(NumberToDate(36900.5), at(2011, 1, 11, 12));
    EXPECT_EQ(NumberToDate(-1), at(1909, 12, 31));
}

TEST(NumberToDate, SummerTimeDoesNotMoveTheDay)
{
    // In a zone with summer time, adding 86400-second days from a winter
    // midnight lands at 23:00 or 01:00 in summer; calendar days do not.
    qputenv("TZ", "America/New_York");
    tzset();
    const QDateTime winterMidnight(QDate(1910, 1, 1), QTime(0, 0));
    ASSERT_NE(winterMidnight.addSecs(qint64(36990) * 86400).time(), QTime(0, 0)) << "zone not in effect";
    for (double n : {36900.0, 36990.0, 37100.0, 42000.0}) {
        const QDateTime d = NumberToDate(n);
        EXPECT_EQ(d.time(), QTime(0, 0)) << n;
        EXPECT_EQ(d.date(), QDate(1910, 1, 1).addDays(qint64(n)));
    }
    qunsetenv("TZ");
    tzset();
}
