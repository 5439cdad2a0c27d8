#include "case/prefs.h"
#include "window/captioncontrols.h"
#include "window/specialeditfield.h"
#include "window/specialpopupmenu.h"
#include "windowtest.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

using testsupport::record;

namespace {

// Types into a field the way a user does: focus, keys, leave.
void typeInto(Main* w, SpecialEditField* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
    else
        QTest::keyClick(field, Qt::Key_Delete);
    w->ClearFocus();
}

// Sends one key press per character, any character (QTest's key clicks take ASCII only).
void sendText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

TEST_F(WindowTest, ControlTableBuildsNamedWidgetsAtPagePositions)
{
    open();
    AnswerPage* page = embedAnswers();
    EXPECT_EQ(page->pos(), QPoint(287, 102));
    EXPECT_TRUE(page->isVisible());
    auto* field = control<SpecialEditField>("FirstName");
    EXPECT_EQ(field->geometry(), QRect(10, 60, 200, 22));
    // A control inside a group box keeps its page position.
    auto* radio = control<QRadioButton>("Yes");
    EXPECT_EQ(radio->parentWidget()->objectName(), "StatusBox");
    EXPECT_EQ(radio->mapTo(page, QPoint(0, 0)), QPoint(20, 240));
}

TEST_F(WindowTest, TextFieldStoresUnderItsKeyForThePerson)
{
    open(record({{"Spouse 0-FirstName", "Ana"}, {"DOB", QDate(1980, 1, 2)}}));
    embedAnswers("Spouse 0");
    auto* first = control<SpecialEditField>("FirstName");
    EXPECT_EQ(first->text(), "Ana");
    EXPECT_EQ(control<SpecialEditField>("DOB")->text(), "MM/DD/YYYY"); // no "Spouse 0-DOB"

    QSignalSpy action(first, &SpecialEditField::takeaction);
    window->TextHasChanged = false;
    typeInto(window, first, "maria jose");
    EXPECT_EQ(window->immigrationinfo.Value("Spouse 0-FirstName").text(), "Maria Jose");
    EXPECT_EQ(first->text(), "Maria Jose");
    EXPECT_TRUE(window->TextHasChanged);
    EXPECT_EQ(action.count(), 1);
    EXPECT_FALSE(window->immigrationinfo.HasKey("FirstName"));

    // For the applicant the key is the name alone.
    embedAnswers();
    EXPECT_EQ(control<SpecialEditField>("DOB")->text(), "01/02/1980");
}

TEST_F(WindowTest, TextFieldFiltersCharactersOutsideBlankToZ)
{
    open();
    embedAnswers();
    auto* field = control<SpecialEditField>("FirstName");
    field->setFocus();
    sendText(field, QString::fromUtf8("Jos\xC3\xA9{|}~ Lee"));
    EXPECT_EQ(field->text(), "Jos Lee");
    EXPECT_EQ(field->cursorPosition(), 7);
    field->insert(QString::fromUtf8("\xC5\x81ukasz"));
    EXPECT_EQ(field->text(), "Jos Leeukasz");

    // A stored answer with such characters loses them when the page loads it.
    window->immigrationinfo.SetValue("Email", QString::fromUtf8("ana~b@x.org"));
    embedAnswers();
    EXPECT_EQ(control<SpecialEditField>("Email")->text(), "anab@x.org");
}

TEST_F(WindowTest, TextFieldCapitalisesUnlessAtSignOrSwitchedOff)
{
    open();
    embedAnswers();
    typeInto(window, control<SpecialEditField>("FirstName"), "present");
    EXPECT_EQ(window->immigrationinfo.Value("FirstName").text(), "Present");
    typeInto(window, control<SpecialEditField>("Email"), "ana.lee@example.org");
    EXPECT_EQ(window->immigrationinfo.Value("Email").text(), "ana.lee@example.org");

    Kestmar::kprefs().SetValue("DontAutoCap", "1");
    typeInto(window, control<SpecialEditField>("FirstName"), "maria");
    Kestmar::kprefs().Remove("DontAutoCap");
    EXPECT_EQ(window->immigrationinfo.Value("FirstName").text(), "maria");
}

TEST_F(WindowTest, DateFieldAcceptsRealDatesWithinTheYears)
{
    open(record({{"DOB", QDate(1970, 5, 6)}}));
    embedAnswers();
    auto* dob = control<SpecialEditField>("DOB");
    struct Case {
        const char* typed;
        QDate stored; // invalid: rejected, the earlier answer stays
    };
    const Case cases[] = {
        {"2/29/2000", QDate(2000, 2, 29)}, {"1/1/1850", QDate(1850, 1, 1)},
        {"12/17/2026", QDate(2026, 12, 17)}, {"12/31/2036", QDate(2036, 12, 31)},
        {"1/2/2000x", QDate(2000, 1, 2)},   {"2/29/1900", {}},
        {"12/31/1849", {}},                 {"1/1/2037", {}},
        {"02/03/99", {}},                   {"13/1/2000", {}},
        {"0/10/2000", {}},                  {"4/31/2000", {}},
        {"soon", {}},
    };
    for (const Case& c : cases) {
        window->immigrationinfo.SetValue("DOB", QDate(1970, 5, 6));
        window->TextHasChanged = false;
        typeInto(window, dob, c.typed);
        if (c.stored.isValid()) {
            EXPECT_EQ(window->immigrationinfo.Value("DOB"), CaseValue(c.stored)) << c.typed;
            EXPECT_TRUE(window->TextHasChanged) << c.typed;
            EXPECT_EQ(dob->text(), c.typed); // the field keeps what was typed
        } else {
            EXPECT_EQ(window->immigrationinfo.Value("DOB"), CaseValue(QDate(1970, 5, 6))) << c.typed;
            EXPECT_FALSE(window->TextHasChanged) << c.typed;
            EXPECT_EQ(dob->text(), "MM/DD/YYYY") << c.typed;
        }
    }
    // The stored day shows in full when the page opens again.
    typeInto(window, dob, "1/2/2000");
    embedAnswers();
    EXPECT_EQ(control<SpecialEditField>("DOB")->text(), "01/02/2000");
}

TEST_F(WindowTest, DateFieldWordsHintAndEmptying)
{
    open();
    embedAnswers();
    auto* expiry = control<SpecialEditField>("LPRExpirydate");
    EXPECT_EQ(expiry->text(), "MM/DD/YYYY");
    expiry->setFocus();
    EXPECT_EQ(expiry->text(), ""); // the hint goes with the focus
    window->ClearFocus();
    EXPECT_EQ(expiry->text(), "MM/DD/YYYY");
    EXPECT_FALSE(window->immigrationinfo.HasKey("LPRExpirydate"));
    EXPECT_FALSE(window->TextHasChanged);

    typeInto(window, expiry, "d/s");
    EXPECT_EQ(window->immigrationinfo.Value("LPRExpirydate"), CaseValue("d/s"));
    typeInto(window, expiry, "Present");
    EXPECT_EQ(window->immigrationinfo.Value("LPRExpirydate"), CaseValue("Present"));

    // Emptied on a page of the case window: the key goes, and the case is changed.
    window->TextHasChanged = false;
    typeInto(window, expiry, "");
    EXPECT_FALSE(window->immigrationinfo.HasKey("LPRExpirydate"));
    EXPECT_TRUE(window->TextHasChanged);
    EXPECT_EQ(expiry->text(), "MM/DD/YYYY");
}

TEST_F(WindowTest, DetailDialogFieldsStoreForTheOwnerAndKeepEmptyAnswers)
{
    open(record({{"Spouse 0-DOB", QDate(1990, 3, 4)}}));
    window->aboutwho = "Spouse 0";
    DetailDialog dialog(window);
    ControlTables::build(&dialog, {{"DOB", "SpecialEditField", 10, 10, 120, 22}});
    ControlTables::open(&dialog);
    auto* dob = dialog.findChild<SpecialEditField*>("DOB");
    EXPECT_EQ(dob->text(), "03/04/1990");
    dob->selectAll();
    dob->del();
    window->TextHasChanged = false;
    dob->Event_LostFocus();
    EXPECT_TRUE(window->immigrationinfo.HasKey("Spouse 0-DOB"));
    EXPECT_EQ(window->immigrationinfo.Value("Spouse 0-DOB"), CaseValue(""));
    EXPECT_FALSE(window->TextHasChanged);
}

TEST_F(WindowTest, IgnoredFieldIsNeverStoredButStillActs)
{
    open(record({{"ignoreReason", "old"}}));
    embedAnswers();
    auto* field = control<SpecialEditField>("ignoreReason");
    EXPECT_EQ(field->text(), ""); // never loaded
    QSignalSpy action(field, &SpecialEditField::takeaction);
    typeInto(window, field, "some reason");
    EXPECT_EQ(field->text(), "Some Reason");
    EXPECT_EQ(window->immigrationinfo.Value("ignoreReason").text(), "old");
    EXPECT_EQ(action.count(), 1);
}

TEST_F(WindowTest, UndoStepsBackThroughTypedKeysToTheEmptyText)
{
    open(record({{"FirstName", "Ana"}}));
    embedAnswers();
    auto* field = control<SpecialEditField>("FirstName");
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, "bc");
    EXPECT_EQ(field->text(), "Anabc");
    field->_EditUndo_Action();
    EXPECT_EQ(field->text(), "Anab");
    QKeyEvent undoKey(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, "z");
    QApplication::sendEvent(field, &undoKey); // the shortcut reaches the field's own history
    EXPECT_EQ(field->text(), "Ana");
    field->_EditUndo_Action();
    EXPECT_EQ(field->text(), ""); // the loaded answer is not in the history
    field->_EditUndo_Action();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->undoHistory(), QStringList{QString()});
    // Undo stores nothing until the field is left.
    EXPECT_EQ(window->immigrationinfo.Value("FirstName").text(), "Ana");
    // The Edit menu's Undo goes to the field being edited.
    QTest::keyClicks(field, "x");
    MenuHandler undo = window->menuHandler("EditUndo");
    ASSERT_TRUE(undo);
    EXPECT_TRUE(undo());
    EXPECT_EQ(field->text(), "");
}

TEST_F(WindowTest, ReadOnlyFieldKeepsTextSetByThePageAndStoresItOnLeaving)
{
    open();
    embedAnswers();
    auto* field = control<SpecialEditField>("LPRExpirydate");
    field->setReadOnly(true);
    field->setText("D/S");
    EXPECT_TRUE(field->hasFocus());
    window->ClearFocus();
    EXPECT_EQ(window->immigrationinfo.Value("LPRExpirydate"), CaseValue("D/S"));
}

TEST_F(WindowTest, PopUpStoresCodesAndRowNumbers)
{
    open(record({{"Spouse 0-Gender", "f"}}));
    embedAnswers("Spouse 0");
    auto* gender = control<SpecialPopUpMenu>("Gender");
    EXPECT_EQ(gender->currentIndex(), 1); // stored codes compare without regard to case
    EXPECT_EQ(window->immigrationinfo.Value("Spouse 0-Gender").text(), "f");

    auto* children = control<SpecialPopUpMenu>("HasChildren");
    EXPECT_EQ(children->currentIndex(), -1);
    QSignalSpy action(children, &SpecialPopUpMenu::takeaction);
    window->TextHasChanged = false;
    children->setCurrentIndex(1);
    EXPECT_EQ(window->immigrationinfo.Value("Spouse 0-HasChildren").text(), "1");
    EXPECT_TRUE(window->TextHasChanged);
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.at(0).at(0).toString(), "1");

    QSignalSpy genderAction(gender, &SpecialPopUpMenu::takeaction);
    gender->setCurrentIndex(0);
    EXPECT_EQ(window->immigrationinfo.Value("Spouse 0-Gender").text(), "M");
    EXPECT_EQ(genderAction.at(0).at(0).toString(), "M");
}

TEST_F(WindowTest, PopUpChoosingTheStoredRowWritesNothingButActs)
{
    open(record({{"HasChildren", "1"}}));
    // The page opening with a stored answer raises takeaction once, with the stored answer.
    auto* page = new AnswerPage;
    auto* children = page->findChild<SpecialPopUpMenu*>("HasChildren");
    QSignalSpy opening(children, &SpecialPopUpMenu::takeaction);
    page->EmbedWithin(window, 287, 102);
    window->CCShown = page;
    ASSERT_EQ(opening.count(), 1);
    EXPECT_EQ(opening.at(0).at(0).toString(), "1");
    EXPECT_FALSE(window->TextHasChanged);

    // While the list is rebuilt, changes do nothing at all.
    window->ignorelistchange = true;
    children->setCurrentIndex(0);
    window->ignorelistchange = false;
    EXPECT_EQ(window->immigrationinfo.Value("HasChildren").text(), "1");
    EXPECT_EQ(opening.count(), 1);

    // An ignored pop-up is never loaded or stored; its answer is the row number.
    auto* ignored = control<SpecialPopUpMenu>("IgnoreCountry");
    QSignalSpy ignoredAction(ignored, &SpecialPopUpMenu::takeaction);
    ignored->setCurrentIndex(0);
    EXPECT_FALSE(window->immigrationinfo.HasKey("IgnoreCountry"));
    EXPECT_EQ(ignoredAction.at(0).at(0).toString(), "0");
}

TEST_F(WindowTest, CaptionsNameThePersonOfThePage)
{
    open(record({{"father-FirstName", "Omar"}, {"father-LastName", "Haddad"}}));
    embedAnswers("father");
    auto* question = control<SpecialStaticText>("Question");
    EXPECT_FALSE(question->text().contains("^1^"));
    EXPECT_TRUE(question->text().startsWith("Does ")) << qPrintable(question->text());
    EXPECT_EQ(control<SpecialGroupBox>("StatusBox")->title(), "Forms Needed:");
}

TEST(SpecialEditFieldNames, DateFieldsByName)
{
    for (const char* name : {"DOB", "dob", "todate", "DateOfTrip", "LPRExpirydate", "dateauthorizedtostay"})
        EXPECT_TRUE(SpecialEditField::isDateName(name)) << name;
    for (const char* name : {"DOBCity", "FirstName", "DO B", "Dat"})
        EXPECT_FALSE(SpecialEditField::isDateName(name)) << name;
}

TEST_F(WindowTest, PopUpWithNoRowChosenKeepsTheStoredAnswer)
{
    open(record({{"Gender", "F"}, {"HasChildren", "1"}}));
    embedAnswers();
    // With no row, the answer is the empty text for a code table and "-1" otherwise.
    for (auto [name, none] : {std::pair{"Gender", ""}, std::pair{"HasChildren", "-1"}}) {
        auto* popup = control<SpecialPopUpMenu>(name);
        const CaseValue before = window->immigrationinfo.Value(name);
        QSignalSpy action(popup, &SpecialPopUpMenu::takeaction);
        window->TextHasChanged = false;
        popup->setCurrentIndex(-1);
        EXPECT_EQ(window->immigrationinfo.Value(name), before) << name;
        EXPECT_FALSE(window->TextHasChanged) << name;
        ASSERT_EQ(action.count(), 1) << name;
        EXPECT_EQ(action.at(0).at(0).toString(), QString::fromLatin1(none)) << name;
    }
}

TEST_F(WindowTest, CaptionsAndPopUpRowsNameThePersonOfThePage)
{
    open(record({{"firstname", "ana"}, {"father-firstname", "ion"}}));
    window->aboutwho = "father";
    auto* page = new ContainerControl(QSize(490, 500));
    ControlTables::build(page, {
        {"Served", "SpecialStaticText", 10, 0, 400, 40,
         {.caption = "^1^ served?\nAsk ^7^ about ^5^ wife.", .multiline = true}},
        {"Blank", "SpecialStaticText", 10, 50, 400, 20},
        {"About", "SpecialGroupBox", 5, 80, 470, 100, {.caption = "Personal Info About ^1^"}},
        {"LivesWith", "SpecialPopUpMenu", 10, 200, 300, 24, {.rows = {"^1^ lives with ^3^", "Alone"}}},
    });
    page->EmbedWithin(window, 287, 102);
    window->CCShown = page;
    // A placeholder at the very start gets capital initials; every line is filled.
    EXPECT_EQ(control<SpecialStaticText>("Served")->text(), "Ion served?\nAsk him about his wife.");
    EXPECT_EQ(control<SpecialStaticText>("Blank")->text(), "");
    EXPECT_EQ(control<SpecialGroupBox>("About")->title(), "Personal Info About ion");
    auto* livesWith = control<SpecialPopUpMenu>("LivesWith");
    ASSERT_EQ(livesWith->count(), 2);
    EXPECT_EQ(livesWith->itemText(0), "Ion lives with ana");
    EXPECT_EQ(livesWith->itemText(1), "Alone");
    EXPECT_EQ(livesWith->currentIndex(), -1);
}
