// The resource files the build generates: every item is there, loads, and is plain data.
#include "resources/decrypt.h"
#include "resources/resources.h"
#include "support/testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace {

struct PdfFacts {
    int pages = 0;
    QSizeF firstPage;
};

PdfFacts facts(const QByteArray& pdf, const QString& name)
{
    QPDF q;
    q.processMemoryFile(name.toStdString().c_str(), pdf.constData(), static_cast<size_t>(pdf.size()));
    auto pages = QPDFPageDocumentHelper(q).getAllPages();
    PdfFacts f;
    f.pages = static_cast<int>(pages.size());
    if (!pages.empty()) {
        const auto box = pages.front().getMediaBox().getArrayAsRectangle();
        f.firstPage = QSizeF(box.urx - box.llx, box.ury - box.lly);
    }
    return f;
}

} // namespace

TEST(GeneratedResources, EveryItemIsInTheBuildsResourcesFolder)
{
    Resources::setFolder(QString());
    const auto items = Resources::itemFiles();
    EXPECT_EQ(items.size(), 16u + 1u + 12u + 1u + 17u + 27u);
    for (const auto& [name, file] : items) {
        SCOPED_TRACE(file.toStdString());
        const QFileInfo info(testsupport::resourcesDir() + "/" + file);
        ASSERT_TRUE(info.isFile());
        EXPECT_GT(info.size(), 0);
    }
}

TEST(GeneratedResources, PicturesLoadAtTheSizeTheirPlacesNeed)
{
    Resources::setFolder(QString());
    const std::pair<QImage (*)(), QSize> pictures[] = {
        {Resources::BWtick14, {14, 14}},          {Resources::BWcross14, {14, 14}},
        {Resources::NavBackButton, {27, 23}},     {Resources::NavBackButtonDisabled, {27, 23}},
        {Resources::NavForwardButton, {27, 23}},  {Resources::NavForwardButtonDisabled, {27, 23}},
        {Resources::KIHeadline2, {800, 118}},     {Resources::BWbluegreencheck, {95, 113}},
        {Resources::BWblueredcross, {95, 113}},   {Resources::documentprint, {65, 65}},
        {Resources::BWEdit24, {24, 24}},          {Resources::BWVerify24, {24, 24}},
        {Resources::BWAdvice24, {24, 24}},        {Resources::BWForms24, {24, 24}},
        {Resources::BWHelp24, {24, 24}},          {Resources::BWFamily24, {24, 24}},
    };
    for (const auto& [item, size] : pictures) {
        const QImage image = item();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), size);
        // Something is drawn: not every pixel is transparent.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn);
    }
}

TEST(GeneratedResources, DocumentsArePlainAndOpen)
{
    Resources::setFolder(QString());
    // Pages the form fillers rely on, at least.
    const QHash<QString, int> formPages = {
        {"G1145", 1}, {"I9", 1},     {"I485", 6}, {"I765", 1},   {"I130", 2},  {"G325A", 1},
        {"I864W", 1}, {"I864EZ", 5}, {"I864", 8}, {"I864A", 3},  {"I131", 3},  {"DS11", 2},
        {"DS2029", 2}, {"DS3032", 1}, {"I751", 3}, {"N400", 10}, {"DS230", 4}, {"KIHeader", 1},
    };
    int pdfs = 0;
    for (const auto& [name, file] : Resources::itemFiles()) {
        if (file.endsWith(".png"))
            continue;
        SCOPED_TRACE(file.toStdString());
        QFile f(testsupport::resourcesDir() + "/" + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        // Stored plain: the decipherment hands every file back unchanged.
        ASSERT_TRUE(Kestmar::isPlainResource(stored));
        EXPECT_EQ(Kestmar::Decrypt(stored), stored);
        if (file.endsWith(".rtf"))
            EXPECT_TRUE(stored.startsWith("{\\rtf1"));
        if (!file.endsWith(".pdf"))
            continue;
        ++pdfs;
        ASSERT_TRUE(stored.startsWith("%PDF-"));
        const PdfFacts pdf = facts(stored, file);
        EXPECT_GE(pdf.pages, formPages.value(name, 1));
        EXPECT_NEAR(pdf.firstPage.width(), 612, 0.5); // US Letter
        EXPECT_NEAR(pdf.firstPage.height(), 792, 0.5);
    }
    EXPECT_EQ(pdfs, 1 + 17 + 27);
    EXPECT_EQ(facts(Resources::KIHeader(), "KIHeader.pdf").pages, 1);
    EXPECT_TRUE(Resources::LicenseAgreement().contains("not give legal advice"));
}

// The letterhead leaves the advice text's rectangle (x 71, y 125, 472 x 572
// pt from the top) blank and draws its heading above it.
TEST(GeneratedResources, LetterheadKeepsTheTextRectangleBlank)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", "72", "-gray", "-singlefile",
                                              testsupport::resourcesDir() + "/KIHeader.pdf", dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage page(dir.filePath("page.pgm"));
    ASSERT_EQ(page.size(), QSize(612, 792));
    int inked = 0, inkedAbove = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) > 250)
                continue;
            if (x >= 71 && x < 71 + 472 && y >= 125 && y < 125 + 572)
                ++inked;
            else if (y < 125)
                ++inkedAbove;
        }
    }
    EXPECT_EQ(inked, 0);
    EXPECT_GT(inkedAbove, 500);
}

// Each instruction document stands in for one publication and names it.
TEST(GeneratedResources, InstructionStandInsNameTheirDocuments)
{
    QFile list(QStringLiteral(KESTMAR_TEST_DATA "/../../resources/documents/documents.json"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QJsonArray documents = QJsonDocument::fromJson(list.readAll()).array();
    QStringList names;
    for (const QJsonValue& entry : documents) {
        const QString name = entry[QStringLiteral("name")].toString();
        const QString title = entry[QStringLiteral("title")].toString().simplified();
        SCOPED_TRACE(name.toStdString());
        names.append(name);
        ASSERT_FALSE(title.isEmpty());
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {testsupport::resourcesDir() + "/" + name + ".pdf", "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        ASSERT_EQ(text.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).simplified().contains(title))
            << title.toStdString();
    }
    const QStringList expected{
        "DS2029Instructions", "I9Instructions", "I130Instructions", "I131Instructions", "I485Instructions",
        "I751Instructions", "I765Instructions", "I864Instructions", "I864AInstructions", "I864EZInstructions",
        "I864P", "I864WInstructions", "N400Instructions", "M476", "M617", "M618", "M685", "M654", "G1151",
        "Q100Chinese", "Q100English", "Q100Spanish", "Q100Tagalog", "Q100Vietnamese", "READINGVOCAB",
        "WRITINGVOCAB", "PhotoGuide"};
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(expected.begin(), expected.end()));
    EXPECT_EQ(names.size(), expected.size());
}
