#include "appfixture.h"

#include "app/app.h"
#include "app/errorreport.h"
#include "forms/mydynapdfmbs.h"
#include "online/feedback.h"

class ErrorReportTest : public ShellTest {};

TEST_F(ErrorReportTest, SevenEntriesSeparatedByTwoCarriageReturns)
{
    EXPECT_EQ(Kestmar::ErrorReport("1.0", 36900, 42, "Out of bounds", {"Main.Open", "App.Run"}),
              "ERROR\r\rVersion: 1.0\r\rVersion Date:36900\r\rError Number: 42\r\r"
              "Error Message: Out of bounds\r\rStack: Main.Open,App.Run\r\rEnd of Error Message");
    EXPECT_EQ(Kestmar::ErrorReport("1.0", 36900, 0, "", {}),
              "ERROR\r\rVersion: 1.0\r\rVersion Date:36900\r\rError Number: 0\r\r"
              "Error Message: No further details available\r\r"
              "Stack: No further details available\r\rEnd of Error Message");
}

TEST_F(ErrorReportTest, UncaughtErrorOpensFeedbackWithTheReport)
{
    App app;
    EXPECT_EQ(App::ShortVersion(), "1.0");
    EXPECT_EQ(App::versionDate(), QDate(2011, 1, 11));
    EXPECT_TRUE(app.Event_UnhandledException(
        Kestmar::RuntimeError("The input should be a multiple of 8 bytes. The data has been corrupted!", 7)));
    const QList<Feedback*> open = windowsOf<Feedback>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0]->TheFeedback,
              "ERROR\r\rVersion: 1.0\r\rVersion Date:36900\r\rError Number: 7\r\r"
              "Error Message: The input should be a multiple of 8 bytes. The data has been corrupted!\r\r"
              "Stack: No further details available\r\rEnd of Error Message");
}

TEST_F(ErrorReportTest, ErrorsLetPassByAnEventEndInTheReport)
{
    App app;
    EXPECT_TRUE(App::guarded([]() -> bool { throw std::runtime_error("index out of range"); }));
    EXPECT_TRUE(App::guarded([]() -> bool { throw 42; }));
    const QList<Feedback*> open = windowsOf<Feedback>();
    ASSERT_EQ(open.size(), 2);
    const QString both = open[0]->TheFeedback + open[1]->TheFeedback;
    EXPECT_TRUE(both.contains("\r\rError Message: index out of range\r\r"));
    EXPECT_TRUE(both.contains("\r\rError Message: No further details available\r\r"));
    EXPECT_FALSE(App::guarded([] { return false; }));
}

TEST_F(ErrorReportTest, EveryPdfErrorOpensAFeedbackWindowWithItsKind)
{
    App app;
    MyDynapdfMBS document;
    EXPECT_NE(document.OpenImportBuffer("no pdf here", 0, QString()), 0);
    document.Event_Error(0, QStringLiteral("A warning."), 0x02000000);
    const QList<Feedback*> open = windowsOf<Feedback>();
    ASSERT_EQ(open.size(), 2);
    const QString both = open[0]->TheFeedback + u'|' + open[1]->TheFeedback;
    EXPECT_TRUE(both.contains("File error: ")) << both.toStdString();
    EXPECT_TRUE(both.contains("Warning: A warning.")) << both.toStdString();
}
