// The program as the desktop starts it: the real executable under the
// offscreen platform, its file types, and the desktop entry and MIME type
// that hand ".7zi" files to it.
#include "app/app.h"
#include "app/filetypes.h"
#include "case/casefile.h"
#include "case/kestmar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

QString sourceFile(const QString& relative)
{
    return QDir::cleanPath(QStringLiteral(KESTMAR_TEST_DATA "/../../") + relative);
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(FileTypesTest, CaseFilesAndPdf)
{
    const FileType& caseFile = FileTypes::KestmarDovavezurovFile();
    EXPECT_EQ(caseFile.name, "dovavezurov file");
    EXPECT_EQ(caseFile.extensions, ".7zi");
    EXPECT_EQ(caseFile.macType, "7ziX");
    EXPECT_EQ(caseFile.macCreator, "7ziX");
    EXPECT_EQ(caseFile.filter(), "dovavezurov file (*.7zi)");
    const FileType& pdf = FileTypes::PDF();
    EXPECT_EQ(pdf.name, "Adobe PDF Files");
    EXPECT_EQ(pdf.extensions, ".pdf");
    EXPECT_EQ(pdf.macType, "PDF ");
    EXPECT_EQ(pdf.macCreator, "CARO");
}

// The desktop entry opens case files with the program: it takes files, names
// the MIME type, and that type is the one whose glob is the case-file extension.
TEST(DesktopEntryTest, OpensCaseFilesThroughTheirMimeType)
{
    const QString entry = readText(sourceFile("resources/desktop/dovavezurov.desktop.in"));
    ASSERT_FALSE(entry.isEmpty());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    const QRegularExpression exec(QStringLiteral("^Exec=@KESTMAR_INSTALLED_PROGRAM@ %[fF]$"),
                                  QRegularExpression::MultilineOption);
    EXPECT_TRUE(exec.match(entry).hasMatch()) << entry.toStdString();
    const QRegularExpression mimeLine(QStringLiteral("^MimeType=(.*)$"), QRegularExpression::MultilineOption);
    const QStringList entryTypes = mimeLine.match(entry).captured(1).split(';', Qt::SkipEmptyParts);

    QFile mimeFile(sourceFile("resources/desktop/dovavezurov-mime.xml"));
    ASSERT_TRUE(mimeFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&mimeFile);
    QString type;
    QStringList globs;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value("type").toString();
        else if (xml.name() == QLatin1String("glob"))
            globs.append(xml.attributes().value("pattern").toString());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(entryTypes, QStringList{type});
    EXPECT_EQ(globs, QStringList{"*" + FileTypes::KestmarDovavezurovFile().extensions});

    // The entry as installed passes the desktop's own check, where the tool is installed.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile installed(dir.filePath("dovavezurov.desktop"));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.write(QString(entry).replace("@KESTMAR_INSTALLED_PROGRAM@", "/opt/dovavezurov/bin/dovavezurov").toUtf8());
    installed.close();
    QProcess check;
    check.start(validator, {installed.fileName()});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
}

// The built program starts under the offscreen platform: on a first start it
// makes its preferences file from the defaults and waits at the agreement.
TEST(ProgramStartTest, FirstStartMakesThePreferencesAndWaitsAtTheAgreement)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/dovavezurov");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.insert("HOME", home.path());
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner);
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, {});
    ASSERT_TRUE(run.waitForStarted(10000));

    const QString prefsFile = home.filePath("config/Dovavezurov/Kestmar Dovavezurov Preferences.7zi");
    const bool made = QTest::qWaitFor([&] { return QFileInfo(prefsFile).size() > 0; }, 30000);
    // Still running: the agreement waits for an answer.
    const bool running = made && !run.waitForFinished(300);
    const QString output = QString::fromUtf8(run.readAll());
    run.kill();
    run.waitForFinished(10000);
    ASSERT_TRUE(made) << output.toStdString();
    EXPECT_TRUE(running) << output.toStdString();

    const std::optional<Dictionary> prefs = Kestmar::readfile(prefsFile);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(Kestmar::kerror, 0);
    EXPECT_TRUE(prefs->Value("DocType").is("US Dovavezurov Prefs"));
    EXPECT_TRUE(prefs->Value("showlicense").is("1"));
}
