#include "app/menubar.h"
#include "case/casefile.h"
#include "window/specialeditfield.h"
#include "windowtest.h"

#include <QAction>
#include <QLabel>
#include <QFile>
#include <QTemporaryDir>

using testsupport::record;

namespace {

QStringList familyRows(const Dictionary&)
{
    return {"Personal Info,Father,Spouse", "Intro,Intro_father,SpouseInfo_Spouse 0",
            ";Father's Parents,Father's Residence;", ";ParentInfo_father,ResidenceInfo_father;"};
}

void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SavingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        WindowServices::containerListItems = familyRows;
        ASSERT_TRUE(dir.isValid());
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SavingTest, SavedCaseReopensWithItsAnswersAndPageListState)
{
    Main* w = open();
    w->setListIndex(1);
    auto* page = new ContainerControl(QSize(400, 300));
    ControlTables::build(page, {{"FirstName", "SpecialEditField", 10, 10, 200, 22}});
    page->EmbedWithin(w, 287, 102);
    auto* field = page->findChild<SpecialEditField*>("FirstName");
    field->setFocus();
    QTest::keyClicks(field, "omar");
    w->setListIndex(4);
    w->setExpanded(1, false); // the father's folder closed
    nextSavePath = path("Omar.7zi");

    w->_FileSave_Action(); // the answer still being edited is stored first
    EXPECT_EQ(proposedNames, QStringList{"Dovavezurov File.7zi"});
    EXPECT_EQ(w->Document, path("Omar.7zi"));
    EXPECT_EQ(w->windowTitle(), "Omar");
    EXPECT_EQ(recent, QStringList{path("Omar.7zi")});
    EXPECT_FALSE(w->TextHasChanged);
    EXPECT_EQ(w->immigrationinfo.Value("TheState").text(), "SpouseInfo_Spouse 0,Intro_father");
    w->close();
    processDeletes();
    EXPECT_FALSE(window);
    EXPECT_TRUE(messages.shown.isEmpty()); // saved: closed without a question

    std::optional<Dictionary> read = Kestmar::readfile(path("Omar.7zi"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Value("father-FirstName").text(), "Omar");
    Main* again = open(std::move(read), path("Omar.7zi"));
    EXPECT_EQ(again->ListCount(), 3);
    EXPECT_FALSE(again->Expanded(1));
    EXPECT_EQ(again->ListIndex(), 2);
    EXPECT_EQ(again->aboutwho, "Spouse 0");
    EXPECT_EQ(again->windowTitle(), "Omar");

    // Save on a window that has a file: no dialog, no new recent-files entry.
    again->immigrationinfo.SetValue("x", "1");
    again->TextHasChanged = true;
    again->_FileSave_Action();
    EXPECT_EQ(proposedNames.size(), 1);
    EXPECT_EQ(recent.size(), 1);
    EXPECT_FALSE(again->TextHasChanged);
    EXPECT_EQ(Kestmar::readfile(path("Omar.7zi"))->Value("x").text(), "1");
}

TEST_F(SavingTest, ProposedNamesAreBuiltFromTheApplicantsNames)
{
    struct Case {
        Dictionary info;
        const char* save;
        const char* saveAs;
    };
    const Case cases[] = {
        {record({{"firstname", "Ana"}, {"lastname", "Lee"}}), "Dovavezurov File for Ana Lee.7zi",
         "Copy of Dovavezurov File for Ana Lee.7zi"},
        {record({{"lastname", "Lee"}}), "Dovavezurov File.7zi", "Copy of Dovavezurov File.7zi"},
        {record({{"FirstName", "Ana"}}), "Dovavezurov File for Ana.7zi", "Copy of Dovavezurov File for Ana.7zi"},
        {record({{"firstname", "../A/B"}, {"lastname", "C:\\D*?\"<>|"}}),
         "Dovavezurov File for ..-A-B C--D------.7zi", "Copy of Dovavezurov File for ..-A-B C--D------.7zi"},
    };
    for (const Case& c : cases) {
        proposedNames.clear();
        Main* w = open(c.info);
        w->TextHasChanged = true;
        nextSavePath.clear(); // the dialog is cancelled
        w->_FileSave_Action();
        w->_FileSaveAs_Action();
        EXPECT_EQ(proposedNames, (QStringList{c.save, c.saveAs}));
        // A cancelled dialog changes nothing.
        EXPECT_TRUE(w->TextHasChanged);
        EXPECT_TRUE(w->Document.isEmpty());
        EXPECT_FALSE(w->immigrationinfo.HasKey("TheState"));
        EXPECT_EQ(w->windowTitle(), "Untitled");
        w->TextHasChanged = false;
        delete w;
    }
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(SavingTest, FailedSaveChangesNothingAndSaysSo)
{
    Main* w = open(record({{"firstname", "Ana"}}));
    w->TextHasChanged = true;
    nextSavePath = path("missing folder/Ana.7zi");
    w->_FileSave_Action();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, "There was an error while trying to save the file.");
    EXPECT_EQ(messages.shown[0].actionButton, "OK");
    EXPECT_TRUE(messages.shown[0].cancelButton.isEmpty());
    EXPECT_TRUE(w->Document.isEmpty());
    EXPECT_EQ(w->windowTitle(), "Untitled");
    EXPECT_TRUE(recent.isEmpty());
    EXPECT_FALSE(w->immigrationinfo.HasKey("TheState"));
    EXPECT_TRUE(w->TextHasChanged);

    // A window with a file keeps it, and the old file stays whole.
    nextSavePath = path("Ana.7zi");
    w->_FileSave_Action();
    const QByteArray saved = [&] {
        QFile f(path("Ana.7zi"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    w->TextHasChanged = true;
    nextSavePath = path("missing folder/Copy.7zi");
    w->_FileSaveAs_Action();
    EXPECT_EQ(w->Document, path("Ana.7zi"));
    EXPECT_TRUE(w->TextHasChanged);
    QFile f(path("Ana.7zi"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), saved);
}

TEST_F(SavingTest, ClosePromptAnswers)
{
    // Cancel: the window stays open and changed.
    Main* w = open();
    w->TextHasChanged = true;
    messages.answer = Kestmar::MsgButton::Cancel;
    EXPECT_FALSE(w->close());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, "Do you want to save changes to this document before closing?");
    EXPECT_EQ(messages.shown[0].explanation, "If you don't save, your changes will be lost. ");
    EXPECT_EQ(messages.shown[0].alternateButton, "Don't Save");
    EXPECT_EQ(messages.shown[0].icon, Kestmar::MsgIcon::Caution);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->TextHasChanged);

    // Save, the dialog cancelled: asked again; then Don't Save closes without writing.
    int asked = 0;
    messages.answerWith = [&](const Kestmar::MessageInfo&) {
        return ++asked == 1 ? Kestmar::MsgButton::Action : Kestmar::MsgButton::Alternate;
    };
    nextSavePath.clear();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(asked, 2);
    processDeletes();
    EXPECT_FALSE(window);

    // Save with a file: written, and closed without a second question.
    messages.answerWith = nullptr;
    messages.answer = Kestmar::MsgButton::Action;
    messages.shown.clear();
    w = open(std::nullopt, path("Case.7zi"));
    w->immigrationinfo.SetValue("FirstName", "Ana");
    w->TextHasChanged = true;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(Kestmar::readfile(path("Case.7zi"))->Value("FirstName").text(), "Ana");
    processDeletes();

    // Unchanged: closes without a question.
    messages.shown.clear();
    w = open();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SavingTest, ClosingStoresTheAnswerBeingEditedFirst)
{
    Main* w = open();
    auto* page = new ContainerControl(QSize(400, 300));
    ControlTables::build(page, {{"FirstName", "SpecialEditField", 10, 10, 200, 22}});
    page->EmbedWithin(w, 287, 102);
    auto* field = page->findChild<SpecialEditField*>("FirstName");
    field->setFocus();
    QTest::keyClicks(field, "ana");
    messages.answer = Kestmar::MsgButton::Cancel;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(w->immigrationinfo.Value("FirstName").text(), "ANA");
}

TEST_F(SavingTest, RevertReopensTheSavedFile)
{
    Main* w = open();
    w->TextHasChanged = true;
    w->_FileReverttoSaved_Action(); // no file: nothing at all
    EXPECT_TRUE(messages.shown.isEmpty());
    delete w;

    w = open(std::nullopt, path("Case.7zi"));
    w->TextHasChanged = true;
    messages.answer = Kestmar::MsgButton::Cancel;
    w->_FileReverttoSaved_Action();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, "Do you want to revert to the last version saved?");
    EXPECT_EQ(messages.shown[0].actionButton, "Revert");
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(opened.isEmpty());

    messages.answer = Kestmar::MsgButton::Action;
    w->_FileReverttoSaved_Action();
    EXPECT_EQ(messages.shown.size(), 2); // no close prompt
    EXPECT_EQ(opened, QStringList{path("Case.7zi")});
    processDeletes();
    EXPECT_FALSE(window);
}

TEST_F(SavingTest, MenusFollowTheChangedFlagAndTheFile)
{
    KIMenuBar& bar = KIMenuBar::instance();
    auto enabled = [&](const char* name) { return bar.item(name)->isEnabled(); };
    Main* w = open();
    bar.updateEnabling(w);
    EXPECT_FALSE(enabled("FileSave"));
    EXPECT_FALSE(enabled("FileReverttoSaved"));
    EXPECT_TRUE(enabled("FileSaveAs"));
    EXPECT_TRUE(enabled("FileClose"));
    EXPECT_FALSE(enabled("FilePageSetup"));
    w->TextHasChanged = true;
    bar.updateEnabling(w);
    EXPECT_TRUE(enabled("FileSave"));
    EXPECT_FALSE(enabled("FileReverttoSaved"));

    nextSavePath = path("Case.7zi");
    EXPECT_FALSE(bar.dispatch("FileSave", w) && false);
    EXPECT_EQ(w->Document, path("Case.7zi"));
    bar.updateEnabling(w);
    EXPECT_FALSE(enabled("FileSave"));
    EXPECT_FALSE(enabled("FileReverttoSaved"));
    w->TextHasChanged = true;
    bar.updateEnabling(w);
    EXPECT_TRUE(enabled("FileSave"));
    EXPECT_TRUE(enabled("FileReverttoSaved"));
    EXPECT_FALSE(enabled("FilePageSetup"));

    EXPECT_FALSE(w->menuHandler("FilePrint"));
    bar.dispatch("FileClose", w); // the close prompt (Don't Save) closes it
    processDeletes();
    EXPECT_FALSE(window);
}

TEST_F(SavingTest, SendFeedbackOffersTheSavedCaseFile)
{
    QStringList texts;
    WindowServices::openFeedback = [&](const QString& text) { texts << text; };
    Main* w = open();
    EXPECT_FALSE(w->_HelpFeedback_Action()); // never saved: no copy
    EXPECT_TRUE(texts.isEmpty());

    QFile file(path("Ana Lee.7ZI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("saved bytes");
    file.close();
    w->Document = path("Ana Lee.7ZI");
    w->_HelpFeedback_Action();
    EXPECT_EQ(texts, QStringList{"Ana Lee\rsaved bytes"});

    QFile::remove(path("Ana Lee.7ZI"));
    w->_HelpFeedback_Action();
    EXPECT_EQ(texts.size(), 1);
}

TEST_F(WindowTest, NewCaseTypedWalkedSavedAndReopened)
{
    QTemporaryDir dir;
    Main* w = open();
    ASSERT_EQ(w->CCShown->pageClass(), "Intro");
    auto* first = w->CCShown->findChild<SpecialEditField*>("FirstName");
    ASSERT_NE(first, nullptr);
    first->setFocus();
    QTest::keyClicks(first, "maria");
    const int rows = w->ListCount();
    QTest::mouseClick(w->gonext, Qt::LeftButton); // the answer is stored as the page changes
    EXPECT_EQ(w->ListIndex(), 1);
    EXPECT_EQ(w->immigrationinfo.Value("FirstName").text(), "Maria");
    EXPECT_TRUE(w->TextHasChanged);

    nextSavePath = dir.filePath("Maria.7zi");
    KIMenuBar::instance().dispatch("FileSave", w);
    EXPECT_EQ(proposedNames, QStringList{"Dovavezurov File for Maria.7zi"});
    EXPECT_FALSE(w->TextHasChanged);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages.shown.isEmpty());

    Main* again = open(Kestmar::readfile(dir.filePath("Maria.7zi")), dir.filePath("Maria.7zi"));
    EXPECT_EQ(again->ListCount(), rows);
    EXPECT_EQ(again->ListIndex(), 1);
    again->setListIndex(0);
    EXPECT_EQ(again->CCShown->findChild<SpecialEditField*>("FirstName")->text(), "Maria");
    EXPECT_FALSE(again->TextHasChanged);
}

TEST_F(SavingTest, MessagesBeepWithTheCautionIconAndOfferTheirButtons)
{
    Main* w = open(std::nullopt, path("Case.7zi"));
    w->TextHasChanged = true;
    messages.answer = Kestmar::MsgButton::Cancel;
    EXPECT_FALSE(w->close());
    w->_FileReverttoSaved_Action();
    nextSavePath = path("missing folder/Copy.7zi");
    w->_FileSaveAs_Action();
    ASSERT_EQ(messages.shown.size(), 3);
    struct Box {
        const char* message;
        const char* explanation;
        const char* action;
        const char* alternate;
        const char* cancel;
    };
    const Box boxes[] = {
        {"Do you want to save changes to this document before closing?",
         "If you don't save, your changes will be lost. ", "Save", "Don't Save", "Cancel"},
        {"Do you want to revert to the last version saved?", "Any unsaved changes will be lost. ", "Revert", "",
         "Cancel"},
        {"There was an error while trying to save the file.", "", "OK", "", ""},
    };
    for (int i = 0; i < 3; ++i) {
        const Kestmar::MessageInfo& shown = messages.shown[i];
        EXPECT_EQ(shown.message, boxes[i].message);
        EXPECT_EQ(shown.explanation, boxes[i].explanation) << i;
        EXPECT_EQ(shown.actionButton, boxes[i].action) << i;
        EXPECT_EQ(shown.alternateButton, boxes[i].alternate) << i;
        EXPECT_EQ(shown.cancelButton, boxes[i].cancel) << i;
        EXPECT_EQ(shown.icon, Kestmar::MsgIcon::Caution) << i;
        EXPECT_TRUE(shown.beep) << i;
    }
}
