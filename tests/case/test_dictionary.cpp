#include "case/clock.h"
#include "case/dictionary.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

TEST(Dictionary, KeysIgnoreCaseKeepFirstSpellingAndOrder)
{
    Dictionary d;
    d.SetValue("Spouse 0-FirstName", "Ana");
    d.SetValue("DOB", QDate(1990, 2, 3));
    d.SetValue("spouse 0-firstname", "Anna");
    EXPECT_EQ(d.Count(), 2);
    EXPECT_TRUE(d.HasKey("SPOUSE 0-FIRSTNAME"));
    EXPECT_EQ(d.Value("spouse 0-FirstName").text(), "Anna");
    EXPECT_EQ(d.Keys(), (QStringList{"Spouse 0-FirstName", "DOB"}));
    EXPECT_TRUE(d.Value("dob").isDate());
    EXPECT_TRUE(d.Value("missing").isAbsent());
}

TEST(Dictionary, RemoveKeepsOrderOfTheRest)
{
    Dictionary d;
    for (int i = 0; i < 200; ++i)
        d.SetValue(QString("k%1").arg(i), QString::number(i));
    for (int i = 0; i < 200; i += 2)
        d.Remove(QString("K%1").arg(i));
    d.Remove("not there");
    ASSERT_EQ(d.Count(), 100);
    EXPECT_EQ(d.Keys().first(), "k1");
    EXPECT_EQ(d.Keys().last(), "k199");
    EXPECT_EQ(d.Value("k51").text(), "51");
    EXPECT_FALSE(d.HasKey("k50"));
    d.SetValue("k50", "back");
    EXPECT_EQ(d.Keys().last(), "k50");
}

TEST(CaseValue, KindsAndNumbers)
{
    EXPECT_TRUE(CaseValue().isAbsent());
    EXPECT_EQ(CaseValue().text(), "");
    EXPECT_FALSE(CaseValue("2020-01-01 00:00:00").isDate());
    CaseValue d(QDate(2020, 1, 2));
    EXPECT_TRUE(d.isDate());
    EXPECT_EQ(d.text(), "2020-01-02 00:00:00");
    EXPECT_FALSE(d.isNumeric());
    EXPECT_TRUE(CaseValue(" 12.7 ").isNumeric());
    EXPECT_EQ(CaseValue("12.7").toInt(), 12);
    EXPECT_EQ(CaseValue("-3.9").toInt(), -3);
    EXPECT_FALSE(CaseValue("12a").isNumeric());
    EXPECT_TRUE(CaseValue("Present").is("present"));
}

TEST(Clock, FixedClockIsRestored)
{
    {
        Kestmar::FixedClock clock(testsupport::at(2024, 2, 29, 13, 5));
        EXPECT_EQ(Kestmar::now(), testsupport::at(2024, 2, 29, 13, 5));
        EXPECT_EQ(Kestmar::today(), QDate(2024, 2, 29));
    }
    EXPECT_LE(qAbs(Kestmar::now().secsTo(QDateTime::currentDateTime())), 5);
}
