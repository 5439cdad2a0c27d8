// The PDF document object: imports, page order, flowed text and page breaks,
// the error event, document information.
#include "forms/mydynapdfmbs.h"
#include "pdftestutil.h"
#include "resources/resources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace pdftest;

namespace {

class PdfDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = MyDynapdfMBS::setFeedbackHandler([this](const QString& r) { reports << r; });
    }
    void TearDown() override
    {
        MyDynapdfMBS::setFeedbackHandler(previous);
        Resources::setFolder(QString());
    }
    QString save(MyDynapdfMBS& doc, const QString& name = QStringLiteral("out.pdf"))
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(doc.HaveOpenDoc());
        EXPECT_TRUE(doc.OpenOutputFile(path));
        EXPECT_TRUE(doc.CloseFile());
        return path;
    }
    QTemporaryDir dir;
    QStringList reports;
    MyDynapdfMBS::FeedbackHandler previous;
};

TEST_F(PdfDocumentTest, ImportsPagesAtTheNumberGivenAndAppendsOtherwise)
{
    MyDynapdfMBS doc;
    ASSERT_TRUE(doc.CreateNewPDF());
    ASSERT_EQ(doc.OpenImportBuffer(makePdf({"Aone", "Atwo"}), 0, QString()), 0);
    EXPECT_EQ(doc.ImportPDFFile(0, 1.0, 1.0), 2); // page 0: at the end of an empty document
    ASSERT_TRUE(doc.Append());
    doc.SetFont(QStringLiteral("Helvetica"), 0, 12, true, 2);
    doc.SetTextRect(72, 100, 400, 100);
    ASSERT_TRUE(doc.WriteFText(0, QStringLiteral("Blank")));
    doc.EndPage();
    ASSERT_EQ(doc.OpenImportBuffer(makePdf({"Bone"}), 0, QString()), 0);
    EXPECT_EQ(doc.ImportPDFFile(2, 1.0, 1.0), 2); // inserted before Atwo
    EXPECT_EQ(doc.ImportPDFFile(9, 1.0, 1.0), 5); // beyond the end: appended
    // The same imported page twice, and writing on an imported page by number.
    ASSERT_TRUE(doc.EditPage(1));
    doc.SetTextRect(72, 300, 400, 100);
    ASSERT_TRUE(doc.WriteFText(0, QStringLiteral("Stamped")));
    doc.EndPage();
    EXPECT_EQ(doc.GetPageCount(), 5);

    const QString path = save(doc);
    const auto pages = readWords(path);
    ASSERT_EQ(pages.size(), 5);
    EXPECT_EQ(pageText(pages[0]), "Aone Stamped");
    EXPECT_EQ(pageText(pages[1]), "Bone");
    EXPECT_EQ(pageText(pages[2]), "Atwo");
    EXPECT_EQ(pageText(pages[3]), "Blank");
    EXPECT_EQ(pageText(pages[4]), "Bone");
    // Positions are in points from the top-left corner.
    const auto stamped = find(pages[0], "Stamped");
    ASSERT_EQ(stamped.size(), 1);
    EXPECT_NEAR(stamped[0].xMin, 72, 1.0);
    EXPECT_NEAR(stamped[0].yMin, 300, 4.0);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

TEST_F(PdfDocumentTest, DataThatIsNoPdfFailsWithAFileError)
{
    MyDynapdfMBS doc;
    EXPECT_NE(doc.OpenImportBuffer(QByteArray("this is no pdf"), 0, QString()), 0);
    EXPECT_NE(doc.OpenImportBuffer(QByteArray(), 0, QString()), 0);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].startsWith("File error: ")) << reports[0].toStdString();
    EXPECT_EQ(doc.GetPageCount(), 0);
}

TEST_F(PdfDocumentTest, ErrorReportsArePrefixedByTheFirstKindBitSet)
{
    const struct {
        int type;
        const char* report;
    } cases[] = {
        {0x02000000, "Warning: M"},
        {0x04000000, "Syntax error!: M"},
        {0x08000000, "Value error: M"},
        {0x10000000, "TrueType font error!: M"},
        {0x40000000, "File error: M"},
        {0x20000000, "Fatal error: M"},
        {0x40000000 | 0x20000000, "File error: M"},
        {0x02000000 | 0x20000000, "Warning: M"},
        {0, "M"},
        {0x00000004, "M"},
    };
    MyDynapdfMBS doc;
    for (const auto& c : cases)
        EXPECT_EQ(doc.Event_Error(7, QStringLiteral("M"), c.type), 0);
    ASSERT_EQ(reports.size(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(reports[int(i)], QLatin1String(cases[i].report)) << "type " << cases[i].type;
}

// Sentences "Sentence N ends here." that need about three text rectangles.
QString sentences(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("Sentence %1 ends here. ").arg(i) + (i % 12 == 0 ? QStringLiteral("\r") : QString());
    return text;
}

void expectEverySentenceOnce(const QVector<Page>& pages, int count)
{
    QString all;
    for (const Page& p : pages)
        for (const Word& w : p)
            if (w.text != QLatin1String("LETTERHEAD"))
                all += w.text + u' ';
    for (int i = 1; i <= count; ++i) {
        const QString s = QStringLiteral("Sentence %1 ends here.").arg(i);
        EXPECT_EQ(all.count(s), 1) << s.toStdString();
    }
}

TEST_F(PdfDocumentTest, FlowedTextContinuesOnAppendedPages)
{
    MyDynapdfMBS doc;
    doc.CreateNewPDF();
    doc.Append();
    doc.LastPage = 1;
    doc.AddCoverLetter = false;
    doc.SetFont(QStringLiteral("Times"), 0, 12, true, 2);
    doc.SetTextRect(45, 45, 514, 300);
    ASSERT_TRUE(doc.WriteFText(3, sentences(200)));
    doc.EndPage();
    EXPECT_EQ(doc.LastPage, 3);
    EXPECT_EQ(doc.GetPageCount(), 3);
    const auto pages = readWords(save(doc));
    ASSERT_EQ(pages.size(), 3);
    expectEverySentenceOnce(pages, 200);
    int atRightEdge = 0; // justified lines end at the right edge of the rectangle
    for (const Page& p : pages)
        for (const Word& w : p) {
            atRightEdge += w.xMax > 557.5;
            EXPECT_GE((w.yMin + w.yMax) / 2, 45.0); // inside the rectangle's height
            EXPECT_LE((w.yMin + w.yMax) / 2, 345.0) << w.text.toStdString();
            EXPECT_LE(w.xMax, 560.0) << w.text.toStdString();
        }
    EXPECT_GT(atRightEdge, 30);
}

TEST_F(PdfDocumentTest, FlowedTextContinuesOnLetterheadPages)
{
    const QString folder = dir.filePath(QStringLiteral("res"));
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/KIHeader.pdf"));
    f.open(QIODevice::WriteOnly);
    f.write(makePdf({"LETTERHEAD"}));
    f.close();
    Resources::setFolder(folder);

    MyDynapdfMBS doc;
    doc.CreateNewPDF();
    ASSERT_EQ(doc.OpenImportBuffer(Resources::KIHeader(), 0, QString()), 0);
    doc.AddCoverLetter = true;
    doc.LastPage = doc.ImportPDFFile(1, 1.0, 1.0);
    doc.EditPage(doc.LastPage);
    doc.SetFont(QStringLiteral("Helvetica"), 0, 11, true, 2);
    doc.SetLeading(15);
    doc.SetTextRect(71, 125, 472, 300);
    ASSERT_TRUE(doc.WriteFText(3, sentences(150)));
    doc.EndPage();
    EXPECT_EQ(doc.LastPage, 3);
    const auto pages = readWords(save(doc));
    ASSERT_EQ(pages.size(), 3);
    for (const Page& p : pages)
        EXPECT_EQ(find(p, "LETTERHEAD").size(), 1);
    expectEverySentenceOnce(pages, 150);
}

TEST_F(PdfDocumentTest, MarkupSetsAlignmentUnderliningListsAndFonts)
{
    MyDynapdfMBS doc;
    doc.Append();
    const int bold = doc.SetFont(QStringLiteral("Helvetica"), PdfDocument::StyleBold, 12, true, 2);
    const int regular = doc.SetFont(QStringLiteral("Helvetica"), 0, 12, true, 2);
    doc.SetTextRect(100, 100, 400, 500);
    const QString text = QStringLiteral("\\ce#Title\\le#Left\rWord\tTabbed\r")
                         + QStringLiteral("\\LI[10,1001]First item\\EL#\\LI[10,1002]Second item\\EL#")
                         + QStringLiteral("\\re#\\FT[%1]Heavy\\FT[%2] \\ul#\\FC[16711680]http://x.example\\FC[0]\\ul#")
                               .arg(bold)
                               .arg(regular);
    ASSERT_TRUE(doc.WriteFText(0, text));
    const auto pages = readWords(save(doc));
    ASSERT_EQ(pages.size(), 1);
    Page p = pages[0];
    // Reading order: by baseline, then from the left.
    std::sort(p.begin(), p.end(), [](const Word& a, const Word& b) {
        return qRound(a.yMax) != qRound(b.yMax) ? a.yMax < b.yMax : a.xMin < b.xMin;
    });
    EXPECT_EQ(pageText(p), "Title Left Word Tabbed 1. First item 2. Second item Heavy http://x.example");
    const Word title = find(p, "Title").value(0);
    EXPECT_NEAR((title.xMin + title.xMax) / 2, 300, 1.5); // centred in 100..500
    const Word left = find(p, "Left").value(0);
    EXPECT_NEAR(left.xMin, 100, 1.0);
    EXPECT_NEAR(left.yMax - title.yMax, 14.4, 0.5); // the alignment started a new line
    EXPECT_GE(find(p, "Tabbed").value(0).xMin, 100 + 36 - 1); // next tab stop
    const Word one = find(p, "1.").value(0);
    const Word first = find(p, "First").value(0);
    EXPECT_NEAR(one.xMin, 110, 1.0);
    EXPECT_GT(first.xMin, one.xMax);
    const Word link = find(p, "http://x.example").value(0);
    EXPECT_NEAR(link.xMax, 500, 1.5); // right-aligned
}

TEST_F(PdfDocumentTest, WritesDocumentInformationAndVersion)
{
    MyDynapdfMBS doc;
    doc.CreateNewPDF();
    EXPECT_TRUE(doc.SetPDFVersion(3));
    for (int key = 0; key <= 6; ++key)
        EXPECT_TRUE(doc.SetDocInfo(key, QStringLiteral("Kestmar Dovavezurov")));
    EXPECT_FALSE(doc.SetDocInfo(42, QStringLiteral("x")));
    doc.Append();
    doc.EndPage();
    const QString path = save(doc);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    EXPECT_TRUE(data.startsWith("%PDF-1.4"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Title:\\s+Kestmar Dovavezurov"))));
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Author:\\s+Kestmar Dovavezurov"))));
    EXPECT_EQ(doc.HaveOpenDoc(), false);
    EXPECT_EQ(reports.size(), 1); // the unknown key
}

TEST_F(PdfDocumentTest, AFailedWriteLeavesTheOldFileWhole)
{
    const QString path = writeFile(dir, QStringLiteral("old.pdf"), "old contents");
    MyDynapdfMBS doc;
    doc.Append();
    EXPECT_FALSE(doc.OpenOutputFile(dir.filePath(QStringLiteral("missing/folder/x.pdf"))));
    EXPECT_FALSE(doc.CloseFile());
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), "old contents");
    EXPECT_EQ(reports.size(), 2);
}

} // namespace
