// The case analysis run for a case window: the verification pass over its page
// list and its Verify toggle.
#include "app/toolbar.h"
#include "windowtest.h"

#include <QAction>

using testsupport::record;

TEST_F(WindowTest, AnalysisVerifiesThePageListAndKeepsFailuresInView)
{
    Main* w = open(record({{"DovavezurovStatus", "USC"}, {"CountryOfBirth", "USA"}}));
    const Dictionary failed = WindowServices::CaseType(*w);
    EXPECT_EQ(failed.Value("AllGood").text(), "0");
    EXPECT_TRUE(failed.Value("ShortAdvice").text().startsWith("Verification of the information you entered has failed"));
    EXPECT_TRUE(w->verifyPushed());
    EXPECT_TRUE(failed.Value("LongAdvice").text().startsWith("{\\rtf1"));

    // The Forms button refuses the case and shows the advice.
    w->KIToolbar_Action(w->toolbar()->Forms);
    EXPECT_EQ(w->CCShown->pageClass(), "Advice");
}
