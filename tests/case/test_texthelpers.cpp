#include "case/prefs.h"
#include "case/qtprint.h"
#include "case/texthelpers.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Kestmar;

TEST(CustomTitleCase, Cases)
{
    Kestmar::kprefs().Remove("DontAutoCap");
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {" ", ""},
        {"main street", "Main Street"},
        {"123 main st nw", "123 main st nw"},       // begins with a digit: as typed
        {"McDONALD road", "McDONALD road"},         // begins with a capital: as typed
        {"bob lee", "BOB LEE"},                      // short words in capitals, kept on purpose
        {"apt 4b  elm   AVENUE", "APT 4B  ELM   Avenue"}, // runs of blanks survive
        {" leading blank", " leading blank"},
        {"élise müller-lüdenscheidt", "Élise Müller-lüdenscheidt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CustomTitleCase(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

    Kestmar::kprefs().SetValue("DontAutoCap", "1");
    EXPECT_EQ(CustomTitleCase("main street"), "main street");
    EXPECT_EQ(CustomTitleCase(" "), " ");
    Kestmar::kprefs().SetValue("DontAutoCap", "0");
    EXPECT_EQ(CustomTitleCase("main street"), "Main Street");
    Kestmar::kprefs().Remove("DontAutoCap");
}

TEST(BreakPhone, Cases)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"(555) 123-4567", "555,123,4567"},
        {"1-555-123-4567", "555,123,4567"},
        {"+1 (555) 123 4567", "555,123,4567"},
        {"2-555-123-4567", "255,512,34567"},
        {"12345", "1,2,345"},
        {"12", ",,12"},
        {"", ",,"},
        {"call me", ",,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakPhone(c.in), c.out) << c.in;
}

TEST(IsInArray, BothModes)
{
    const QStringList forms{"I130,,2", "I485,,1", "I864EZ", "I864A"};
    EXPECT_EQ(IsInArray(forms, "I485", true), QVariant(QString("I485,,1")));
    EXPECT_EQ(IsInArray(forms, "i864", true), QVariant(QString("I864EZ")));
    EXPECT_EQ(IsInArray(forms, "", true), QVariant(QString("I130,,2")));
    EXPECT_EQ(IsInArray(forms, "I130,,2,x", true), QVariant(QString("0")));
    EXPECT_EQ(IsInArray({}, "I485", true), QVariant(QString("0")));

    EXPECT_EQ(IsInArray(forms, "i864a", false), QVariant(3));
    EXPECT_EQ(IsInArray(forms, "I864", false), QVariant(-1));
    EXPECT_EQ(IsInArray({}, "", false), QVariant(-1));
    EXPECT_EQ(IsInArray(forms, "I864", false).toString(), "-1");
}

TEST(IsInArray, RunsNoEvents)
{
    // A looker that let the event loop run would fire this timer.
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QString::number(i);
    EXPECT_EQ(IsInArray(many, "999", false), QVariant(999));
    EXPECT_EQ(IsInArray(many, "x", true), QVariant(QString("0")));
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(RemoveDub, SortsAndDropsRepeatsWithoutRegardToCase)
{
    QStringList list{"apple", "Banana", "Apple", "cherry", "banana", "APPLE", "apple"};
    QStringList& same = removedub(list);
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, (QStringList{"apple", "banana", "cherry"}));

    QStringList one{"b"};
    EXPECT_EQ(removedub(one), QStringList{"b"});
    QStringList none;
    EXPECT_TRUE(removedub(none).isEmpty());
    QStringList two{"b", "a"};
    EXPECT_EQ(removedub(two), (QStringList{"a", "b"}));
}
