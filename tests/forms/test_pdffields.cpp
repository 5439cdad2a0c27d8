// Text fields, attachment tables and instruction documents, checked on the
// fields placed and on the written, flattened output.
#include "forms/mydynapdfmbs.h"
#include "forms/pdffields.h"
#include "pdftestutil.h"
#include "resources/resources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace pdftest;

namespace {

const QString kCourier = QStringLiteral("Courier"); // 6 points a character at size 10

class PdfFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = MyDynapdfMBS::setFeedbackHandler([this](const QString& r) { reports << r; });
        doc.CreateNewPDF();
    }
    void TearDown() override
    {
        MyDynapdfMBS::setFeedbackHandler(previous);
        Resources::setFolder(QString());
    }
    QString save()
    {
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        EXPECT_TRUE(doc.FlattenForm());
        EXPECT_TRUE(doc.OpenOutputFile(path));
        EXPECT_TRUE(doc.CloseFile());
        return path;
    }
    PdfDocument::FieldInfo field(int handle)
    {
        PdfDocument::FieldInfo info;
        EXPECT_TRUE(doc.GetFieldInfo(handle, info));
        return info;
    }
    QTemporaryDir dir;
    QStringList reports;
    MyDynapdfMBS::FeedbackHandler previous;
    MyDynapdfMBS doc;
};

TEST_F(PdfFieldsTest, FieldsFollowTheOneLineRuleAndTheAutomaticSize)
{
    const struct {
        const char* value;
        double width, height;
        bool multiLine;
        double expectDy, expectHeight;
        bool expectMulti;
        double expectSize; // 0: fitted
    } cases[] = {
        {"x", 22, 10, false, 0, 10, false, 10},                          // check box
        {"Short", 100, 25, true, 10, 15, false, 10},                     // one line at the foot
        {"aaaaaaaaaaaaaaaa", 100, 25, true, 10, 15, false, 10},          // 96 + 1 < 100
        {"aaaaaaaaaaaaaaaaa", 100, 25, true, 3, 25, true, 10},           // one long word: 2 lines
        {"aaaa bbbb cccc dddd eeee ffff gggg", 100, 25, true, 3, 25, true, 0}, // 3 lines
        {"Short", 100, 36, true, 0, 36, true, 10},                       // other heights stay
        {"Short", 100, 15, true, 0, 15, true, 10},
        {"one\rtwo\rthree", 100, 36, true, 0, 36, true, 0},              // three paragraphs
        {"aaaaa", 33, 15, false, 0, 15, false, 0},                       // 30 + 3 >= 33
        {"aaaaa", 33.5, 15, false, 0, 15, false, 10},                    // a little narrower
    };
    doc.Append();
    for (const auto& c : cases) {
        const int before = doc.GetFieldCount();
        ASSERT_EQ(Forms::MakePdfField(doc, QStringLiteral("F"), QString::fromUtf8(c.value), kCourier, 10,
                                      50, 100, c.width, c.height, c.multiLine),
                  1);
        ASSERT_EQ(doc.GetFieldCount(), before + 1);
        const auto f = field(before);
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(f.x, 50);
        EXPECT_DOUBLE_EQ(f.y, 100 + c.expectDy);
        EXPECT_DOUBLE_EQ(f.width, c.width);
        EXPECT_DOUBLE_EQ(f.height, c.expectHeight);
        EXPECT_EQ(f.multiLine, c.expectMulti);
        EXPECT_DOUBLE_EQ(f.fontSize, c.expectSize);
        EXPECT_DOUBLE_EQ(f.borderWidth, 0);
        EXPECT_EQ(f.page, 1);
    }
    // An empty value makes no field and is no failure.
    EXPECT_EQ(Forms::MakePdfField(doc, QStringLiteral("E"), QString(), kCourier, 10, 0, 0, 0, 0, true), 1);
    EXPECT_EQ(doc.GetFieldCount(), int(std::size(cases)));
    // No open page: the field cannot be made.
    doc.EndPage();
    EXPECT_EQ(Forms::MakePdfField(doc, QStringLiteral("G"), QStringLiteral("v"), kCourier, 10, 0, 0, 50, 15, false), 0);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("Value error: "));
}

TEST_F(PdfFieldsTest, NumberOfLinesCountsWrappedLinesOrParagraphs)
{
    doc.SetFont(kCourier, 0, 10, true, 2);
    const struct {
        const char* text;
        double width;
        int lines;
    } cases[] = {
        {"", 100, 1},
        {"Short", 100, 1},
        {"aaaaaaaaaaaaaaaaa", 100, 2},   // a single word wider than the width less 3
        {"aaaa bbbb cccc", 100, 1},      // 84 + 3 < 100
        {"aaaa bbbb cccc d", 100, 1},      // 96 + 3 < 100
        {"aaaa bbbb cccc dd", 100, 2},
        {"aaaa bbbb cccc dddd eeee ffff gggg", 100, 3},
        {"a\rb\rc", 100, 3},
        {"a  b", 100, 1},                // two blanks: an empty word between
    };
    for (const auto& c : cases)
        EXPECT_EQ(Forms::NumberOfLines(doc, QString::fromUtf8(c.text), c.width), c.lines) << c.text;
}

TEST_F(PdfFieldsTest, FlattenedValuesAppearWhereTheirFieldsWere)
{
    doc.Append();
    Forms::MakePdfField(doc, QStringLiteral("A"), QStringLiteral("Short"), kCourier, 10, 100, 200, 100, 25, true);
    Forms::MakePdfField(doc, QStringLiteral("B"), QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg"),
                        kCourier, 10, 300, 200, 100, 25, true);
    Forms::MakePdfField(doc, QStringLiteral("C"), QStringLiteral("Plain"), kCourier, 10, 100, 300, 200, 15, false);
    // Two fields of one name each show their own value.
    Forms::MakePdfField(doc, QStringLiteral("Dup"), QStringLiteral("alpha"), kCourier, 10, 100, 400, 100, 15, false);
    Forms::MakePdfField(doc, QStringLiteral("Dup"), QStringLiteral("beta"), kCourier, 10, 300, 400, 100, 15, false);
    // Text beyond Latin-1 comes out whole.
    Forms::MakePdfField(doc, QStringLiteral("N"), QStringLiteral("Łukasz Şükrü Ωμέγα"), kCourier, 10, 100, 500,
                        300, 15, false);
    const auto pages = readWords(save());
    ASSERT_EQ(pages.size(), 1);
    const Page& p = pages[0];

    auto inside = [&](const QString& text, double x, double y, double w, double h) {
        const auto found = find(p, text);
        ASSERT_EQ(found.size(), 1) << text.toStdString() << " in " << pageText(p).toStdString();
        const Word& word = found[0];
        EXPECT_NEAR(word.xMin, x + 1, 0.6) << text.toStdString();
        EXPECT_GE(word.yMin, y - 0.5) << text.toStdString();
        EXPECT_LE(word.yMax, y + h + 0.5) << text.toStdString();
        EXPECT_LE(word.xMax, x + w + 0.5) << text.toStdString();
    };
    inside(QStringLiteral("Short"), 100, 210, 100, 15);
    inside(QStringLiteral("Plain"), 100, 300, 200, 15);
    inside(QStringLiteral("alpha"), 100, 400, 100, 15);
    inside(QStringLiteral("beta"), 300, 400, 100, 15);
    inside(QStringLiteral("Łukasz"), 100, 500, 300, 15);
    EXPECT_EQ(find(p, QStringLiteral("Ωμέγα")).size(), 1);
    EXPECT_EQ(find(p, QStringLiteral("Şükrü")).size(), 1);

    // The fitted field: all three lines inside the box, smaller than size 10.
    const double size10 = find(p, QStringLiteral("Short"))[0].height();
    for (const char* w : {"aaaa", "dddd", "gggg"}) {
        const auto found = find(p, QLatin1String(w));
        ASSERT_EQ(found.size(), 1) << w;
        EXPECT_GE(found[0].yMin, 203 - 0.5);
        EXPECT_LE(found[0].yMax, 228 + 0.5);
        EXPECT_LT(found[0].height(), size10 * 0.9);
    }
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
}

// A grey-level picture of one page at 72 dpi: one byte per point.
struct Raster {
    int width = 0, height = 0;
    QByteArray pixels;
    int at(int x, int y) const { return quint8(pixels[y * width + x]); }
};

Raster render(const QString& pdf, int page, const QTemporaryDir& dir)
{
    const QString base = dir.filePath(QStringLiteral("r%1").arg(page));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, base});
    p.waitForFinished(20000);
    QFile f(base + QStringLiteral(".pgm"));
    Raster r;
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QByteArray data = f.readAll();
    // "P5\n<w> <h>\n255\n" then the bytes.
    const QList<QByteArray> head = data.left(40).split('\n');
    const QList<QByteArray> size = head.value(1).split(' ');
    r.width = size.value(0).toInt();
    r.height = size.value(1).toInt();
    r.pixels = data.right(qsizetype(r.width) * r.height);
    return r;
}

TEST_F(PdfFieldsTest, AttachmentTablesRunOverPagesOf25Rows)
{
    const QString title = QStringLiteral("List of Things\r(X-1 Attachment)");
    const QStringList captions{QStringLiteral("Name"), QStringLiteral("Place"), QStringLiteral("Year")};
    QStringList values;
    for (int r = 0; r < 26; ++r)
        for (int k = 0; k < 3; ++k)
            values << QStringLiteral("r%1c%2").arg(r).arg(k);
    const QList<int> widths{80, 100, 60};

    doc.Append(); // the form page the filler wrote
    doc.EndPage();
    EXPECT_EQ(Forms::PrepareAttachment(doc, 1, kCourier, title, captions, values, widths), 3);
    EXPECT_EQ(doc.GetPageCount(), 3);
    EXPECT_EQ(doc.GetOpenPage(), 0);

    // Field names: captions repeat on every page, cells count on across pages.
    QStringList names;
    for (int i = 0; i < doc.GetFieldCount(); ++i)
        names << field(i).name;
    EXPECT_EQ(names.count(title + QStringLiteral("Place")), 2);
    EXPECT_EQ(field(3).name, title + QStringLiteral("0"));
    EXPECT_EQ(field(3 + 75).page, 3); // the captions of the second page
    EXPECT_EQ(field(3 + 75).name, title + QStringLiteral("Name"));
    EXPECT_EQ(field(3 + 75 + 3).name, title + QStringLiteral("75"));
    EXPECT_EQ(field(3 + 75 + 3).page, 3);

    const QString path = save();
    const auto pages = readWords(path);
    ASSERT_EQ(pages.size(), 3);
    // Titles, captions and labels.
    for (int p = 1; p <= 2; ++p) {
        EXPECT_TRUE(pageText(pages[p]).startsWith(QStringLiteral("List of Things (X-1 Attachment) Name Place Year")))
            << pageText(pages[p]).toStdString();
        const auto label = find(pages[p], QStringLiteral("of"));
        EXPECT_FALSE(label.isEmpty());
        EXPECT_TRUE(pageText(pages[p]).endsWith(QStringLiteral("Page %1 of 2").arg(p)));
        EXPECT_NEAR(label.last().yMin, 756, 3);
    }
    // Row j of a page sits on the lower 15 points of 97 + 25 j.
    auto expectCell = [&](int page, const QString& text, double x, int row) {
        const auto found = find(pages[page], text);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        EXPECT_NEAR(found[0].xMin, x + 1, 0.6) << text.toStdString();
        EXPECT_GE(found[0].yMin, 97 + 25 * row + 10 - 0.5) << text.toStdString();
        EXPECT_LE(found[0].yMax, 97 + 25 * row + 25 + 0.5) << text.toStdString();
    };
    expectCell(1, QStringLiteral("r0c0"), 36, 0);
    expectCell(1, QStringLiteral("r0c1"), 117, 0);
    expectCell(1, QStringLiteral("r24c2"), 218, 24);
    expectCell(2, QStringLiteral("r25c0"), 36, 0);
    EXPECT_TRUE(find(pages[2], QStringLiteral("r24c0")).isEmpty());

    // The frame: grey caption band, rules between rows and columns, and the
    // last page's frame ends after its one data row (25 + 26 high).
    const Raster first = render(path, 2, dir);
    ASSERT_EQ(first.width, 612);
    EXPECT_NEAR(first.at(40, 76), 0xBB, 12);    // caption band
    EXPECT_GT(first.at(40, 110), 240);          // inside a data row: white
    EXPECT_LT(first.at(60, 122), 128);          // rule between rows 1 and 2
    EXPECT_LT(first.at(116, 110), 128);         // rule after column 1 (36 + 80)
    EXPECT_LT(first.at(217, 110), 128);         // rule after column 2 (117 + 100)
    const Raster last = render(path, 3, dir);
    EXPECT_LT(last.at(60, 123), 128);           // bottom of the frame: 72 + 51
    EXPECT_GT(last.at(60, 140), 240);
}

TEST_F(PdfFieldsTest, AttachmentEdgeCases)
{
    doc.Append();
    doc.EndPage();
    // No rows: nothing appended.
    EXPECT_EQ(Forms::PrepareAttachment(doc, 1, kCourier, QStringLiteral("T"), {QStringLiteral("A")}, {}, {50}), 1);
    // 50 rows: two full pages.
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty << QStringLiteral("v%1").arg(i);
    EXPECT_EQ(Forms::PrepareAttachment(doc, 1, kCourier, QStringLiteral("T"), {QStringLiteral("A")}, fifty, {50}), 3);
    EXPECT_EQ(doc.GetPageCount(), 3);
    const auto pages = readWords(save());
    EXPECT_TRUE(pageText(pages[2]).contains(QStringLiteral("v49")));
    EXPECT_TRUE(pageText(pages[2]).endsWith(QStringLiteral("Page 2 of 2")));
}

TEST_F(PdfFieldsTest, InstructionDocumentsAreCopiedAtTheNextPage)
{
    const QString folder = dir.filePath(QStringLiteral("res"));
    QDir().mkpath(folder);
    auto put = [&](const QString& name, const QStringList& pages) {
        QFile f(folder + u'/' + name);
        f.open(QIODevice::WriteOnly);
        f.write(makePdf(pages));
    };
    put(QStringLiteral("I864P.pdf"), {"P1", "P2", "P3", "P4", "P5", "P6"});
    put(QStringLiteral("M476.pdf"), {"Guide"});
    Resources::setFolder(folder);

    for (int i = 0; i < 6; ++i) {
        doc.Append();
        doc.EndPage();
    }
    EXPECT_EQ(Forms::PrepareInstructions(doc, 7, QStringLiteral("i864p")), 13);
    EXPECT_EQ(Forms::PrepareInstructions(doc, 13, QStringLiteral("M476")), 14);
    EXPECT_EQ(doc.GetPageCount(), 13);
    // Codes that are not in the table leave the document as it was.
    EXPECT_EQ(Forms::PrepareInstructions(doc, 14, QStringLiteral("I864PInstructions")), 0);
    EXPECT_EQ(Forms::PrepareInstructions(doc, 14, QString()), 0);
    EXPECT_TRUE(reports.isEmpty());
    // A document missing from the Resources folder: nothing imported.
    EXPECT_EQ(Forms::PrepareInstructions(doc, 14, QStringLiteral("Q100Chinese")), 0);
    EXPECT_EQ(doc.GetPageCount(), 13);
    EXPECT_EQ(reports.size(), 1);

    const auto pages = readWords(save());
    ASSERT_EQ(pages.size(), 13);
    EXPECT_EQ(pageText(pages[6]), "P1");
    EXPECT_EQ(pageText(pages[11]), "P6");
    EXPECT_EQ(pageText(pages[12]), "Guide");
}

} // namespace

namespace {

TEST_F(PdfFieldsTest, LongTitlesAndPageLabelsStayOnTheirPage)
{
    // A title of three lines at 14 points and labels such as "Page 1 of 10"
    // are wider or taller than their rectangles: the table still keeps to its
    // own pages, also after a letterhead text set AddCoverLetter.
    doc.Append();
    doc.EndPage();
    doc.AddCoverLetter = true;
    const QString title = QStringLiteral("Father's Periods of Physical Presence in the US\r(DS-2029 Attachment)");
    QStringList values;
    for (int r = 0; r < 230; ++r)
        values << QStringLiteral("row%1").arg(r);
    EXPECT_EQ(Forms::PrepareAttachment(doc, 1, kCourier, title, {QStringLiteral("From")}, values, {100}), 11);
    EXPECT_EQ(doc.GetPageCount(), 11);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
    const auto pages = readWords(save());
    ASSERT_EQ(pages.size(), 11);
    for (int p = 1; p <= 10; ++p) {
        const QString text = pageText(pages[p]);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Father's Periods of Physical Presence in the US (DS-2029 Attachment) From")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Page %1 of 10").arg(p))) << text.toStdString();
        for (const Word& w : pages[p]) {
            if (w.text == QLatin1String("Attachment)"))
                EXPECT_LE(w.yMax, 72) << "title runs into the table on page " << p;
            if (w.text == QLatin1String("10") && w.yMin > 700)
                EXPECT_LE(w.yMax, 780) << "page label off its place on page " << p;
        }
    }
}

} // namespace
