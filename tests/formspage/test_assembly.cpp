// Producing the ticked documents as one PDF: the walk over the rows, the
// writer table, failures, and the file written.
#include "case/kestmar.h"
#include "forms/assembly.h"
#include "forms/mydynapdfmbs.h"
#include "pdfread.h"
#include "support/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using formspagetest::pageTexts;
using Forms::ListRow;

namespace {

const QString kAdvice = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038{\\fonttbl\\f0\\fswiss Helvetica;}\\f0 Zebracorn advice for the "
    "family.}");

class AssemblyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousFeedback = MyDynapdfMBS::setFeedbackHandler([this](const QString& r) { reports << r; });
    }
    void TearDown() override
    {
        Forms::resetFormWriters();
        MyDynapdfMBS::setFeedbackHandler(previousFeedback);
    }
    // A writer that records the page it is handed and adds `pages` blank pages.
    Forms::FormWriter recording(QList<int>& pagesSeen, int pages, bool fail = false)
    {
        return [&pagesSeen, pages, fail](MyDynapdfMBS& doc, int page, const QString&, const QString&,
                                         const Forms::FormContext&) {
            pagesSeen << page;
            for (int i = 0; i < pages; ++i) {
                doc.Append();
                doc.EndPage();
            }
            return fail ? 0 : page + pages;
        };
    }
    QTemporaryDir dir;
    QStringList reports;
    MyDynapdfMBS::FeedbackHandler previousFeedback;
};

TEST_F(AssemblyTest, WriterCodeByTag)
{
    const struct {
        const char* tag;
        const char* code;
    } cases[] = {
        {"I130Instructions", "Instructions"}, {"Instructions", "Instructions"}, {"photoguideinstructions", "Instructions"},
        {"Advice", "Advice"},   {"advice", "Advice"},     {"Advice,1", ""},
        {"DS11,1", "DS11"},     {"DS11", "DS11"},         {"I130,Spouse 0,1", "I130"},
        {"I864A,m,,1", "I864A"}, {"i864ez,father", "I864EZ"}, {"I864,f,1,0,0,0,0", "I864"},
        {"DS2029", "DS2029"},   {"ds2029,1", ""},         {"I9", "I9"}, {"I9,", ""},
        {"COVER", "COVER"},     {"cover,anything", "COVER"}, {"ignore", ""}, {"", ""}, {"XYZ,1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Forms::WriterCode(QString::fromUtf8(c.tag)), QString::fromUtf8(c.code)) << c.tag;
}

TEST_F(AssemblyTest, TickedRowsInListOrderEachStartingAfterTheLast)
{
    QList<int> i9Pages, n400Pages;
    Forms::setFormWriter(QStringLiteral("I9"), recording(i9Pages, 2));
    Forms::setFormWriter(QStringLiteral("N400"), recording(n400Pages, 3));

    MyDynapdfMBS doc;
    const QList<ListRow> rows = {
        {"Advice", "Advice", true},
        {"Heading", "ignore", true},
        {"N-400", "N400,0", false},
        {"I-9", "I9", true},
        {"Not a form", "I9,extra", true},
        {"Instructions", "I130Instructions", true},
        {"N-400", "n400,1", true},
    };
    const Forms::WalkResult walk = Forms::WriteDocuments(doc, 1, rows, "Courier", kAdvice, {});
    EXPECT_TRUE(walk.failed.isEmpty());
    // Advice on one letterhead page, the I-9 from page 2, the instructions
    // (one page) on page 4, the N-400 from page 5.
    EXPECT_EQ(i9Pages, QList<int>({2}));
    EXPECT_EQ(n400Pages, QList<int>({5}));
    EXPECT_EQ(walk.nextPage, 8);
    EXPECT_EQ(doc.GetPageCount(), 7);
}

TEST_F(AssemblyTest, AFailedWriterIsNamedAndTheNextRowGoesOnAfterIt)
{
    QList<int> failing, after;
    Forms::setFormWriter(QStringLiteral("I130"), recording(failing, 2, true));
    Forms::setFormWriter(QStringLiteral("I485"), recording(after, 1));
    const QList<ListRow> rows = {
        {"I-130 Petition", "I130,father,1", true},
        {"Missing instructions", "NoSuchInstructions", true},
        {"I-485", "I485,,0", true},
    };
    MyDynapdfMBS doc;
    const Forms::WalkResult walk = Forms::WriteDocuments(doc, 1, rows, "Courier", QString(), {});
    EXPECT_EQ(walk.failed, QStringList({"I-130 Petition", "Missing instructions"}));
    // Never page 0: the I-485 starts after the two pages the failed writer left.
    EXPECT_EQ(after, QList<int>({3}));
    EXPECT_EQ(walk.nextPage, 4);

    // A whole run with a failure leaves the file that was there untouched.
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older document");
    old.close();
    const Forms::AssemblyResult result = Forms::AssembleDocuments(rows, QString(), {}, target);
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.failedDocuments, QStringList({"I-130 Petition", "Missing instructions"}));
    QFile reread(target);
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    EXPECT_EQ(reread.readAll(), QByteArray("older document"));
}

TEST_F(AssemblyTest, WritesAdviceFormsAndInstructionsIntoOneFile)
{
    const QString target = dir.filePath(QStringLiteral("Dovavezurov PDF Documents.pdf"));
    Forms::FormContext context;
    context.info = testsupport::record({{"firstname", "Ana"}});
    const QList<ListRow> rows = {
        {"Kestmar Dovavezurov Instructions", "Advice", true},
        {"Cover", "COVER", true},
        {"I-9 Employment Eligibility Form", "I9", true},
        {"Government Instructions", "ignore", false},
        {"N-400 Naturalization Instructions", "N400Instructions", true},
        {"Photo Specifications", "PhotoGuideInstructions", false},
    };
    const Forms::AssemblyResult result = Forms::AssembleDocuments(rows, kAdvice, context, target);
    ASSERT_FALSE(result.failed) << reports.join(u'\n').toStdString();
    EXPECT_TRUE(result.written);

    const QStringList pages = pageTexts(target);
    ASSERT_EQ(pages.size(), result.pageCount);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("Zebracorn advice for the family.")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("Employment Eligibility Verification")) << pages[1].toStdString();
    EXPECT_TRUE(pages[2].contains("Instructions for Form N-400")) << pages[2].toStdString();
    EXPECT_FALSE(pages.join(u' ').contains("Photo"));
}

TEST(ProposedDocumentsName, FromTheNames)
{
    using testsupport::record;
    EXPECT_EQ(Forms::ProposedDocumentsName(Dictionary()), "Dovavezurov PDF Documents.pdf");
    EXPECT_EQ(Forms::ProposedDocumentsName(record({{"lastname", "Lee"}})), "Dovavezurov PDF Documents.pdf");
    EXPECT_EQ(Forms::ProposedDocumentsName(record({{"FirstName", "Ana"}})), "Dovavezurov PDF Documents for Ana.pdf");
    EXPECT_EQ(Forms::ProposedDocumentsName(record({{"firstname", "Ana "}, {"lastname", "Lee"}})),
              "Dovavezurov PDF Documents for Ana  Lee.pdf");
}

} // namespace
