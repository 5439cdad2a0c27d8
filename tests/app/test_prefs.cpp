#include "appfixture.h"

#include "case/casefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using Kestmar::kprefs;

class PrefsTest : public ShellTest {};

TEST_F(PrefsTest, MissingFileIsCreatedFromDefaultsAndRoundTrips)
{
    EXPECT_EQ(Kestmar::loadprefs(), 0);
    ASSERT_TRUE(QFileInfo::exists(Kestmar::prefsFilePath()));
    EXPECT_TRUE(Kestmar::prefsFilePath().endsWith(QStringLiteral("/Kestmar Dovavezurov Preferences.7zi")));
    EXPECT_TRUE(kprefs().Value("DocType").is("US Dovavezurov Prefs"));
    EXPECT_TRUE(kprefs().Value("showlicense").is("1"));

    kprefs().SetValue("showlicense", "0");
    kprefs().SetValue("recentzipcode", "10001");
    kprefs().SetValue("datelastupdatecheck", QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    Kestmar::saveprefs();
    kprefs().Clear();

    EXPECT_EQ(Kestmar::loadprefs(), 0);
    EXPECT_TRUE(kprefs().Value("showlicense").is("0"));
    EXPECT_TRUE(kprefs().Value("RecentZipCode").is("10001"));
    EXPECT_EQ(kprefs().Value("datelastupdatecheck").date(), QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrefsTest, DamagedFileKeepsWhatWasReadAndFillsInDefaults)
{
    Kestmar::loadprefs();
    kprefs().SetValue("showlicense", "0");
    kprefs().SetValue("recentappnumber", "EAC1234567890");
    Kestmar::saveprefs();

    // A changed value breaks the digest: kerror 3, entries still read.
    QFile file(Kestmar::prefsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    ASSERT_TRUE(bytes.contains("EAC1234567890"));
    bytes.replace("EAC1234567890", "EAC0000000000");
    bytes.replace("<string key=\"showlicense\">0</string>", "");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    kprefs().Clear();
    EXPECT_EQ(Kestmar::loadprefs(), 3);
    EXPECT_TRUE(kprefs().Value("recentappnumber").is("EAC0000000000"));
    EXPECT_TRUE(kprefs().Value("showlicense").is("1")); // missing, so its default

    // The next save writes a sound file again.
    Kestmar::saveprefs();
    kprefs().Clear();
    EXPECT_EQ(Kestmar::loadprefs(), 0);
    EXPECT_TRUE(kprefs().Value("recentappnumber").is("EAC0000000000"));
}

TEST_F(PrefsTest, UnreadableFileGivesDefaults)
{
    QDir().mkpath(prefsDir);
    QFile file(Kestmar::prefsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("");
    file.close();

    EXPECT_EQ(Kestmar::loadprefs(), 2);
    EXPECT_TRUE(kprefs().Value("DocType").is("US Dovavezurov Prefs"));
    EXPECT_TRUE(kprefs().Value("showlicense").is("1"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrefsTest, SaveFailureShowsMessageAndMissingFolderWritesNothing)
{
    // A folder where the file should be makes the write fail.
    QDir().mkpath(Kestmar::prefsFilePath());
    kprefs().SetValue("DocType", "US Dovavezurov Prefs");
    Kestmar::saveprefs();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, "Preferences could not be saved due to an error.");
    EXPECT_EQ(messages.shown[0].icon, Kestmar::MsgIcon::Caution);

    Kestmar::setPrefsFolder(path("absent"));
    Kestmar::saveprefs();
    EXPECT_FALSE(QFileInfo::exists(path("absent")));
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(PrefsTest, VisaBulletinDefaults)
{
    Kestmar::mergeVisaBulletinDefaults();
    const struct {
        const char* key;
        QDate date;
    } rows[] = {
        {"all_1st_201101", {2005, 1, 1}},   {"ALL_2B_201101", {2003, 4, 15}},
        {"domr_2b_201101", {2002, 3, 1}},   {"mex_1st_201101", {1993, 1, 8}},
        {"mex_4th_201101", {1995, 12, 22}}, {"phil_4th_201101", {1988, 1, 1}},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(kprefs().Value(row.key).isDate()) << row.key;
        EXPECT_EQ(kprefs().Value(row.key).date().date(), row.date) << row.key;
    }
    EXPECT_EQ(kprefs().Count(), 15);
}
