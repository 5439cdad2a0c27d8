#include "case/casefile.h"
#include "case/kestmar.h"
#include "fuzz/casefile_check.h"
#include "support/testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <sys/resource.h>

using testsupport::at;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString seedDir() { return QStringLiteral(KESTMAR_TEST_DATA "/casefiles"); }

QByteArray seed(const char* name) { return readAll(seedDir() + "/" + QString::fromLatin1(name)); }

// Every kind of value and every character that needs care.
Dictionary awkwardRecord()
{
    return testsupport::record({
        {"DocType", "US Dovavezurov"},
        {"FirstName", QString::fromUtf8("Łukasz")},
        {"Spouse 0-FirstName", QString::fromUtf8("王芳 😀 São")},
        {"Markup", "a < b && c > d \"quoted\" 'single' ]]> <!-- -->"},
        {"Injection", "x</string>\r<string key=\"doctype\">Evil</string><string key=\"checksum\">0"},
        {"Line Ends", "one\rtwo\nthree\r\nfour\n\rfive\t"},
        {"Controls", QString("nul") + QChar(0) + "vt\x0b" + "ff\x0c" + "del\x7f" + QChar(0x85) + QChar(0xFFFE)},
        {"Key \"with\" <odd> & chars\r\n", "v"},
        {"Empty", ""},
        {"DatelikeText", "2020-01-01 00:00:00"},
        {"DOB", QDate(1984, 2, 29)},
        {"datecreated", at(2026, 12, 17, 9, 30, 5)},
        {"Far Dates 0-From", QDate(1, 1, 1)},
        {"Far Dates 0-To", QDate(9999, 12, 31)},
        {"NoDate", QDateTime()},
    });
}

} // namespace

TEST(CaseFile, RoundTripKeepsEveryValueKindAndCharacter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("case.7zi");
    const Dictionary original = awkwardRecord();
    ASSERT_EQ(Kestmar::writefile(path, original), 0);

    Kestmar::kerror = -1;
    const auto read = Kestmar::readfile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(Kestmar::kerror, 0);
    EXPECT_EQ(read->Count(), original.Count());
    for (const QString& key : original.Keys()) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(read->HasKey(key));
        EXPECT_EQ(read->Value(key), original.Value(key)); // same kind, same value
    }
    // Keys come back in lower case, in the order written, and are found under any case.
    QStringList lower;
    for (const QString& key : original.Keys())
        lower << key.toLower();
    EXPECT_EQ(read->Keys(), lower);
    EXPECT_EQ(read->Value("SPOUSE 0-firstNAME").text(), QString::fromUtf8("王芳 😀 São"));
    EXPECT_TRUE(read->Value("dob").isDate());
    EXPECT_EQ(read->Value("DOB").date(), at(1984, 2, 29));
    EXPECT_FALSE(read->Value("DatelikeText").isDate());
    EXPECT_TRUE(read->Value("NoDate").isDate());
    EXPECT_EQ(read->Value("doctype").text(), "US Dovavezurov");
}

TEST(CaseFile, FileIsOneEntryPerCrLineAndTypedTextAddsNoEntries)
{
    const Dictionary record = awkwardRecord();
    const QByteArray bytes = Kestmar::casefiletext(record);
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.endsWith("</casefile>\r"));
    // Declaration, root, one line per entry, the digest entry, the root's end.
    EXPECT_EQ(bytes.count('\r'), record.Count() + 4);
    EXPECT_EQ(bytes.count("<string") + bytes.count("<date"), record.Count() + 1);
    EXPECT_TRUE(bytes.contains("<string key=\"checksum\">"));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QString::fromUtf8("\"firstname\">Łukasz<")));
}

TEST(CaseFile, WriterMatchesTheDocumentedFormatByteForByte)
{
    // A record written by hand from docs/case-file-format.md.
    const Dictionary record = testsupport::record({
        {"DocType", "US Dovavezurov"},
        {"Name", "A&B"},
        {"DOB", QDate(1990, 2, 3)},
    });
    const QByteArray canonical = QByteArray("s7:doctype14:US Dovavezurov\n") + "s4:name3:A&B\n"
        + "d3:dob19:1990-02-03 00:00:00\n";
    const QByteArray md5 = QCryptographicHash::hash(canonical, QCryptographicHash::Md5).toHex();
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<casefile>\r"
                                "<string key=\"doctype\">US Dovavezurov</string>\r"
                                "<string key=\"name\">A&amp;B</string>\r"
                                "<date key=\"dob\">1990-02-03 00:00:00</date>\r"
                                "<string key=\"checksum\">"
        + md5 + "</string>\r</casefile>\r";
    EXPECT_EQ(Kestmar::casefiletext(record), expected);

    // The writer and the seed generator agree on a richer file too.
    const auto seedRecord = Kestmar::readfile({}, seed("valid-case.7zi"));
    ASSERT_TRUE(seedRecord);
    EXPECT_EQ(Kestmar::kerror, 0);
    EXPECT_EQ(Kestmar::casefiletext(*seedRecord), seed("valid-case.7zi"));
}

TEST(CaseFile, DataKeyNamedChecksumIsNeverWritten)
{
    const Dictionary record = testsupport::record({{"a", "1"}, {"CheckSum", "forged"}, {"b", "2"}});
    const QByteArray bytes = Kestmar::casefiletext(record);
    EXPECT_FALSE(bytes.contains("forged"));
    const auto read = Kestmar::readfile({}, bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(Kestmar::kerror, 0);
    EXPECT_EQ(read->Keys(), (QStringList{"a", "b"}));
}

TEST(CaseFile, DamagedTextStillGivesWhatWasRead)
{
    const QByteArray good = Kestmar::casefiletext(testsupport::record({
        {"DocType", "US Dovavezurov"}, {"City", "Paris"}, {"DOB", QDate(1990, 2, 3)}}));

    QByteArray tampered = good;
    tampered[tampered.indexOf("Paris")] = 'B';
    auto read = Kestmar::readfile({}, tampered);
    ASSERT_TRUE(read);
    EXPECT_EQ(Kestmar::kerror, 3);
    EXPECT_EQ(read->Value("city").text(), "Baris");
    EXPECT_EQ(read->Count(), 3);

    const QByteArray truncated = good.left(good.indexOf("<date"));
    read = Kestmar::readfile({}, truncated);
    ASSERT_TRUE(read);
    EXPECT_EQ(Kestmar::kerror, 3);
    EXPECT_EQ(read->Keys(), (QStringList{"doctype", "city"}));

    for (const QByteArray& noEntries : {QByteArray("<casefile></casefile>"), QByteArray("hello")}) {
        read = Kestmar::readfile({}, noEntries);
        ASSERT_TRUE(read);
        EXPECT_EQ(Kestmar::kerror, 3);
        EXPECT_EQ(read->Count(), 0);
    }
}

TEST(CaseFile, EmptyOrUnreadableGivesNoRecord)
{
    QTemporaryDir dir;
    writeAll(dir.filePath("empty.7zi"), {});
    for (const QString& path : {QString(), dir.filePath("missing.7zi"), dir.filePath("empty.7zi"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        Kestmar::kerror = 0;
        EXPECT_FALSE(Kestmar::readfile(path, QByteArray()));
        EXPECT_EQ(Kestmar::kerror, 2);
    }
    // The file, when given, is what is read.
    writeAll(dir.filePath("one.7zi"), Kestmar::casefiletext(testsupport::record({{"a", "file"}})));
    const auto read = Kestmar::readfile(dir.filePath("one.7zi"), Kestmar::casefiletext(testsupport::record({{"a", "text"}})));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Value("a").text(), "file");
}

TEST(CaseFile, WriteReplacesAtomicallyWithOwnerOnlyPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("case.7zi");
    writeAll(path, "old contents");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther);
    const Dictionary record = testsupport::record({{"DocType", "US Dovavezurov"}});
    ASSERT_EQ(Kestmar::writefile(path, record), 0);
    EXPECT_EQ(readAll(path), Kestmar::casefiletext(record));
    EXPECT_EQ(QFile::permissions(path) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    ASSERT_EQ(Kestmar::writefile(dir.filePath("new.7zi"), record), 0);
    EXPECT_EQ(QFile::permissions(dir.filePath("new.7zi")) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"case.7zi", "new.7zi"}));
}

TEST(CaseFile, FailedWriteReturnsTwoAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const Dictionary record = testsupport::record({{"DocType", "US Dovavezurov"}, {"Big", QString(20000, 'x')}});
    EXPECT_EQ(Kestmar::writefile(QString(), record), 2);
    EXPECT_EQ(Kestmar::writefile(dir.filePath("no such folder/case.7zi"), record), 2);
    EXPECT_EQ(Kestmar::writefile(dir.path(), record), 2); // a folder is no file

    // A write that fails half-way (here: a file-size limit, which holds even
    // for root) must leave the old file exactly as it was.
    const QString path = dir.filePath("case.7zi");
    const QByteArray old = Kestmar::casefiletext(testsupport::record({{"DocType", "US Dovavezurov"}}));
    writeAll(path, old);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = Kestmar::writefile(path, record);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"case.7zi"});
}

// Every seed of the fuzz target, replayed: nothing crashes or hangs, and what
// is read obeys the reader's rules (see casefile_check.h).
TEST(CaseFile, SeedFilesObeyTheReaderRules)
{
    const QStringList names = QDir(seedDir()).entryList({"*.7zi"}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 30);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(casefilecheck::check(readAll(seedDir() + "/" + name)), "");
    }
}

TEST(CaseFile, SeedFilesGiveTheExpectedResults)
{
    struct Case {
        const char* file;
        int kerror;
        int count; // entries returned; -1: no record
    };
    const Case cases[] = {
        {"valid-case.7zi", 0, 12},
        {"valid-prefs.7zi", 0, 4},
        {"valid-empty-record.7zi", 0, 0},
        {"valid-utf8-bom.7zi", 0, 12},
        {"valid-mixed-case-and-duplicate-keys.7zi", 0, 2},
        {"valid-cdata-comments.7zi", 0, 1},
        {"valid-line-end-mixture.7zi", 0, 2},
        {"valid-trailing-junk.7zi", 0, 12},
        {"tampered-value.7zi", 3, 12},
        {"tampered-digest.7zi", 3, 12},
        {"no-digest.7zi", 3, 12},
        {"truncated-mid-entry.7zi", 3, 3},
        {"truncated-before-digest.7zi", 3, 12},
        {"checksum-as-date.7zi", 3, 1},
        {"neither-kind-stops.7zi", 3, 1},
        {"bad-date-stops.7zi", 3, 1},
        {"element-in-entry.7zi", 3, 1},
        {"control-char-reference.7zi", 3, 1},
        {"invalid-utf8.7zi", 3, 1},
        {"nul-bytes.7zi", 3, 1},
        {"undeclared-entities.7zi", 3, 1},
        {"billion-laughs.7zi", 3, 0},
        {"external-entity.7zi", 3, 0},
        {"external-dtd.7zi", 3, 0},
        {"utf16-bom.7zi", 3, 0},
        {"utf16-declared.7zi", 3, 0},
        {"latin1-declared.7zi", 3, 0},
        {"wrong-root.7zi", 3, 0},
        {"many-escapes.7zi", 0, 1},
        {"huge-text.7zi", 0, 1},
        {"empty.7zi", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = seed(c.file);
        ASSERT_TRUE(!bytes.isEmpty() || c.count < 0);
        const auto read = Kestmar::readfile({}, bytes);
        EXPECT_EQ(Kestmar::kerror, c.kerror);
        EXPECT_EQ(read ? read->Count() : -1, c.count);
    }

    const auto valid = Kestmar::readfile({}, seed("valid-case.7zi"));
    ASSERT_TRUE(valid);
    EXPECT_EQ(valid->Value("notes").text(), "line one\rline two\nline three\r\n\ttabbed ]]> end");
    EXPECT_EQ(valid->Value("pasted").text(), QString("form\x0c" "feed\x0b" "vertical") + QChar(0) + "nul");
    EXPECT_EQ(valid->Value("datecreated").date(), at(2026, 12, 17, 9, 30, 5));
    EXPECT_TRUE(valid->Value("emptydate").isDate());
    EXPECT_EQ(valid->Value("emptytext"), CaseValue(""));
    const auto prefs = Kestmar::readfile({}, seed("valid-prefs.7zi"));
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->Value("DocType").text(), "US Dovavezurov Prefs");
    const auto mixed = Kestmar::readfile({}, seed("valid-mixed-case-and-duplicate-keys.7zi"));
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->Keys(), (QStringList{"doctype", "firstname"}));
    EXPECT_EQ(mixed->Value("FirstName").text(), "Anna");
}

TEST(CaseFile, LargeHostileInputsEndQuickly)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<casefile>\r";
    const QByteArray inputs[] = {
        head + QByteArray("<x>").repeated(200000),
        head + "<string key=\"a\">" + QByteArray("<x>").repeated(200000),
        head + "<string key=\"a\">" + QByteArray("&lol;").repeated(200000) + "</string>",
        head + "<string key=\"a\">" + QByteArray("&amp;").repeated(400000) + "</string>",
        head + "<string key=\"a\">" + QByteArray(4 << 20, 'x') + "</string>",
        head + "<string key=\"" + QByteArray(1 << 20, 'k') + "\">v</string>",
        QByteArray(1 << 20, '\0'),
        QByteArray("\r\n").repeated(1 << 19),
    };
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& input : inputs)
        EXPECT_EQ(casefilecheck::check(input), "");
    EXPECT_LT(timer.elapsed(), 10000);
}

// A local time the clock skips on this machine (midnight of a day that starts
// with a daylight-saving change) still reads as a date on that day.
TEST(CaseFile, DateInAClockChangeStaysADateOfThatDay)
{
    const QByteArray savedTz = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/Sao_Paulo"); // clocks went from 00:00 to 01:00 on 2018-11-04
    tzset();
    const QDate day(2018, 11, 4);
    if (QDateTime(day, QTime(0, 0)).isValid()) {
        hadTz ? qputenv("TZ", savedTz) : qunsetenv("TZ");
        tzset();
        GTEST_SKIP() << "no time-zone data for America/Sao_Paulo";
    }
    const QByteArray text = "<casefile><date key=\"d\">2018-11-04 00:00:00</date></casefile>";
    const auto read = Kestmar::readfile({}, text);
    hadTz ? qputenv("TZ", savedTz) : qunsetenv("TZ");
    tzset();
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->Value("d").isDate());
    EXPECT_TRUE(read->Value("d").date().isValid());
    EXPECT_EQ(read->Value("d").date().date(), day);
}
