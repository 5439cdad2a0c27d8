#include "app/toolbar.h"
#include "window/containerlist.h"
#include "window/pagetable.h"
#include "window/specialeditfield.h"
#include "windowtest.h"

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <memory>

using testsupport::record;

namespace {

// Personal Info; the father's folder with two pages; the spouse.
QStringList familyRows(const Dictionary& info)
{
    QStringList rows{"Personal Info,Father,Spouse", "Intro,Intro_father,SpouseInfo_Spouse 0",
                     ";Father's Parents,Father's Residence;", ";ParentInfo_father,ResidenceInfo_father;"};
    if (info.Value("HasChildren").is("1")) {
        rows[0] += ",Child";
        rows[1] += ",ChildInfo_Child 0";
        rows[2] += ";";
        rows[3] += ";";
    }
    return rows;
}

QStringList rowIds(Main* w)
{
    QStringList ids;
    for (int row = 0; row < w->ListCount(); ++row)
        ids << w->Cell(row, 1);
    return ids;
}

QString shownTitle(Main* w)
{
    if (!w->CCShown)
        return {};
    auto* title = w->CCShown->findChild<QLabel*>("PageTitle");
    return title ? title->text() : QStringLiteral("?");
}

class PageListTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        WindowServices::containerListItems = familyRows;
    }
};

} // namespace

TEST_F(WindowTest, NewCaseWindowHoldsAFreshRecordAndItsControls)
{
    Main* w = open();
    EXPECT_EQ(w->windowTitle(), "Untitled");
    EXPECT_TRUE(w->Document.isEmpty());
    EXPECT_FALSE(w->TextHasChanged);
    EXPECT_EQ(w->immigrationinfo.Keys(), (QStringList{"shortversion", "DocType", "datecreated", "CreationType"}));
    EXPECT_EQ(w->immigrationinfo.Value("DocType").text(), "US Dovavezurov");
    EXPECT_EQ(w->immigrationinfo.Value("datecreated"), CaseValue(testsupport::at(2026, 12, 17, 9, 0)));
    EXPECT_EQ(w->immigrationinfo.Value("CreationType").text(), "Scratch");

    EXPECT_EQ(w->centralWidget()->size(), QSize(799, 650));
    EXPECT_EQ(w->containerlist->geometry(), QRect(20, 123, 255, 475));
    EXPECT_EQ(w->gonext->geometry(), QRect(739, 610, 27, 23));
    EXPECT_EQ(w->goprev->geometry(), QRect(712, 610, 27, 23));
    EXPECT_EQ(w->KILogo->geometry(), QRect(0, 0, 800, 118));
    EXPECT_EQ(w->Rectangle1->geometry(), QRect(794, 70, 5, 580));
    EXPECT_EQ(w->Rectangle2->geometry(), QRect(0, 645, 799, 5));
    EXPECT_EQ(w->Rectangle3->geometry(), QRect(0, 70, 5, 580));
    EXPECT_EQ(w->Rectangle1->palette().color(QPalette::Window), QColor(5, 76, 248));
    EXPECT_NE(w->findChild<KIToolbar*>("KIToolbar"), nullptr);

    // The stand-in page list: the applicant's first pages, the first one shown.
    EXPECT_EQ(w->ListIndex(), 0);
    ASSERT_TRUE(w->CCShown);
    EXPECT_EQ(w->CCShown->pageClass(), "Intro");
    EXPECT_EQ(w->CCShown->pos(), QPoint(287, 102));
    EXPECT_TRUE(w->CCShown->isVisible());
}

TEST_F(WindowTest, OpenedCaseKeepsItsRecordAndIsTitledByItsFile)
{
    Main* w = open(record({{"DocType", "us dovavezurov"}, {"FirstName", "Ana"}}), "/tmp/cases/Ana Lee.7ZI");
    EXPECT_EQ(w->immigrationinfo.Keys(), (QStringList{"DocType", "FirstName"}));
    EXPECT_EQ(w->immigrationinfo.Value("DocType").text(), "US Dovavezurov");
    EXPECT_EQ(w->Document, "/tmp/cases/Ana Lee.7ZI");
    EXPECT_EQ(w->windowTitle(), "Ana Lee");
    EXPECT_FALSE(w->TextHasChanged);

    EXPECT_EQ(Main::titleForFile("/x/Case.7zi"), "Case");
    EXPECT_EQ(Main::titleForFile("/x/Case.txt"), "Case.txt");
    EXPECT_EQ(Main::titleForFile("/x/Case"), "Case");
    EXPECT_EQ(Main::titleForFile("/x/.7zi"), "");
}

TEST_F(PageListTest, ListShowsFoldersOpenWithTheirChildRows)
{
    Main* w = open();
    EXPECT_EQ(rowIds(w), (QStringList{"Intro", "Intro_father", "ParentInfo_father", "ResidenceInfo_father",
                                       "SpouseInfo_Spouse 0"}));
    EXPECT_TRUE(w->Expanded(1));
    EXPECT_EQ(w->Cell(1, 2), "Father's Parents,Father's Residence");
    EXPECT_TRUE(w->containerlist->row(1)->font(0).bold());
    EXPECT_FALSE(w->containerlist->row(2)->font(0).bold());
    EXPECT_EQ(w->ListIndex(), 0);
    EXPECT_EQ(w->CCShown->pageClass(), "Intro");
    EXPECT_TRUE(w->aboutwho.isEmpty());
}

TEST_F(PageListTest, SavedStateRestoresSelectionAndClosedFolders)
{
    Main* w = open(record({{"TheState", "SpouseInfo_Spouse 0,Intro_father"}}));
    EXPECT_EQ(rowIds(w), (QStringList{"Intro", "Intro_father", "SpouseInfo_Spouse 0"}));
    EXPECT_EQ(w->ListIndex(), 2);
    EXPECT_EQ(w->aboutwho, "Spouse 0");
    EXPECT_EQ(w->CCShown->pageClass(), "SpouseInfo");
    EXPECT_EQ(w->captureState(), "SpouseInfo_Spouse 0,Intro_father");
}

TEST_F(PageListTest, SavedSelectionOfAClosedFolderOpensItAgain)
{
    Main* w = open(record({{"TheState", "intro_FATHER,Intro_father"}}));
    EXPECT_EQ(w->ListIndex(), 1);
    EXPECT_TRUE(w->Expanded(1));
    EXPECT_EQ(w->aboutwho, "father"); // the prefix as the row id spells it
}

TEST_F(PageListTest, EmptyOrUnknownSavedSelectionShowsNoPage)
{
    for (const char* state : {"", "Gone_nobody"}) {
        Main* w = open(record({{"TheState", state}}));
        EXPECT_EQ(w->ListIndex(), -1) << state;
        EXPECT_FALSE(w->CCShown) << state;
        delete w;
    }
}

TEST_F(PageListTest, RebuildKeepsSelectionClosedFoldersAndMarks)
{
    Main* w = open();
    w->setListIndex(4); // the spouse
    w->setExpanded(1, false);
    WindowServices::verifyAll(*w, false, false); // marks shown
    w->immigrationinfo.SetValue("HasChildren", "1");
    w->ContainerListInit();
    EXPECT_EQ(rowIds(w), (QStringList{"Intro", "Intro_father", "SpouseInfo_Spouse 0", "ChildInfo_Child 0"}));
    EXPECT_EQ(w->ListIndex(), 2);
    EXPECT_FALSE(w->RowPicture(3).isNull()); // marks come back, new rows included
    EXPECT_FALSE(w->ignorelistchange);

    // Dropped while the pointer is over the list.
    w->immigrationinfo.SetValue("HasChildren", "0");
    w->MouseOverListBox = true;
    w->ContainerListInit();
    EXPECT_EQ(w->ListCount(), 4);
    w->MouseOverListBox = false;

    // The selected page no longer applies: no selection, the page stays.
    w->setListIndex(3);
    QPointer<ContainerControl> childPage = w->CCShown.data();
    w->ContainerListInit();
    EXPECT_EQ(w->ListIndex(), -1);
    EXPECT_EQ(w->CCShown, childPage);
}

TEST_F(PageListTest, PageSwitchSetsThePersonAndKeepsTheChangedFlag)
{
    Main* w = open();
    QPointer<ContainerControl> applicantPage = w->CCShown.data();
    w->setListIndex(0); // the same page for the same person stays
    EXPECT_EQ(w->CCShown, applicantPage);

    w->TextHasChanged = false;
    w->setListIndex(1);
    EXPECT_EQ(w->aboutwho, "father");
    EXPECT_EQ(w->CCShown->pageClass(), "Intro");
    EXPECT_NE(w->CCShown, applicantPage);
    EXPECT_FALSE(w->TextHasChanged);
    EXPECT_TRUE(w->containerlist->hasFocus());

    w->TextHasChanged = true;
    w->setListIndex(0);
    EXPECT_EQ(w->aboutwho, "");
    EXPECT_TRUE(w->TextHasChanged);
}

TEST_F(WindowTest, PageSwitchReadsClassAndPersonFromTheRowId)
{
    WindowServices::containerListItems = [](const Dictionary&) {
        return QStringList{"A,B,C,D,E", "EmploymentInfo,BI94info_x_y,LPRStatus,Nothing_z,ContactInfo_Previous Address 0",
                           "", ""};
    };
    Main* w = open();
    EXPECT_EQ(w->CCShown->pageClass(), "EmploymentInfo");
    EXPECT_EQ(Kestmar::CCShownString(*w), "Employmentinfo");
    w->setListIndex(1);
    EXPECT_EQ(w->CCShown->pageClass(), "BI94Info");
    EXPECT_EQ(w->aboutwho, "x");
    w->setListIndex(2);
    EXPECT_EQ(w->CCShown->pageClass(), "LPRstatus");
    EXPECT_EQ(Kestmar::CCShownString(*w), "LPRStatus");
    EXPECT_EQ(w->aboutwho, "");
    // An unknown class text changes the person but leaves the page.
    w->setListIndex(3);
    EXPECT_EQ(w->aboutwho, "z");
    EXPECT_EQ(w->CCShown->pageClass(), "LPRstatus");
    w->setListIndex(4);
    EXPECT_EQ(w->aboutwho, "Previous Address 0");
    EXPECT_EQ(shownTitle(w), "Address");
    EXPECT_EQ(PageTable::classTexts().size(), 50);
}

TEST_F(PageListTest, AnswerBeingTypedIsStoredForThePersonItWasTypedFor)
{
    Main* w = open();
    w->setListIndex(1); // the father's page
    auto* page = new ContainerControl(QSize(400, 300));
    ControlTables::build(page, {{"FirstName", "SpecialEditField", 10, 10, 200, 22}});
    w->CCShown->Close();
    page->EmbedWithin(w, 287, 102);
    w->CCShown = page;
    auto* field = page->findChild<SpecialEditField*>("FirstName");
    field->setFocus();
    QTest::keyClicks(field, "omar");
    w->setListIndex(4); // chosen without the field losing the focus first
    EXPECT_EQ(w->immigrationinfo.Value("father-FirstName").text(), "Omar");
    EXPECT_FALSE(w->immigrationinfo.HasKey("Spouse 0-FirstName"));
}

TEST_F(PageListTest, ArrowsAndArrowKeysStepThroughTheRows)
{
    Main* w = open(record({{"TheState", "Intro,Intro_father"}}));
    EXPECT_EQ(w->ListCount(), 3);
    EXPECT_FALSE(w->goprev->property("arrowEnabled").toBool());
    EXPECT_TRUE(w->gonext->property("arrowEnabled").toBool());
    w->goprev_MouseDown(0, 0); // nothing before the first row
    EXPECT_EQ(w->ListIndex(), 0);

    // Next onto a closed folder, then into it: it opens and its first child follows.
    QTest::mouseClick(w->gonext, Qt::LeftButton);
    EXPECT_EQ(w->ListIndex(), 1);
    EXPECT_TRUE(w->Expanded(1));
    QTest::keyClick(w->containerlist, Qt::Key_Right);
    EXPECT_EQ(w->ListIndex(), 2);
    EXPECT_EQ(w->aboutwho, "father");
    EXPECT_EQ(w->CCShown->pageClass(), "ParentInfo");

    w->setListIndex(4);
    EXPECT_TRUE(w->goprev->property("arrowEnabled").toBool());
    EXPECT_FALSE(w->gonext->property("arrowEnabled").toBool());
    w->gonext_MouseDown(0, 0); // nothing after the last row
    EXPECT_EQ(w->ListIndex(), 4);

    // Back from the row below a closed folder: it opens and its last child is chosen.
    w->setExpanded(1, false);
    EXPECT_EQ(w->ListIndex(), 2);
    QTest::keyClick(w->containerlist, Qt::Key_Left);
    EXPECT_EQ(w->ListIndex(), 3);
    EXPECT_EQ(w->Cell(3, 1), "ResidenceInfo_father");

    // The arrow keys do nothing while a toolbar page hides the list.
    w->KIToolbar_Action(w->toolbar()->Family);
    EXPECT_FALSE(w->Event_KeyDown(QString(QChar(29))));
    EXPECT_EQ(w->ListIndex(), 3);
}

TEST_F(PageListTest, ClosingAFolderOverItsSelectedChildSelectsTheFolder)
{
    Main* w = open();
    w->setListIndex(3);
    EXPECT_EQ(w->CCShown->pageClass(), "ResidenceInfo");
    w->setExpanded(1, false);
    EXPECT_EQ(w->ListIndex(), 1);
    EXPECT_FALSE(w->Expanded(1));
    EXPECT_EQ(w->ListCount(), 3);
    EXPECT_EQ(w->CCShown->pageClass(), "Intro");
    EXPECT_EQ(w->aboutwho, "father");

    // Closing a folder below the selection changes nothing else.
    w->setListIndex(0);
    w->setExpanded(1, true);
    w->setExpanded(1, false);
    EXPECT_EQ(w->ListIndex(), 0);

    // Double click opens and closes the selected folder.
    w->setListIndex(1);
    w->setExpanded(1, false);
    w->containerlist_DoubleClick();
    EXPECT_TRUE(w->Expanded(1));
    w->containerlist_DoubleClick();
    EXPECT_FALSE(w->Expanded(1));
}

TEST_F(PageListTest, RowBackgroundsAreTintedAndTheSelectionIsAGradient)
{
    Main* w = open();
    const QSize size(50, 10);
    auto paint = [&](int row) {
        QImage image(size.width(), size.height() + 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        EXPECT_TRUE(w->containerlist_CellBackgroundPaint(g, row, 0, size));
        return image;
    };
    w->setListIndex(1);
    EXPECT_EQ(QColor(paint(0).pixel(5, 5)), QColor(237, 243, 254));
    EXPECT_EQ(QColor(paint(3).pixel(5, 5)), QColor(Qt::white));
    const QImage selected = paint(1);
    EXPECT_EQ(QColor(selected.pixel(5, 0)), QColor(15, 145, 224)); // the edge line
    EXPECT_EQ(QColor(selected.pixel(5, 10)), QColor(0, 117, 215)); // the bottom colour
}

TEST_F(PageListTest, ToolbarSwitchesBetweenInterviewAndToolbarPages)
{
    Main* w = open();
    KIToolbar* bar = w->toolbar();
    w->setListIndex(2);
    QPointer<ContainerControl> interviewPage = w->CCShown.data();

    w->KIToolbar_Action(bar->Edit); // the interview is shown: nothing happens
    EXPECT_EQ(w->CCShown, interviewPage);

    w->KIToolbar_Action(bar->Advice);
    EXPECT_TRUE(w->containerlist->isHidden());
    EXPECT_TRUE(w->gonext->isHidden());
    EXPECT_EQ(w->CCShown->pageClass(), "Advice");
    EXPECT_EQ(w->CCShown->pos(), QPoint(19, 121));
    QPointer<ContainerControl> advice = w->CCShown.data();
    w->KIToolbar_Action(bar->Advice); // shown already: kept
    EXPECT_EQ(w->CCShown, advice);

    // Forms: only for a case the analysis finds ready.
    WindowServices::CaseType = [](Main&) { return record({{"AllGood", "1"}}); };
    w->KIToolbar_Action(bar->Forms);
    EXPECT_EQ(w->CCShown->pageClass(), "Forms");
    WindowServices::CaseType = [](Main&) { return record({{"AllGood", "0"}}); };
    w->KIToolbar_Action(bar->Forms);
    EXPECT_EQ(w->CCShown->pageClass(), "Advice");

    QStringList anchors;
    WindowServices::OpenAppleHelp = [&](const QString&, const QString& anchor, bool) { anchors << anchor; };
    w->KIToolbar_Action(bar->Help);

    // Edit brings back the list and the page of the selected row.
    w->KIToolbar_Action(bar->Edit);
    EXPECT_FALSE(w->containerlist->isHidden());
    EXPECT_EQ(w->CCShown->pageClass(), "ParentInfo");
    EXPECT_EQ(w->ListIndex(), 2);
    w->KIToolbar_Action(bar->Help);
    w->setListIndex(0);
    w->KIToolbar_Action(bar->Help);
    EXPECT_EQ(anchors, (QStringList{"index_advice", "index_parentinfo", "index_intro"}));

    // Verify marks the rows while pushed and removes the marks when released.
    // (The Advice page's analysis of this unfinished case left it pushed.)
    w->setVerifyPushed(false);
    bar->Verify->trigger();
    EXPECT_TRUE(w->verifyPushed());
    EXPECT_FALSE(w->RowPicture(4).isNull());
    bar->Verify->trigger();
    EXPECT_TRUE(w->RowPicture(0).isNull());
}

TEST_F(PageListTest, ClicksOnRowsAndDisclosuresWorkLikeTheUsersHand)
{
    Main* w = open();
    ContainerList* list = w->containerlist;
    QTreeWidgetItem* spouse = list->row(4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(spouse).center());
    QCoreApplication::processEvents(); // the switch runs once the click is done with
    EXPECT_EQ(w->ListIndex(), 4);
    EXPECT_EQ(w->aboutwho, "Spouse 0");
    EXPECT_EQ(w->CCShown->pageClass(), "SpouseInfo");

    QTest::keyClick(list, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ListIndex(), 3);
    EXPECT_EQ(w->CCShown->pageClass(), "ResidenceInfo");

    // A click on empty space keeps the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, list->viewport()->height() - 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ListIndex(), 3);

    // The folder's disclosure closes it (its selected child moves the selection to it) and opens it.
    const QRect folder = list->visualItemRect(list->row(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(folder.left() - 8, folder.center().y()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->Expanded(1));
    EXPECT_EQ(w->ListIndex(), 1);
    EXPECT_EQ(w->ListCount(), 3);
    w->setVerifyPushed(true);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(folder.left() - 8, folder.center().y()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Expanded(1));
    EXPECT_EQ(w->ListCount(), 5);
    EXPECT_FALSE(w->RowPicture(3).isNull()); // with Verify pushed, the new rows are marked
}

TEST_F(PageListTest, EveryInterviewPageLeavesTheArrowsFreeForThePointer)
{
    Main* w = open();
    for (const QString& text : PageTable::classTexts()) {
        std::unique_ptr<ContainerControl> page(PageTable::make(text));
        ASSERT_TRUE(page) << qPrintable(text);
        EXPECT_LE(102 + page->height(), w->goprev->y()) << qPrintable(text);
    }
    // A click at an arrow's place reaches the arrow whatever page is shown.
    for (int row : {0, 2}) { // Intro; the father's parent page, not built yet
        w->setListIndex(row);
        for (QLabel* arrow : {w->goprev, w->gonext})
            EXPECT_EQ(w->centralWidget()->childAt(arrow->geometry().center()), arrow) << row;
    }
}
