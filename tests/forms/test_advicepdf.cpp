// Advice text on paper: RTF conversion, letterhead layout, fonts, saving and
// printing.
#include "app/msgbox.h"
#include "case/kestmar.h"
#include "forms/mydynapdfmbs.h"
#include "pdftestutil.h"
#include "resources/decrypt.h"
#include "resources/resources.h"
#include "rules/advicepdf.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace pdftest;

namespace {

const QString CR(QChar(13));

TEST(RTFToDyna, ConvertsTheBodyStepByStep)
{
    const struct {
        const char* rtf;
        QString markup;
    } cases[] = {
        // Header groups go, up to the last brace before the final one.
        {"{\\rtf1{\\fonttbl x}{\\colortbl;}Body text}", "Body text"},
        // Without a group the opening words stay; only the final brace goes.
        {"{\\rtf1\\ansi Hello}", "{\\rtf1\\ansi Hello"},
        // A brace in the body hides everything before it.
        {"{\\fonttbl x}Before \\} after}", "after"},
        // Tab stops, view sizes (five digits or four) and layout words are removed.
        {"{x}\\tx720\\tx1440\\vieww12000\\vieww9000\\viewh8400\\margl1440\\margr1440\\viewkind0 A}", "A"},
        {"{x}\\view1234 \\viewww A}", "\\view1234 \\viewww A"},
        // \pardirnatural directly followed by a word loses only "\pard".
        {"{x}\\pardirnatural\\ql A}", "irnatural\\le# A"},
        {"{x}\\pard\\pardirnatural\n\\qc\\cf0 A}", "\\ce#A"},
        // Bold, underline, apostrophe; other escapes pass through.
        {"{x}\\b Bold\\b0 plain \\ul under\\ulnone  don\\'92t caf\\'e9}",
         "\\FT[7]Bold\\FT[5]plain \\ul#under\\ul# don't caf\\'e9"},
        // RTF line breaks; CR LF gives two; leading white space goes.
        {"{x}\n A\\\n\\\nB\\\r\nC}", "A" + CR + CR + "B" + CR + CR + "C"},
        // A line break before an alignment or a font command is dropped.
        {"{x}A\\\n\\qc B\\\n\\b C}", "A\\ce# B\\FT[7]C"},
        // Links: coloured and underlined up to the next white space.
        {"{x}See http://www.uscis.gov. Or mailto:a@b.example\\b0 now}",
         "See \\ul#\\FC[16711680]http://www.uscis.gov.\\FC[0]\\ul# Or "
         "\\ul#\\FC[16711680]mailto:a@b.example\\FT[5]now\\FC[0]\\ul#"},
        {"{x}FTPS://files.example x}", "\\ul#\\FC[16711680]FTPS://files.example\\FC[0]\\ul# x"},
        // An RTF page break goes on with a new line.
        {"{x}One\\page Two}", "One" + CR + "Two"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kestmar::RTFToDyna(QString::fromUtf8(c.rtf), 5, 7, 9), c.markup) << c.rtf;
}

TEST(RTFToDyna, TheAdviceTextsLeaveNoRtfWords)
{
    // What the advice writer prints holds the markup's own commands and text,
    // nothing of the RTF document's layout.
    const QRegularExpression leftover(QStringLiteral(R"(\\(?!FT\[|FC\[|ul#|le#|re#|ce#|ju#))"));
    for (const auto item : {Resources::CantHelpAdvice, Resources::DS11Advice, Resources::DS230Advice,
                            Resources::FianceAdvice, Resources::GotoLawyerAdvice, Resources::I485Advice,
                            Resources::I751Advice, Resources::ImmRelAdvice, Resources::N400Advice,
                            Resources::N400Advice2, Resources::PrefRelAdvice, Resources::VerificationFailedAdvice}) {
        const QString rtf = QString::fromUtf8(Kestmar::Decrypt(item()));
        ASSERT_TRUE(rtf.contains(u'}'));
        const QString markup = Kestmar::RTFToDyna(rtf, 0, 1, 2);
        const auto found = leftover.match(markup);
        EXPECT_FALSE(found.hasMatch()) << markup.mid(found.capturedStart(), 30).toStdString();
        EXPECT_FALSE(markup.startsWith(CR));
    }
}

class AdvicePdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = MyDynapdfMBS::setFeedbackHandler([this](const QString& r) { reports << r; });
        command = Kestmar::PrintCommand();
        tempFiles = Kestmar::TempFiles;
    }
    void TearDown() override
    {
        MyDynapdfMBS::setFeedbackHandler(previous);
        Resources::setFolder(QString());
        Kestmar::PrintCommand() = command;
        Kestmar::TempFiles = tempFiles;
    }
    // A print command that records its arguments, one a line.
    QString recordingCommand()
    {
        const QString script = dir.filePath(QStringLiteral("print.sh"));
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/printed.txt\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    QStringList printedArguments()
    {
        QFile f(dir.filePath(QStringLiteral("printed.txt")));
        if (!QTest::qWaitFor([&] { return f.exists() && f.size() > 0; }, 5000) || !f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir dir;
    QStringList reports;
    MyDynapdfMBS::FeedbackHandler previous;
    QString command;
    QStringList tempFiles;
};

TEST_F(AdvicePdfTest, FontAvailableLooksThroughTheInstalledFamilies)
{
    MyDynapdfMBS doc;
    EXPECT_TRUE(Kestmar::FontAvailable(doc, QStringLiteral("DejaVu Sans")));
    EXPECT_TRUE(doc.LookOutFont.isEmpty());
    EXPECT_TRUE(Kestmar::FontAvailable(doc, QStringLiteral("dejavu sans")));
    EXPECT_FALSE(Kestmar::FontAvailable(doc, QStringLiteral("No Such Family")));
    EXPECT_EQ(doc.LookOutFont, "No Such Family");
    EXPECT_FALSE(Kestmar::FontAvailable(doc, QString()));

    doc.LookOutFont = QStringLiteral("Helvetica");
    doc.Event_EnumHostFont(QStringLiteral("helvetica"), QString(), 0);
    EXPECT_TRUE(doc.LookOutFont.isEmpty());
    doc.Event_EnumHostFont(QStringLiteral("Arial"), QString(), 0);
    EXPECT_TRUE(doc.LookOutFont.isEmpty());
}

QString adviceRtf(int sentences)
{
    QString body;
    for (int i = 1; i <= sentences; ++i)
        body += QStringLiteral("Sentence %1 ends here. ").arg(i) + (i % 15 == 0 ? QStringLiteral("\\\n") : QString());
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038{\\fonttbl\\f0\\fswiss Helvetica;}\n"
                          "\\pard\\qc\\b Advice\\b0 \\\n\\pard\\qj ")
           + body + QStringLiteral("}");
}

TEST_F(AdvicePdfTest, AdviceRunsOverLetterheadPagesWithEverySentenceOnce)
{
    MyDynapdfMBS doc;
    doc.CreateNewPDF();
    doc.Append(); // a page written before the advice
    doc.EndPage();
    const int next = Kestmar::PrepareAdvice(doc, 2, adviceRtf(330));
    EXPECT_EQ(next, 5);
    EXPECT_EQ(doc.LastPage, 4);
    EXPECT_TRUE(doc.AddCoverLetter);
    EXPECT_EQ(doc.GetPageCount(), 4);
    const QString path = dir.filePath(QStringLiteral("advice.pdf"));
    ASSERT_TRUE(doc.OpenOutputFile(path));
    ASSERT_TRUE(doc.CloseFile());

    const auto pages = readWords(path);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].isEmpty());
    QString all;
    for (int p = 1; p < 4; ++p) {
        EXPECT_TRUE(pageText(pages[p]).startsWith(QStringLiteral("Kestmar Dovavezurov"))) << p;
        for (const Word& w : pages[p]) {
            if (w.yMax < 110 || w.yMin > 710)
                continue; // the letterhead's heading and foot
            EXPECT_GE(w.xMin, 71 - 0.5);
            EXPECT_LE(w.xMax, 543 + 0.5);
            EXPECT_LE((w.yMin + w.yMax) / 2, 125 + 572);
            all += w.text + u' ';
        }
    }
    EXPECT_TRUE(all.startsWith(QStringLiteral("Advice Sentence 1 ends here.")));
    for (int i = 1; i <= 330; ++i)
        EXPECT_EQ(all.count(QStringLiteral("Sentence %1 ends here.").arg(i)), 1) << i;
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

TEST_F(AdvicePdfTest, NoLetterheadNoAdvice)
{
    Resources::setFolder(dir.path()); // holds no KIHeader.pdf
    MyDynapdfMBS doc;
    doc.LastPage = 7;
    EXPECT_EQ(Kestmar::PrepareAdvice(doc, 3, QStringLiteral("Text")), 0);
    EXPECT_EQ(doc.GetPageCount(), 0);
    EXPECT_EQ(doc.LastPage, 7);
    EXPECT_FALSE(doc.AddCoverLetter);
}

TEST_F(AdvicePdfTest, SavingOffersTheNameAndReportsSuccess)
{
    const QString target = dir.filePath(QStringLiteral("saved.pdf"));
    Kestmar::MessageCapture capture(Kestmar::MsgButton::Alternate);
    QString suggested;
    capture.onModal = [&](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        suggested = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        dialog.selectFile(target);
        return int(QDialog::Accepted);
    };
    Kestmar::SaveOrPrint(QStringLiteral("USCIS Case Status"),
                         QStringLiteral("\\ce# \\ul#USCIS Case Status\\ul# \\le#\r\rReceipt } received."));
    EXPECT_EQ(suggested, "USCIS Case Status.pdf");
    ASSERT_EQ(capture.shown.size(), 1);
    EXPECT_EQ(capture.shown[0].message, "PDF file saved successfully.");
    EXPECT_EQ(capture.shown[0].actionButton, "Open PDF File");
    EXPECT_EQ(capture.shown[0].alternateButton, "OK");
    EXPECT_TRUE(capture.shown[0].cancelButton.isEmpty());
    const auto pages = readWords(target);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pageText(pages[0]).startsWith(QStringLiteral("Kestmar Dovavezurov")));
    // A markup text holding "}" goes through the RTF conversion all the same,
    // which drops what comes before the brace.
    EXPECT_EQ(find(pages[0], QStringLiteral("received.")).size(), 1);
    EXPECT_TRUE(find(pages[0], QStringLiteral("Receipt")).isEmpty());

    // Cancelled: nothing written, nothing said.
    capture.onModal = [](QDialog&) { return int(QDialog::Rejected); };
    Kestmar::SaveOrPrint(QStringLiteral("Other"), QStringLiteral("Text"));
    EXPECT_EQ(capture.shown.size(), 1);
    EXPECT_EQ(capture.modalCount, 2);

    // A name typed without its extension gets ".pdf".
    capture.onModal = [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(dir.filePath(QStringLiteral("typed")));
        return int(QDialog::Accepted);
    };
    Kestmar::SaveOrPrint(QStringLiteral("Other"), QStringLiteral("Text"));
    EXPECT_EQ(pageCount(dir.filePath(QStringLiteral("typed.pdf"))), 1);

    // A document that cannot be made leaves the file chosen as it was.
    capture.onModal = [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(target);
        return int(QDialog::Accepted);
    };
    Resources::setFolder(dir.path()); // no letterhead
    Kestmar::SaveOrPrint(QStringLiteral("Other"), QStringLiteral("Text"));
    ASSERT_EQ(capture.shown.size(), 3);
    EXPECT_EQ(capture.shown[2].message, "An error occured while creating the pdf file.");
    EXPECT_EQ(readWords(target).size(), 1);
}

TEST_F(AdvicePdfTest, PrintingMakesAFreshPrivateFileAndPassesItAsOneArgument)
{
    Kestmar::PrintCommand() = recordingCommand();
    Kestmar::MessageCapture capture;
    Kestmar::SaveOrPrint(QString(), QStringLiteral("\\ce#List\rLine"));
    const QStringList args = printedArguments();
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0], "1");
    ASSERT_EQ(Kestmar::TempFiles.size(), tempFiles.size() + 1);
    const QString printed = Kestmar::TempFiles.last();
    EXPECT_EQ(args[1], printed);
    EXPECT_EQ(pageCount(printed), 1);
    EXPECT_TRUE(QFileInfo(printed).fileName().startsWith(QStringLiteral("KestmarDovavezurovTempFile")));
    const QFileInfo folder(QFileInfo(printed).path());
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_TRUE(capture.shown.isEmpty());

    // The next print gets a file of its own.
    QFile::remove(dir.filePath(QStringLiteral("printed.txt")));
    Kestmar::SaveOrPrint(QString(), QStringLiteral("Again"));
    ASSERT_EQ(printedArguments().size(), 2);
    ASSERT_EQ(Kestmar::TempFiles.size(), tempFiles.size() + 2);
    EXPECT_NE(Kestmar::TempFiles.last(), printed);

    // Shell characters in a path are no command.
    QFile::remove(dir.filePath(QStringLiteral("printed.txt")));
    const QString odd = dir.filePath(QStringLiteral("a b;$(touch pwned).pdf"));
    Kestmar::PrintPDF(odd, true);
    EXPECT_EQ(printedArguments(), (QStringList{"1", odd}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

TEST_F(AdvicePdfTest, TheUserIsToldWhenPrintingFails)
{
    Kestmar::MessageCapture capture;
    Kestmar::PrintCommand() = QStringLiteral("false");
    Kestmar::PrintPDF(dir.filePath(QStringLiteral("x.pdf")), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !capture.shown.isEmpty(); }, 5000));
    EXPECT_EQ(capture.shown[0].message, "The document could not be printed: the print command \"false\" failed.");

    Kestmar::PrintCommand() = dir.filePath(QStringLiteral("no-such-command"));
    Kestmar::PrintPDF(dir.filePath(QStringLiteral("x.pdf")), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.shown.size() == 2; }, 5000));
    EXPECT_TRUE(capture.shown[1].message.endsWith(QStringLiteral("is not available.")))
        << capture.shown[1].message.toStdString();

    // A document that cannot be made is neither printed nor saved.
    Resources::setFolder(dir.path());
    Kestmar::PrintCommand() = recordingCommand();
    Kestmar::SaveOrPrint(QString(), QStringLiteral("Text"));
    ASSERT_EQ(capture.shown.size(), 3);
    EXPECT_EQ(capture.shown[2].message, "An error occured while creating the pdf file.");
    QTest::qWait(50);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("printed.txt"))));
    EXPECT_EQ(Kestmar::TempFiles.size(), tempFiles.size() + 1); // listed all the same
}

} // namespace
