#include "appfixture.h"

#include "app/app.h"
#include "app/appresources.h"
#include "app/helprunner.h"
#include "app/menubar.h"
#include "app/windows.h"
#include "case/casefile.h"
#include "online/feedback.h"
#include "online/lookupwindows.h"
#include "window/main.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QPushButton>
#include <QTextBrowser>

using Kestmar::kprefs;

class AppTest : public ShellTest {
protected:
    QString writeCase(const QString& name, const QString& docType = "US Dovavezurov")
    {
        Dictionary record;
        record.SetValue("DocType", docType);
        record.SetValue("firstname", "Maria");
        EXPECT_EQ(Kestmar::writefile(path(name), record), 0);
        return path(name);
    }
    // Answers the agreement with its own buttons.
    void answerAgreement(bool agree)
    {
        messages.onModal = [this, agree](QDialog& dialog) {
            auto* license = qobject_cast<License*>(&dialog);
            EXPECT_NE(license, nullptr);
            if (!license)
                return int(QDialog::Rejected);
            agreementText = license->text->toPlainText();
            (agree ? license->agree : license->decline)->click();
            return dialog.result();
        };
    }
    QString agreementText;
};

TEST_F(AppTest, FirstStartShowsTheAgreementThenANewCaseWindow)
{
    App app;
    answerAgreement(true);
    ASSERT_TRUE(app.Event_Open());
    EXPECT_EQ(messages.modalCount, 1);
    EXPECT_FALSE(agreementText.isEmpty());
    EXPECT_TRUE(kprefs().Value("showlicense").is("0"));
    EXPECT_TRUE(kprefs().Value("mex_2a_201101").isDate());
    EXPECT_TRUE(QFileInfo::exists(Kestmar::prefsFilePath()));

    app.Event_NewDocument();
    const QList<Main*> windows = windowsOf<Main>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), "Untitled");
    EXPECT_TRUE(windows[0]->Document.isEmpty());
    EXPECT_EQ(windows[0]->immigrationinfo.Keys(),
              QStringList({"shortversion", "DocType", "datecreated", "CreationType"}));
    EXPECT_TRUE(windows[0]->immigrationinfo.Value("shortversion").is(App::ShortVersion()));
    EXPECT_NE(windows[0]->menuBar(), nullptr);

    // The next start asks no more.
    kprefs().Clear();
    ASSERT_TRUE(app.Event_Open());
    EXPECT_EQ(messages.modalCount, 1);
}

TEST_F(AppTest, DecliningTheAgreementEndsTheStartAndAsksAgainNextTime)
{
    App app;
    answerAgreement(false);
    EXPECT_FALSE(app.Event_Open());
    kprefs().Clear();
    EXPECT_FALSE(app.Event_Open());
    EXPECT_EQ(messages.modalCount, 2);
}

TEST_F(AppTest, DamagedPreferencesDoNotBlockTheStart)
{
    QDir().mkpath(prefsDir);
    QFile file(Kestmar::prefsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><casefile><string key=\"showlicense\">0</string>");
    file.close();
    App app;
    EXPECT_TRUE(app.Event_Open());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(AppTest, AgreementAgainForANewerVersion)
{
    App app;
    Kestmar::loadprefs();
    kprefs().SetValue("showlicense", "0");
    kprefs().SetValue("agreedversion", "0.9");
    Kestmar::saveprefs();
    answerAgreement(true);
    ASSERT_TRUE(app.Event_Open());
    EXPECT_EQ(messages.modalCount, 1);
    EXPECT_TRUE(kprefs().Value("agreedversion").is(App::ShortVersion()));
}

TEST_F(AppTest, OpeningCaseFiles)
{
    App app;
    const QString good = writeCase("Maria.7ZI");
    const QString prefsLike = writeCase("prefs.7zi", "US Dovavezurov Prefs");
    Kestmar::addtorecent(path("other.7zi"));

    // Files handed over at start arrive as open-document events.
    QCoreApplication::sendEvent(qApp, new QFileOpenEvent(good));
    QList<Main*> windows = windowsOf<Main>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), "Maria");
    EXPECT_EQ(windows[0]->Document, good);
    EXPECT_TRUE(windows[0]->immigrationinfo.Value("firstname").is("Maria"));
    EXPECT_EQ(Kestmar::RecentFiles::instance().files().first(), good);

    // Already open: that window comes to the front, no second one.
    Kestmar::addtorecent(path("other.7zi"));
    app.OpenDocument(path("sub/../Maria.7ZI"));
    EXPECT_EQ(windowsOf<Main>().size(), 1);
    EXPECT_EQ(Kestmar::RecentFiles::instance().files().first(), good);

    // Not a case file, damaged, or missing: the message, no window.
    QFile damaged(path("damaged.7zi"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a case file");
    damaged.close();
    for (const QString& bad : {prefsLike, path("damaged.7zi"), path("missing.7zi")}) {
        SCOPED_TRACE(bad.toStdString());
        messages.shown.clear();
        app.Event_OpenDocument(bad);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].message, "The file is corrupted or cannot be found and can not be opened.");
        EXPECT_EQ(messages.shown[0].actionButton, "OK");
        EXPECT_TRUE(messages.shown[0].beep);
    }
    EXPECT_EQ(windowsOf<Main>().size(), 1);
}

TEST_F(AppTest, CloseDeletesTemporaryFilesAndSavesPreferences)
{
    App app;
    Kestmar::loadprefs();
    QFile temp(path("KestmarDovavezurovTempFile.pdf"));
    ASSERT_TRUE(temp.open(QIODevice::WriteOnly));
    temp.close();
    Kestmar::TempFiles = {path("KestmarDovavezurovTempFile.pdf"), path("never-made.pdf")};
    Kestmar::addtorecent(path("a.7zi"));
    kprefs().SetValue("recentzipcode", "94110");

    app.Event_Close();
    EXPECT_FALSE(QFileInfo::exists(path("KestmarDovavezurovTempFile.pdf")));
    EXPECT_EQ(Kestmar::TempFiles.size(), 2);
    std::optional<Dictionary> saved = Kestmar::readfile(Kestmar::prefsFilePath());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Value("recentzipcode").is("94110"));
    EXPECT_TRUE(saved->Value("RecentFile 0").is(path("a.7zi")));
}

TEST_F(AppTest, MenuCommandsOpenTheirWindows)
{
    App app;
    app.chooseFileToOpen = [this] { return writeCase("chosen.7zi"); };
    EXPECT_TRUE(KIMenuBar::instance().dispatch("FileOpen", nullptr));
    EXPECT_EQ(windowsOf<Main>().size(), 1);
    EXPECT_TRUE(KIMenuBar::instance().dispatch("FileNewApplication", nullptr));
    EXPECT_EQ(windowsOf<Main>().size(), 2);

    Kestmar::loadprefs();
    EXPECT_TRUE(KIMenuBar::instance().dispatch("EditPreferences", nullptr));
    QList<Preferences*> prefsWindows = windowsOf<Preferences>();
    ASSERT_EQ(prefsWindows.size(), 1);
    prefsWindows[0]->DownloadOrNot->click();
    EXPECT_TRUE(kprefs().Value("DownloadOrNot").is("1"));
    prefsWindows[0]->UpdateNow->click(); // no update address: nothing happens
    EXPECT_TRUE(messages.shown.isEmpty());
    prefsWindows[0]->DontAutoCap->click();
    EXPECT_TRUE(kprefs().Value("DontAutoCap").is("1"));
    prefsWindows[0]->DontAutoCap->click();
    EXPECT_TRUE(kprefs().Value("DontAutoCap").is("0"));
    // Closing the window saves what was set.
    prefsWindows[0]->close();
    const std::optional<Dictionary> saved = Kestmar::readfile(Kestmar::prefsFilePath());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->Value("DownloadOrNot").is("1"));
    EXPECT_TRUE(saved->Value("DontAutoCap").is("0"));

    EXPECT_TRUE(KIMenuBar::instance().dispatch("HelpAbout", nullptr));
    EXPECT_EQ(messages.modalCount, 1);
}

// The lookup and feedback commands show the windows already made (hidden ones
// too) instead of making another; a window is made only when there is none.
TEST_F(AppTest, LookupAndFeedbackCommandsReuseTheirWindows)
{
    App app;
    auto made = [](const QMetaObject& kind) {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (kind.cast(w))
                found.append(w);
        return found;
    };
    const std::pair<const char*, const QMetaObject*> commands[] = {
        {"HelpCheckStatusofpendingcase", &Status::staticMetaObject},
        {"HelpFindCivilSurgeon", &CivilSurgeon::staticMetaObject},
    };
    for (const auto& [item, kind] : commands) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(KIMenuBar::instance().dispatch(item, nullptr));
        ASSERT_EQ(made(*kind).size(), 1);
        QWidget* window = made(*kind).first();
        EXPECT_TRUE(window->isVisible());
        window->hide();
        EXPECT_TRUE(KIMenuBar::instance().dispatch(item, nullptr));
        EXPECT_EQ(made(*kind), QList<QWidget*>{window});
        EXPECT_TRUE(window->isVisible());
    }

    EXPECT_TRUE(KIMenuBar::instance().dispatch("HelpFeedback", nullptr));
    ASSERT_EQ(windowsOf<Feedback>().size(), 1);
    EXPECT_TRUE(windowsOf<Feedback>().first()->TheFeedback.isEmpty());
    EXPECT_TRUE(KIMenuBar::instance().dispatch("HelpFeedback", nullptr));
    EXPECT_EQ(windowsOf<Feedback>().size(), 1);
}

TEST_F(AppTest, HelpOpensTheBookAtTheAnchor)
{
    HelpRunner::UnregisterHelpBook();
    HelpRunner::OpenAppleHelp("", "index_intro", true); // not registered: nothing
    EXPECT_EQ(HelpWindow::instance(false), nullptr);
    EXPECT_TRUE(messages.shown.isEmpty());

    HelpRunner::RegisterHelpBook(path("nowhere"));
    HelpRunner::OpenAppleHelp("", "introduction", true);
    ASSERT_EQ(messages.messages(), QStringList{"Unable to locate the help files."});
    EXPECT_TRUE(messages.shown[0].beep);

    App app;
    answerAgreement(true);
    ASSERT_TRUE(app.Event_Open()); // registers the book of the Resources folder
    HelpRunner::OpenAppleHelp("", "index_bmarriageinfo", true);
    ASSERT_NE(HelpWindow::instance(false), nullptr);
    EXPECT_TRUE(HelpWindow::instance()->isVisible());
    EXPECT_EQ(HelpWindow::instance()->browser()->source().fragment(), "index_bmarriageinfo");
    EXPECT_TRUE(HelpWindow::instance()->browser()->toPlainText().contains("marital history"));

    HelpRunner::OpenAppleHelp("", "index_nosuchpage", true);
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_F(AppTest, EveryPageTheToolbarCanAskAboutHasHelp)
{
    HelpRunner::RegisterHelpBook(QDir(Kestmar::appResourcesFolder()).filePath("help"));
    const char* pages[] = {
        "intro", "OtherNamesInfo", "ContactInfo", "ResidenceInfo", "Employmentinfo",
        "AffOfSupportEmployment", "AffOfSupportFinances", "AffOfSupportHousehold", "USCitizenship",
        "LPRStatus", "FiledI130", "OldI130", "ParentInfo", "ParentCitizenship", "PresenceInUS",
        "StepParentInfo", "SpouseInfo", "ChildInfo", "SiblingInfo", "JointSponsor", "JointSponsorInfo",
        "BDovavezurovStatus", "BCitizenshipCheck", "BListOfArrests", "BImpactOfCrimes", "BAffiliations",
        "BDisabilities", "BParents", "BMarriageInfo", "BMarriageProof", "BChildrenInfo", "BSiblingInfo",
        "BNonResidentInfo", "BPresenceInUS", "BLangAndMil", "BI94Info", "BVisaInfo", "BI485Info",
        "BI485QA", "BI485QB", "BDS230QA", "BI751Info", "BN400CrimRecordsSearch",
        "BN400CountriesVisitedInfo", "BN400QA", "BN400QC", "BN400QD", "BN400QE", "BN400Special",
        "BUSPassport", "Forms", "Advice", "Family"};
    EXPECT_FALSE(HelpRunner::findAnchor("introduction").isEmpty());
    for (const char* page : pages) {
        const QString anchor = "index_" + QString::fromLatin1(page).toLower();
        EXPECT_FALSE(HelpRunner::findAnchor(anchor).isEmpty()) << page;
    }
}
