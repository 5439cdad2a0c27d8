// The Advice page: verdict, summary, advice with live links, save as PDF.
#include "pagetest.h"
#include "pages/toolbar/advice.h"
#include "pdfread.h"
#include "resources/resources.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

namespace {

const QString kLinks = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038{\\fonttbl\\f0\\fswiss Times;}{\\colortbl;\\red0\\green0\\blue255;}\n"
    "\\f0 File at http://www.uscis.gov/n-400. Ask mailto:help@example.org, or read http://www.uscis.gov/n-400/x "
    "and \\b https://bold\\b0 .example too.\\\n"
    "Old ftp://files.example/list and {\\ul\\cf1 not a link} here.}");

class AdvicePageTest : public PageTest {
protected:
    Advice* openAdvice(const QString& longAdvice)
    {
        analysis.AllGood = 1;
        analysis.ShortAdvice = QStringLiteral("Ana can file now.");
        analysis.LongAdvice = longAdvice;
        open(testsupport::record({{"firstName", "Ana"}, {"lastName", "Lee"}}));
        auto* page = show<Advice>(&KIToolbar::Advice);
        text = control<QTextEdit>("Advice");
        plain = text ? text->toPlainText() : QString();
        return page;
    }
    QTextCharFormat formatAt(int position)
    {
        QTextCursor c(text->document());
        c.setPosition(position + 1);
        return c.charFormat(); // the format of the character before the cursor
    }
    // Clicks the advice text just before the character at `position`.
    void clickAt(int position)
    {
        QTextCursor c(text->document());
        c.setPosition(position);
        const QRect r = text->cursorRect(c);
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(r.center().x() + 1, r.center().y()));
    }
    QTextEdit* text = nullptr;
    QString plain;
};

TEST_F(AdvicePageTest, VerdictSummaryAndCaptions)
{
    for (int good : {1, 0, -1}) {
        analysis.AllGood = good;
        analysis.ShortAdvice = QStringLiteral("Summary %1").arg(good);
        analysis.LongAdvice = QStringLiteral("{\\rtf1 Plain advice.}");
        open(testsupport::record({{"firstName", "Ana"}}));
        auto* page = show<Advice>(&KIToolbar::Advice);
        ASSERT_TRUE(page);
        const QImage expected = good == 1 ? Resources::BWbluegreencheck() : Resources::BWblueredcross();
        EXPECT_EQ(control<QLabel>("AdviceCheckbox")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << good;
        EXPECT_EQ(control<QLabel>("ShortAdvice")->text(), analysis.ShortAdvice);
        EXPECT_EQ(control<QGroupBox>("gAdviceBrief")->title(), "How Does Ana's Case Look?");
        EXPECT_EQ(control<QGroupBox>("gAdviceDetails")->title(), "The Next Step For Ana");
        EXPECT_EQ(page->RTFAdvice, analysis.LongAdvice);
        EXPECT_EQ(page->size(), QSize(760, 500));
        EXPECT_EQ(page->pos(), QPoint(19, 121));
        // The Advice item again changes nothing and does not analyse again.
        const int runs = analysisRuns;
        EXPECT_EQ(show<Advice>(&KIToolbar::Advice), page);
        EXPECT_EQ(analysisRuns, runs);
        window->TextHasChanged = false;
        window->close();
        delete window.data();
    }
}

TEST_F(AdvicePageTest, AddressesAreStyledWhereverTheyStand)
{
    openAdvice(kLinks);
    ASSERT_TRUE(text);
    EXPECT_TRUE(plain.startsWith("File at http://www.uscis.gov/n-400. Ask")) << plain.toStdString();
    EXPECT_EQ(text->textCursor().position(), 0);
    EXPECT_FALSE(text->textCursor().hasSelection());

    const auto isLink = [&](int at) {
        const QTextCharFormat f = formatAt(at);
        return f.fontUnderline() && f.foreground().color() == QColor(0, 0, 255);
    };
    const int first = plain.indexOf("http://www.uscis.gov/n-400.");
    // The full stop written after the address belongs to it.
    EXPECT_TRUE(isLink(first));
    EXPECT_TRUE(isLink(first + int(QStringLiteral("http://www.uscis.gov/n-400.").size()) - 1));
    EXPECT_FALSE(isLink(first - 1));
    // The shorter address inside the longer one is styled; the rest of the longer one too.
    const int inner = plain.indexOf("http://www.uscis.gov/n-400/x");
    EXPECT_TRUE(isLink(inner));
    EXPECT_TRUE(isLink(inner + 27));
    EXPECT_TRUE(isLink(plain.indexOf("mailto:help@example.org,")));
    EXPECT_TRUE(isLink(plain.indexOf("ftp://files.example")));
    EXPECT_FALSE(isLink(plain.indexOf("Ask")));
}

TEST_F(AdvicePageTest, ClickingALinkOpensItsStyleRun)
{
    openAdvice(kLinks);
    ASSERT_TRUE(text);
    QList<QUrl> opened;
    Advice::urlOpener() = [&](const QUrl& u) { opened << u; };

    const int first = plain.indexOf("http://www.uscis.gov/n-400.");
    clickAt(first);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "http://www.uscis.gov/n-400.");

    clickAt(plain.indexOf("mailto:"));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].scheme(), "mailto");

    // Just after the last character, on plain text, or on a file-transfer
    // address: nothing opens.
    clickAt(first + int(QStringLiteral("http://www.uscis.gov/n-400.").size()));
    clickAt(plain.indexOf("Ask") + 1);
    clickAt(plain.indexOf("ftp://") + 2);
    // Text the advice itself shows as a link is no address: not opened.
    clickAt(plain.indexOf("not a link") + 2);
    EXPECT_EQ(opened.size(), 2);

    // Part of a link in bold is a run of its own: only that run opens.
    clickAt(plain.indexOf("https://bold") + 1);
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[2].toString(), "https://bold");

    // Moving the insertion point with the keyboard opens nothing.
    text->setFocus();
    QTextCursor c(text->document());
    c.setPosition(first - 1);
    text->setTextCursor(c);
    QTest::keyClick(text, Qt::Key_Right);
    QTest::keyClick(text, Qt::Key_Right);
    EXPECT_EQ(opened.size(), 3);
    EXPECT_FALSE(window->CCShown.isNull());
    Advice::urlOpener() = [](const QUrl&) {};
}

TEST_F(AdvicePageTest, OnlyWebAndMailAddressesAreOpenable)
{
    EXPECT_TRUE(Advice::openable(QUrl(QStringLiteral("https://www.uscis.gov"))));
    EXPECT_TRUE(Advice::openable(QUrl(QStringLiteral("HTTP://travel.state.gov/visa."))));
    EXPECT_TRUE(Advice::openable(QUrl(QStringLiteral("mailto:a@b.example"))));
    EXPECT_FALSE(Advice::openable(QUrl(QStringLiteral("ftp://files.example"))));
    EXPECT_FALSE(Advice::openable(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(Advice::openable(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(Advice::openable(QUrl(QStringLiteral("http://"))));
    EXPECT_FALSE(Advice::openable(QUrl(QStringLiteral("mailto:"))));
}

TEST_F(AdvicePageTest, SaveAsPdfWritesTheAdviceFromANewCase)
{
    analysis.AllGood = 0;
    analysis.ShortAdvice = QStringLiteral("Verification failed.");
    analysis.LongAdvice = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038{\\fonttbl\\f0 Helvetica;}"
                                         "\\f0 Please answer every page, see http://www.uscis.gov now.}");
    open(std::nullopt);
    ASSERT_TRUE(show<Advice>(&KIToolbar::Advice));
    saveAs = dir.filePath(QStringLiteral("advice.pdf"));
    QTest::mouseClick(control<QPushButton>("SaveAsPDF"), Qt::LeftButton);
    EXPECT_EQ(proposed, QStringList({"Kestmar Dovavezurov Advice.pdf"}));
    ASSERT_EQ(capture.messages(), QStringList({"PDF file saved successfully."}));
    const QStringList pages = formspagetest::pageTexts(saveAs);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Please answer every page, see http://www.uscis.gov now.")) << pages[0].toStdString();
}

TEST_F(AdvicePageTest, ThePrintPicturePrints)
{
    openAdvice(QStringLiteral("{\\rtf1 Printed advice.}"));
    Kestmar::PrintCommand() = recordingCommand();
    const int before = int(Kestmar::TempFiles.size());
    QTest::mouseClick(control<QLabel>("PrintAdvice"), Qt::LeftButton);
    const QStringList printed = printedArguments();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(Kestmar::TempFiles.size(), before + 1);
    EXPECT_TRUE(formspagetest::pageTexts(printed[0]).value(0).contains("Printed advice."));
}

} // namespace

namespace {

TEST_F(AdvicePageTest, ANewCaseGetsTheRealAnalysisAndSavesIt)
{
    WindowServices::reset();
    ToolbarPages::reset();
    open(std::nullopt);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The first interview page: the applicant's first name.
    window->setListIndex(0);
    auto* firstName = window->CCShown->findChild<QLineEdit*>(QStringLiteral("FirstName"));
    ASSERT_TRUE(firstName);
    firstName->setFocus();
    QTest::keyClicks(firstName, QStringLiteral("Ana"));
    window->ClearFocus();
    EXPECT_EQ(window->immigrationinfo.Value(QStringLiteral("FirstName")).text(), "Ana");

    auto* page = show<Advice>(&KIToolbar::Advice);
    ASSERT_TRUE(page);
    EXPECT_EQ(control<QGroupBox>("gAdviceBrief")->title(), "How Does Ana's Case Look?");
    EXPECT_FALSE(control<QLabel>("ShortAdvice")->text().isEmpty());
    EXPECT_FALSE(page->RTFAdvice.isEmpty());
    const QString shown = control<QTextEdit>("Advice")->toPlainText().simplified();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains("\\")) << shown.toStdString();

    saveAs = dir.filePath(QStringLiteral("new case advice.pdf"));
    QTest::mouseClick(control<QPushButton>("SaveAsPDF"), Qt::LeftButton);
    ASSERT_EQ(capture.messages(), QStringList({"PDF file saved successfully."}));
    const QStringList pages = formspagetest::pageTexts(saveAs);
    ASSERT_GE(pages.size(), 1);
    EXPECT_TRUE(pages.join(u' ').contains(shown.left(30))) << pages.join(u' ').toStdString();
}

} // namespace
