#include "resources/resources.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the items at an empty temporary folder; back to the build's folder afterwards.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Resources::setFolder(dir.path());
    }
    void TearDown() override { Resources::setFolder(QString()); }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writePicture(const QString& name, QColor colour)
    {
        QImage image(14, 14, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir.filePath(name)));
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(LoadingTest, DocumentIsReadOnceAndKeptBytesForBytes)
{
    const QByteArray bytes("%PDF-1.4\n\x00\xff\r\n binary", 23);
    write("I130.pdf", bytes);
    EXPECT_EQ(Resources::I130(), bytes);
    write("I130.pdf", "changed on disk");
    EXPECT_EQ(Resources::I130(), bytes);
    QFile::remove(dir.filePath("I130.pdf"));
    EXPECT_EQ(Resources::I130(), bytes);
}

TEST_F(LoadingTest, MissingDocumentStaysEmptyForTheRun)
{
    // One item of every kind of text resource.
    EXPECT_TRUE(Resources::N400().isEmpty());
    EXPECT_TRUE(Resources::M476().isEmpty());
    EXPECT_TRUE(Resources::GotoLawyerAdvice().isEmpty());
    EXPECT_TRUE(Resources::KIHeader().isEmpty());
    EXPECT_TRUE(Resources::LicenseAgreement().isEmpty());
    write("N400.pdf", "%PDF late");
    write("M476.pdf", "%PDF late");
    write("GotoLawyerAdvice.rtf", "{\\rtf1}");
    write("KIHeader.pdf", "%PDF late");
    write("LicenseAgreement.txt", "Kestmar");
    EXPECT_TRUE(Resources::N400().isEmpty());
    EXPECT_TRUE(Resources::M476().isEmpty());
    EXPECT_TRUE(Resources::GotoLawyerAdvice().isEmpty());
    EXPECT_TRUE(Resources::KIHeader().isEmpty());
    EXPECT_TRUE(Resources::LicenseAgreement().isEmpty());
    // Another item is unaffected by its neighbours' state.
    write("I9.pdf", "%PDF nine");
    EXPECT_EQ(Resources::I9(), "%PDF nine");
}

TEST_F(LoadingTest, PictureRetriesUntilFoundThenKeepsIt)
{
    EXPECT_TRUE(Resources::BWtick14().isNull());
    write("BWcross14.png", "not a picture");
    EXPECT_TRUE(Resources::BWcross14().isNull());

    writePicture("BWtick14.png", Qt::green);
    writePicture("BWcross14.png", Qt::red);
    const QImage tick = Resources::BWtick14();
    ASSERT_FALSE(tick.isNull());
    EXPECT_EQ(tick.size(), QSize(14, 14));
    EXPECT_EQ(tick.pixelColor(7, 7), QColor(Qt::green));
    EXPECT_EQ(Resources::BWcross14().pixelColor(7, 7), QColor(Qt::red));

    writePicture("BWtick14.png", Qt::blue);
    EXPECT_EQ(Resources::BWtick14().pixelColor(7, 7), QColor(Qt::green)); // kept
    QFile::remove(dir.filePath("BWtick14.png"));
    EXPECT_FALSE(Resources::BWtick14().isNull());
}

TEST(ResourceFolder, DefaultIsBesideTheExecutableFolder)
{
    Resources::setFolder(QString());
    EXPECT_EQ(Resources::folder(), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources"));
    // The test programs live in build/bin, so this is the build's own folder.
    EXPECT_EQ(QFileInfo(Resources::folder()).canonicalFilePath(),
              QFileInfo(testsupport::resourcesDir()).canonicalFilePath());
}
