// The Verify toggle of a case window marks the rows of its page list.
#include "app/toolbar.h"
#include "resources/resources.h"
#include "window/containerlist.h"
#include "window/windowtest.h"

#include <QAction>
#include <QImage>
#include <QPixmap>

namespace {

// Intro, the father's folder with his parent page and the arrest list, and
// the impact page.
QStringList pages(const Dictionary&)
{
    return {"Personal Info,Father,Impact", "Intro,,BImpactOfCrimes", ";Parents,Arrests;",
            ";ParentInfo_father,BListOfArrests;"};
}

QImage image(const QIcon& icon) { return icon.pixmap(14, 14).toImage().convertToFormat(QImage::Format_ARGB32); }
QImage image(const QImage& picture) { return QPixmap::fromImage(picture).toImage().convertToFormat(QImage::Format_ARGB32); }

class VerifyWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        WindowServices::containerListItems = pages;
        ASSERT_FALSE(Resources::BWtick14().isNull());
    }

    // Every row's mark: "tick", "cross" or "" for none.
    QStringList marks() const
    {
        const QImage tick = image(Resources::BWtick14());
        const QImage cross = image(Resources::BWcross14());
        QStringList found;
        for (int row = 0; row < window->ListCount(); ++row) {
            const QIcon icon = window->RowPicture(row);
            found << (icon.isNull() ? "" : image(icon) == tick ? "tick" : image(icon) == cross ? "cross" : "?");
        }
        return found;
    }

    const Dictionary answers = testsupport::record({{"FirstName", "A"},
                                                    {"LastName", "B"},
                                                    {"DOB", testsupport::at(1990, 1, 1)},
                                                    {"CityOfBirth", "C"},
                                                    {"CountryOfBirth", "MEX"},
                                                    {"HasOtherNames", "0"},
                                                    {"gender", "M"},
                                                    {"USCParent", "0"},
                                                    {"USCStepParentOrSibling", "0"},
                                                    {"father-DovavezurovStatus", "USC"},
                                                    {"father-Adoptive", "0"},
                                                    {"father-Deceased", "0"},
                                                    {"Inadmissible", "0"}});
};

TEST_F(VerifyWindow, VerifyMarksEveryRowAndFindsTheFailingPage)
{
    Main* w = open(answers);
    ASSERT_EQ(w->ListCount(), 5);
    EXPECT_EQ(marks(), QStringList(5, ""));

    // A case with a page still to answer (no arrest listed) is recognised.
    EXPECT_FALSE(WindowServices::verifyAll(*w, false, false));
    EXPECT_EQ(marks(), (QStringList{"tick", "tick", "tick", "cross", "tick"}));

    // Released: the toggle clears the marks; pushed: it marks again.
    w->toolbar()->Verify->trigger();
    ASSERT_TRUE(w->verifyPushed());
    EXPECT_EQ(marks(), (QStringList{"tick", "tick", "tick", "cross", "tick"}));
    w->toolbar()->Verify->trigger();
    EXPECT_EQ(marks(), QStringList(5, ""));
    w->toolbar()->Verify->trigger();

    // Answering the page and rebuilding the list renews the marks.
    w->immigrationinfo.SetValue("Arrest Incident 0-DateOfIncident", testsupport::at(2010, 1, 1));
    for (const char* field : {"Reason", "Location", "Outcome"})
        w->immigrationinfo.SetValue(QStringLiteral("Arrest Incident 0-") + field, "x");
    w->ContainerListInit();
    EXPECT_EQ(marks(), QStringList(5, "tick"));
    EXPECT_TRUE(WindowServices::verifyAll(*w, false, true));
}

TEST_F(VerifyWindow, ExpandAllOpensClosedFoldersBeforeChecking)
{
    Main* w = open(answers);
    w->setExpanded(1, false);
    ASSERT_EQ(w->ListCount(), 3);
    EXPECT_TRUE(WindowServices::verifyAll(*w, false, false)) << "the failing page is behind a closed folder";
    EXPECT_FALSE(WindowServices::verifyAll(*w, false, true));
    EXPECT_EQ(w->ListCount(), 5);
    EXPECT_EQ(marks(), (QStringList{"tick", "tick", "tick", "cross", "tick"}));
}

} // namespace
