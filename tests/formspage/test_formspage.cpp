// The Forms page: the documents offered when it opens, its small handlers,
// and Create Forms writing the ticked documents to a file or the printer.
#include "forms/formtag.h"
#include "pagetest.h"
#include "pages/toolbar/formspage.h"
#include "pdfread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using testsupport::at;
using testsupport::record;

namespace {

const QString kAdvice = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038{\\fonttbl\\f0 Helvetica;}\\f0 "
                                       "Naturalization advice for Ana.}");

Dictionary resident()
{
    return record({{"firstname", "Ana"},
                   {"lastname", "Lee"},
                   {"DovavezurovStatus", "LPR"},
                   {"DOB", at(1980, 1, 1)},
                   {"LPRDate", at(2020, 1, 1)},
                   {"email", "ana@example.org"},
                   {"Previous Address 0-country", "USA"}});
}

class FormsPageTest : public PageTest {
protected:
    FormsPage* openForms(const Dictionary& info)
    {
        analysis.AllGood = 1;
        open(info);
        auto* page = show<FormsPage>(&KIToolbar::Forms);
        list = page ? control<QTreeWidget>("FormsListbox") : nullptr;
        return page;
    }
    QStringList titles() const
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    }
    QTreeWidgetItem* row(const QString& title) const
    {
        const auto found = list->findItems(title, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Clicks the check box of a row, as the user does.
    void tick(const QString& title, bool on)
    {
        QTreeWidgetItem* item = row(title);
        ASSERT_TRUE(item) << title.toStdString();
        if ((item->checkState(0) == Qt::Checked) != on)
            item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    QTreeWidget* list = nullptr;
};

TEST_F(FormsPageTest, NaturalizationPackageSetsThePageUp)
{
    analysis.ShortAdvice = QStringLiteral("Ana can apply for citizenship.");
    analysis.LongAdvice = kAdvice;
    FormsPage* page = openForms(resident());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pos(), QPoint(19, 121));
    EXPECT_EQ(titles().mid(0, 5), QStringList({"Kestmar Dovavezurov Instructions", "Naturalization Cover Letter",
                                              "G-1145 E-Notification of Application",
                                              "N-400 Application for Naturalization", "Government Instructions"}));
    EXPECT_EQ(list->topLevelItemCount(), 22);
    EXPECT_EQ(page->FormsInCoverLetter, QStringList({"G1145,", "N400,0"}));
    EXPECT_TRUE(control<QCheckBox>("UseCustomCover")->isVisibleTo(page));
    EXPECT_TRUE(control<QPushButton>("CustomizeCoverLetter")->isVisibleTo(page));
    EXPECT_FALSE(control<QComboBox>("ChooseRelative")->isVisibleTo(page));
    EXPECT_FALSE(control<QComboBox>("AOSorCP")->isVisibleTo(page));
    EXPECT_FALSE(control<QLabel>("sRelationshipWith")->isVisibleTo(page));
    auto* help = control<QLabel>("sTypeOfAssistanceHelp");
    EXPECT_EQ(help->text(), analysis.ShortAdvice);
    EXPECT_EQ(help->mapTo(page, QPoint(0, 0)), QPoint(37, 50));
    EXPECT_TRUE(control<QPushButton>("CreateForms")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>("SaveAsPdf")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("DateDocs")->isChecked());
    EXPECT_EQ(page->adviceText(), kAdvice);
    // A header row has no check box.
    EXPECT_FALSE(row("Government Instructions")->flags().testFlag(Qt::ItemIsUserCheckable));

    // The Forms item again keeps the page with its ticks.
    tick("A Guide to Naturalization", true);
    EXPECT_EQ(show<FormsPage>(&KIToolbar::Forms), page);
    EXPECT_EQ(row("A Guide to Naturalization")->checkState(0), Qt::Checked);
}

TEST_F(FormsPageTest, TicksDescriptionsAndHeadingClicks)
{
    FormsPage* page = openForms(resident());
    ASSERT_TRUE(page);
    auto* create = control<QPushButton>("CreateForms");
    auto* description = control<QLabel>("sFormsNeededHelp");

    list->setCurrentItem(row("N-400 Application for Naturalization"));
    EXPECT_TRUE(description->text().startsWith("This file contains a completed application for naturalization"));
    EXPECT_EQ(row("N-400 Application for Naturalization")->checkState(0), Qt::Checked);
    list->setCurrentItem(row("Interview Questions"));
    EXPECT_TRUE(description->text().isEmpty());
    list->clearSelection();
    EXPECT_TRUE(description->text().isEmpty());

    for (const char* title : {"Kestmar Dovavezurov Instructions", "Naturalization Cover Letter",
                              "G-1145 E-Notification of Application", "N-400 Application for Naturalization"})
        tick(QString::fromUtf8(title), false);
    EXPECT_FALSE(create->isEnabled());
    tick("Photo Specifications", true);
    EXPECT_TRUE(create->isEnabled());

    const QStringList before = titles();
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(titles(), before);

    bool editorOpened = false;
    FormsPage::editCoverLetter() = [&](FormsPage&) { editorOpened = true; };
    QTest::mouseClick(control<QPushButton>("CustomizeCoverLetter"), Qt::LeftButton);
    EXPECT_TRUE(editorOpened);
    EXPECT_TRUE(control<QCheckBox>("UseCustomCover")->isChecked());

    // Return presses Create Forms (the saved dialog is cancelled here).
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(capture.modalCount, 1);
}

TEST_F(FormsPageTest, CreateFormsSavesTheTickedDocumentsInOrder)
{
    analysis.LongAdvice = kAdvice;
    ASSERT_TRUE(openForms(resident()));
    tick("N-400 Naturalization Instructions", true);
    tick("G-1145 E-Notification of Application", false);
    QList<int> n400Pages;
    Forms::setFormWriter(QStringLiteral("N400"), [&](MyDynapdfMBS& doc, int page, const QString& font,
                                                     const QString& tag, const Forms::FormContext& context) {
        n400Pages << page;
        EXPECT_EQ(tag, "N400,0");
        EXPECT_FALSE(font.isEmpty());
        EXPECT_TRUE(context.dateDocs);
        EXPECT_EQ(context.info.Value(QStringLiteral("lastname")).text(), "Lee");
        EXPECT_EQ(context.formsInCoverLetter, QStringList({"G1145,", "N400,0"}));
        doc.Append();
        doc.EndPage();
        return page + 1;
    });

    saveAs = dir.filePath(QStringLiteral("documents.pdf"));
    QTest::mouseClick(control<QPushButton>("CreateForms"), Qt::LeftButton);
    EXPECT_EQ(proposed, QStringList({"Dovavezurov PDF Documents for Ana Lee.pdf"}));
    ASSERT_EQ(capture.messages(), QStringList({"PDF file saved successfully."}));
    EXPECT_EQ(capture.shown[0].actionButton, "Open PDF File");
    EXPECT_TRUE(capture.shown[0].beep);

    // Advice on page 1, the N-400 on page 2, its instructions on page 3.
    EXPECT_EQ(n400Pages, QList<int>({2}));
    const QStringList pages = formspagetest::pageTexts(saveAs);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("Naturalization advice for Ana.")) << pages[0].toStdString();
    EXPECT_TRUE(pages[2].contains("Instructions for Form N-400")) << pages[2].toStdString();
    // The run changes nothing on the page.
    EXPECT_TRUE(control<QPushButton>("CreateForms")->isEnabled());
    EXPECT_EQ(row("N-400 Naturalization Instructions")->checkState(0), Qt::Checked);
}

TEST_F(FormsPageTest, AFailingWriterIsReportedAndNoFileIsLeft)
{
    ASSERT_TRUE(openForms(resident()));
    Forms::setFormWriter(QStringLiteral("N400"), [](MyDynapdfMBS&, int, const QString&, const QString&,
                                                    const Forms::FormContext&) { return 0; });
    saveAs = dir.filePath(QStringLiteral("documents.pdf"));
    QTest::mouseClick(control<QPushButton>("CreateForms"), Qt::LeftButton);
    ASSERT_EQ(capture.messages(), QStringList({"An error occured while creating the pdf file."}));
    EXPECT_TRUE(capture.shown[0].explanation.contains("N-400 Application for Naturalization"));
    EXPECT_FALSE(QFileInfo::exists(saveAs));

    // A cancelled save dialog: no file, no message.
    saveAs.clear();
    QTest::mouseClick(control<QPushButton>("CreateForms"), Qt::LeftButton);
    EXPECT_EQ(capture.shown.size(), 1);
}

TEST_F(FormsPageTest, PrintingHandsTheFileToThePrintCommand)
{
    analysis.LongAdvice = kAdvice;
    ASSERT_TRUE(openForms(resident()));
    for (const char* title : {"Naturalization Cover Letter", "G-1145 E-Notification of Application",
                              "N-400 Application for Naturalization"})
        tick(QString::fromUtf8(title), false);
    QTest::mouseClick(control<QRadioButton>("Print"), Qt::LeftButton);
    EXPECT_FALSE(control<QRadioButton>("SaveAsPdf")->isChecked());
    Kestmar::PrintCommand() = recordingCommand();
    const int before = int(Kestmar::TempFiles.size());
    QTest::mouseClick(control<QPushButton>("CreateForms"), Qt::LeftButton);
    const QStringList printed = printedArguments();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(Kestmar::TempFiles.size(), before + 1);
    EXPECT_EQ(Kestmar::TempFiles.last(), printed[0]);
    EXPECT_TRUE(capture.shown.isEmpty());
    EXPECT_TRUE(formspagetest::pageTexts(printed[0]).value(0).contains("Naturalization advice for Ana."));
}

TEST_F(FormsPageTest, PassportPackageAndNothingOffered)
{
    Dictionary citizen = record({{"DovavezurovStatus", "USC"}, {"AppliedForPassport", "0"}, {"DOB", at(1970, 1, 1)}});
    FormsPage* page = openForms(citizen);
    ASSERT_TRUE(page);
    EXPECT_EQ(titles().first(), "Kestmar Dovavezurov Instructions");
    EXPECT_FALSE(control<QCheckBox>("UseCustomCover")->isVisibleTo(page));
    EXPECT_TRUE(page->FormsInCoverLetter.isEmpty());
    EXPECT_TRUE(control<QPushButton>("CreateForms")->isEnabled());
    window->TextHasChanged = false;
    window->close();
    delete window.data();

    page = openForms(record({{"DovavezurovStatus", "USN"}}));
    ASSERT_TRUE(page);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_FALSE(control<QPushButton>("CreateForms")->isEnabled());
    EXPECT_TRUE(control<QComboBox>("ChooseRelative")->isVisibleTo(page));
}

TEST_F(FormsPageTest, FamilyRouteListsThePetitionersAndFollowsTheChoice)
{
    analysis.EligibleImRelPets = {QStringLiteral("Spouse 0,C,1,0,0,0")};
    analysis.EligiblePrefPets = {QStringLiteral("father,1st,0,0,0,0")};
    analysis.I485Advice = QStringLiteral("{\\rtf1 Adjustment advice.}");
    analysis.PrefRelAdvice = QStringLiteral("{\\rtf1 Petition advice.}");
    analysis.ShortAdvice = QStringLiteral("Ana can immigrate through her spouse.");
    QList<std::pair<QString, int>> built;
    FormsPage::routeDocuments() = [&](const Dictionary&, const QString& petitioner, int route) {
        built << std::pair(petitioner, route);
        FormsPage::RouteDocuments documents;
        documents.rows = {{QStringLiteral("Petition"), QStringLiteral("I130,x,1"), Forms::RowKind::Ticked}};
        if (route == 0)
            documents.coverLetterForms = {QStringLiteral("I130,x,1")};
        return documents;
    };
    FormsPage* page = openForms(record({{"DovavezurovStatus", "ALIEN"},
                                        {"Spouse 0-firstName", "Sam"},
                                        {"Spouse 0-LastName", "Lee"},
                                        {"father-LastName", "Ruiz"}}));
    ASSERT_TRUE(page);
    auto* chooser = control<QComboBox>("ChooseRelative");
    auto* route = control<QComboBox>("AOSorCP");
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->itemText(0), "Sam Lee");
    EXPECT_EQ(chooser->itemText(1), " Ruiz");
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_TRUE(route->isVisibleTo(page));
    EXPECT_FALSE(route->isEnabled());
    EXPECT_EQ(route->currentIndex(), 0);
    EXPECT_EQ(page->adviceText(), "{\\rtf1 Adjustment advice.}");
    EXPECT_EQ(built.first(), std::pair(QStringLiteral("Spouse 0,C,1,0,0,0"), 0));
    EXPECT_EQ(titles(), QStringList({"Petition"}));
    EXPECT_TRUE(control<QPushButton>("CreateForms")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("UseCustomCover")->isVisibleTo(page));
    EXPECT_EQ(control<QLabel>("sTypeOfAssistanceHelp")->text(), analysis.ShortAdvice);

    chooser->setCurrentIndex(1);
    EXPECT_EQ(built.last(), std::pair(QStringLiteral("father,1st,0,0,0,0"), -1));
    EXPECT_FALSE(route->isVisibleTo(page));
    EXPECT_EQ(page->adviceText(), "{\\rtf1 Petition advice.}");
    EXPECT_FALSE(control<QCheckBox>("UseCustomCover")->isVisibleTo(page));
}

} // namespace

namespace {

// A prepared resident's case through the real analysis: the Forms toolbar
// item, the offered package, a few more ticks and Create Forms to a file.
TEST_F(FormsPageTest, APreparedCaseGoesThroughTheRealAnalysisToASavedFile)
{
    WindowServices::reset();
    ToolbarPages::reset();
    WindowServices::verifyAll = [](Main&, bool, bool) { return true; }; // every page answered
    open(record({{"FirstName", "Ana"},
                 {"LastName", "Lee"},
                 {"Gender", "F"},
                 {"DOB", at(1980, 1, 1)},
                 {"CountryOfBirth", "MEX"},
                 {"DovavezurovStatus", "LPR"},
                 {"LPRDate", at(2019, 5, 1)},
                 {"email", "ana@example.org"},
                 {"Previous Address 0-country", "USA"}}));
    auto* page = show<FormsPage>(&KIToolbar::Forms);
    ASSERT_TRUE(page) << "the analysis did not allow forms";
    list = control<QTreeWidget>("FormsListbox");
    EXPECT_EQ(titles().value(3), "N-400 Application for Naturalization");
    EXPECT_FALSE(page->adviceText().isEmpty());
    tick("N-400 Naturalization Instructions", true);
    tick("Civics Questions (in English)", true);

    saveAs = dir.filePath(QStringLiteral("forms.pdf"));
    QTest::mouseClick(control<QPushButton>("CreateForms"), Qt::LeftButton);
    ASSERT_EQ(capture.messages(), QStringList({"PDF file saved successfully."}));
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
    const QStringList pages = formspagetest::pageTexts(saveAs);
    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains("Kestmar Dovavezurov")) << pages[0].toStdString();
    EXPECT_TRUE(pages.join(u' ').contains("Instructions for Form N-400"));
    if (qEnvironmentVariableIsSet("KEEP_FORMS_PDF"))
        QFile::copy(saveAs, qEnvironmentVariable("KEEP_FORMS_PDF"));
}

} // namespace
