// The form-template generator: what a data file says is where it lands on the page.
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Word {
    int page;
    QString text;
    QRectF box;
};

QString generator() { return QCoreApplication::applicationDirPath() + "/kestmar_resgen"; }

// Runs a program; returns its exit code (-1 when it did not run).
int run(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitCode();
}

std::vector<Word> words(const QString& pdf)
{
    QByteArray xml;
    EXPECT_EQ(run("pdftotext", {"-bbox", pdf, "-"}, &xml), 0);
    std::vector<Word> result;
    QXmlStreamReader r(xml);
    int page = 0;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == u"page")
            ++page;
        if (r.name() == u"word") {
            const auto a = r.attributes();
            const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                             QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
            result.push_back({page, r.readElementText(), box});
        }
    }
    return result;
}

class FormTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()
            || QStandardPaths::findExecutable("pdftoppm").isEmpty())
            GTEST_SKIP() << "poppler-utils not installed";
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
    const QString sample = QStringLiteral(KESTMAR_TEST_DATA "/forms/SampleForm.json");
};

} // namespace

TEST_F(FormTemplateTest, SampleFormLabelsAndBoxesAreWhereTheDataSays)
{
    const QString pdf = dir.filePath("sample.pdf");
    ASSERT_EQ(run(generator(), {"form", sample, pdf}), 0);

    QFile f(sample);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray pages = QJsonDocument::fromJson(f.readAll()).object().value("pages").toArray();
    const std::vector<Word> found = words(pdf);

    // Every label's first word starts at its (x, y): the top-left corner of its
    // line, or its right end for a right-aligned label.
    int checked = 0;
    for (int p = 0; p < pages.size(); ++p) {
        for (const QJsonValue& v : pages[p].toObject().value("texts").toArray()) {
            const QJsonObject t = v.toObject();
            const QString first = t.value("text").toString().section(' ', 0, 0);
            SCOPED_TRACE(first.toStdString());
            const auto w = std::find_if(found.begin(), found.end(),
                                        [&](const Word& w) { return w.page == p + 1 && w.text == first; });
            ASSERT_NE(w, found.end());
            const double x = t.value("align").toString() == "right" ? w->box.right() : w->box.left();
            EXPECT_NEAR(x, t.value("x").toDouble(), 0.5);
            EXPECT_NEAR(w->box.top(), t.value("y").toDouble(), 0.5);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 5);

    // The frame: form number at the top, page numbers at the foot.
    const auto page2 = std::find_if(found.begin(), found.end(), [](const Word& w) { return w.text == "2" && w.page == 2; });
    ASSERT_NE(page2, found.end());
    EXPECT_GT(page2->box.top(), 750);

    // The first box's edges are drawn and its inside is left blank (144 dpi: 2 px a point).
    ASSERT_EQ(run("pdftoppm", {"-png", "-r", "144", "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("p1")}), 0);
    const QImage image(dir.filePath("p1.png"));
    ASSERT_FALSE(image.isNull());
    const auto dark = [&](double xPt, double yPt) {
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(image.pixel(int(xPt * 2) + dx, int(yPt * 2) + dy)));
        return darkest < 128;
    };
    EXPECT_TRUE(dark(36 + 120, 120));       // top edge
    EXPECT_TRUE(dark(36 + 120, 140));       // bottom edge
    EXPECT_TRUE(dark(36, 130));             // left edge
    EXPECT_TRUE(dark(276, 130));            // right edge
    EXPECT_FALSE(dark(36 + 120, 130));      // inside
    EXPECT_TRUE(dark(300, 300));            // the rule
    EXPECT_FALSE(dark(300, 280));
}

TEST_F(FormTemplateTest, BadDataIsRefusedAndLeavesNoFile)
{
    const char* bad[] = {
        "not json",
        R"({"title": "No form number"})",
        R"({"form": "X", "title": "T", "pages": [{"boxes": [{"x": 1, "y": 2, "w": 3}]}]})",
        R"({"form": "X", "title": "T", "pages": [{"texts": [{"x": 1, "y": 2}]}]})",
        R"({"form": "X", "title": "T", "pages": [{"texts": [{"x": "1", "y": 2, "text": "a"}]}]})",
        R"({"form": "X", "title": "T", "pages": [{"texts": [{"x": 1, "y": 2, "text": "a", "align": "up"}]}]})",
    };
    for (const char* data : bad) {
        SCOPED_TRACE(data);
        QFile f(dir.filePath("bad.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();
        const QString out = dir.filePath("bad.pdf");
        EXPECT_EQ(run(generator(), {"form", f.fileName(), out}), 1);
        EXPECT_FALSE(QFile::exists(out));
    }
}
