// The verification pass over the page list and the row-id dispatch.
#include "verifytest.h"

#include "resources/resources.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace verifytest;
using Kestmar::verifyAll;
using Kestmar::verifyOne;

namespace {

TEST_F(Verify, RowIdSelectsPageClassAndPersonPrefix)
{
    const Dictionary spouseIntro = testsupport::record({{"Spouse 0-FirstName", "Ana"},
                                                        {"Spouse 0-LastName", "Lee"},
                                                        {"Spouse 0-DOB", D(1990, 1, 1)},
                                                        {"Spouse 0-CityOfBirth", "Lima"},
                                                        {"Spouse 0-CountryOfBirth", "PERU"},
                                                        {"Spouse 0-HasOtherNames", "0"}});
    const Dictionary arrest = testsupport::record({{"Arrest Incident 0-DateOfIncident", D(2010, 1, 1)},
                                                   {"Arrest Incident 0-Reason", "x"},
                                                   {"Arrest Incident 0-Location", "y"},
                                                   {"Arrest Incident 0-Outcome", "z"}});
    expectRows({
        {"person key after the underscore", "Intro_Spouse 0", spouseIntro, true},
        {"no underscore: the beneficiary", "Intro", spouseIntro, false},
        {"page class compared without case", "intro_Spouse 0", spouseIntro, true},
        {"text after a second underscore ignored", "Intro_Spouse 0_whatever", spouseIntro, true},
        {"EmploymentInfo reaches its check", "EmploymentInfo", testsupport::record({{"DovavezurovStatus", "NIV"}}),
         false},
        {"BI94info reaches its check", "BI94info", Dictionary(), false},
        {"unknown page class passes", "NoSuchPage", Dictionary(), true},
        {"unknown page class with a person passes", "NoSuchPage_Spouse 0", Dictionary(), true},
        {"empty row id passes", "", Dictionary(), true},
        {"list walk under the prefix", "BListOfArrests", arrest, true},
    });
}

TEST_F(Verify, PresenceCountsAnyNonEmptyText)
{
    expectRows({
        {"see elsewhere is present", "BImpactOfCrimes", testsupport::record({{"Inadmissible", "see elsewhere"}}), true},
        {"a date is present", "BImpactOfCrimes", testsupport::record({{"Inadmissible", D(2020, 1, 1)}}), true},
        {"\"0\" is present", "BImpactOfCrimes", testsupport::record({{"Inadmissible", "0"}}), true},
        {"empty text is not", "BImpactOfCrimes", testsupport::record({{"Inadmissible", ""}}), false},
        {"keys ignore case", "BImpactOfCrimes", testsupport::record({{"INADMISSIBLE", "1"}}), true},
    });
}

TEST_F(Verify, ImmediateFailureWinsOverCompleteAnswers)
{
    const Dictionary intro = testsupport::record({{"FirstName", "A"},
                                                  {"LastName", "B"},
                                                  {"DOB", D(1990, 1, 1)},
                                                  {"CityOfBirth", "C"},
                                                  {"CountryOfBirth", "MEX"},
                                                  {"HasOtherNames", "0"},
                                                  {"gender", "M"}});
    EXPECT_TRUE(verifyOne(intro, "Intro"));
    EXPECT_FALSE(verifyOne(with(intro, {{"SSN", "123-45-678"}}), "Intro"));
}

// On the running clock two answers on the same day compare equal, however
// the milliseconds fall between the reads of one check.
TEST(VerifyOnTheRunningClock, SameDayAnswersCompareEqual)
{
    const Dictionary approved = testsupport::record({{"father-EverFiledPetition", "2"}, {"father-OtherPetitionsOrNo", "0"},
                                                     {"father-PlacePetFiled", "P"}, {"father-DatePetFiled", D(2015, 1, 1)},
                                                     {"father-DatePetApproved", D(2015, 1, 1)}});
    const Dictionary period = testsupport::record({{"father-Presence In US 0-FromDate", D(2015, 1, 1)},
                                                   {"father-Presence In US 0-ToDate", D(2015, 1, 1)},
                                                   {"father-Presence In US 0-Location", "0"}});
    const Dictionary trip = testsupport::record({{"Trip 0-countrylist", "MEX"}, {"Trip 0-I131orN470", "3"},
                                                 {"Trip 0-fromdate", D(2015, 1, 1)}, {"Trip 0-todate", D(2015, 1, 1)}});
    int failed = 0;
    for (int i = 0; i < 2000; ++i) {
        failed += !verifyOne(approved, "FiledI130_father");
        failed += !verifyOne(period, "PresenceInUS_father");
        failed += !verifyOne(trip, "BN400CountriesVisitedInfo");
    }
    EXPECT_EQ(failed, 0);
}

// A page list laid out as the case window lays it out: column 0 the caption,
// 1 the row id, and for a folder 2 and 3 its children's captions and row ids,
// which become rows only when the folder is opened.
class PageList : public Verify {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures.isValid());
        QImage tick(14, 14, QImage::Format_ARGB32);
        tick.fill(Qt::green);
        QImage cross(14, 14, QImage::Format_ARGB32);
        cross.fill(Qt::red);
        ASSERT_TRUE(tick.save(pictures.filePath("BWtick14.png")));
        ASSERT_TRUE(cross.save(pictures.filePath("BWcross14.png")));
        Resources::setFolder(pictures.path());

        list.setColumnCount(4);
        list.hideColumn(1);
        QObject::connect(&list, &QTreeWidget::itemExpanded, [](QTreeWidgetItem* folder) {
            if (folder->childCount() > 0)
                return;
            const QStringList captions = folder->text(2).split(',');
            const QStringList ids = folder->text(3).split(',');
            for (int i = 0; i < captions.size(); ++i)
                folder->addChild(new QTreeWidgetItem(QStringList{captions[i], ids[i]}));
        });
    }
    void TearDown() override { Resources::setFolder(QString()); }

    QTreeWidgetItem* addRow(const QString& id)
    {
        auto* row = new QTreeWidgetItem(QStringList{id, id});
        list.addTopLevelItem(row);
        return row;
    }
    QTreeWidgetItem* addFolder(const QString& captions, const QString& ids)
    {
        auto* row = new QTreeWidgetItem(QStringList{"Folder", "", captions, ids});
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        list.addTopLevelItem(row);
        return row;
    }
    static QImage picture(const QTreeWidgetItem* row) { return row->icon(0).pixmap(14, 14).toImage(); }
    static bool ticked(const QTreeWidgetItem* row) { return picture(row).pixelColor(7, 7) == QColor(Qt::green); }
    static bool crossed(const QTreeWidgetItem* row) { return picture(row).pixelColor(7, 7) == QColor(Qt::red); }

    QTemporaryDir pictures;
    QTreeWidget list;
    // BImpactOfCrimes passes with this record, BListOfArrests fails.
    Dictionary info = testsupport::record({{"Inadmissible", "0"}});
};

TEST_F(PageList, EmptyListPassesInEveryMode)
{
    for (bool pushed : {false, true})
        for (bool honour : {false, true})
            for (bool expand : {false, true})
                EXPECT_TRUE(verifyAll(&list, info, pushed, honour, expand));
}

TEST_F(PageList, MarksEveryShownRowAndReportsAFailingPage)
{
    QTreeWidgetItem* good = addRow("BImpactOfCrimes");
    QTreeWidgetItem* bad = addRow("BListOfArrests");
    QTreeWidgetItem* last = addRow("NoSuchPage");

    // Marks whatever the toggle when the caller does not honour it.
    EXPECT_FALSE(verifyAll(&list, info, false, false, false));
    EXPECT_TRUE(ticked(good));
    EXPECT_TRUE(crossed(bad));
    EXPECT_TRUE(ticked(last)) << "a failing row does not end the pass";

    // Pushed and honoured: marks too.
    bad->setText(1, "BImpactOfCrimes");
    EXPECT_TRUE(verifyAll(&list, info, true, true, false));
    EXPECT_TRUE(ticked(bad));
}

TEST_F(PageList, ReleasedToggleRemovesTheMarks)
{
    addRow("BImpactOfCrimes");
    addRow("BListOfArrests");
    verifyAll(&list, info, true, true, false);
    EXPECT_TRUE(verifyAll(&list, info, false, true, false)) << "a clearing pass checks nothing";
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        EXPECT_TRUE(list.topLevelItem(i)->icon(0).isNull());
}

TEST_F(PageList, ClosedFolderRowsAreNotCheckedUntilExpandAllOpensThem)
{
    addRow("BImpactOfCrimes");
    QTreeWidgetItem* folder = addFolder("Impact,Arrests", "BImpactOfCrimes,BListOfArrests");
    QTreeWidgetItem* after = addRow("NoSuchPage");

    EXPECT_TRUE(verifyAll(&list, info, true, true, false)) << "the failing page is behind a closed folder";
    EXPECT_EQ(folder->childCount(), 0);
    EXPECT_TRUE(ticked(folder));

    EXPECT_FALSE(verifyAll(&list, info, true, true, true));
    ASSERT_TRUE(folder->isExpanded());
    ASSERT_EQ(folder->childCount(), 2);
    EXPECT_TRUE(ticked(folder->child(0)));
    EXPECT_TRUE(crossed(folder->child(1)));
    EXPECT_TRUE(ticked(after));
}

TEST_F(PageList, ExpandAllOpensFoldersThroughTheWindow)
{
    QTreeWidgetItem* folder = addFolder("Arrests", "BListOfArrests");
    int opened = 0;
    const Kestmar::OpenFolder open = [&opened](QTreeWidgetItem* item) {
        ++opened;
        item->addChild(new QTreeWidgetItem(QStringList{item->text(2), item->text(3)}));
        item->setExpanded(true);
    };
    EXPECT_TRUE(verifyAll(&list, info, false, true, true, open)) << "a clearing pass opens the folders, checks nothing";
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(folder->child(0)->icon(0).isNull());
    EXPECT_FALSE(verifyAll(&list, info, true, true, true, open));
    EXPECT_EQ(opened, 1) << "an open folder is left as it is";
    EXPECT_TRUE(crossed(folder->child(0)));
}

TEST_F(PageList, MissingPicturesLeaveRowsUnmarked)
{
    QTemporaryDir empty;
    Resources::setFolder(empty.path());
    QTreeWidgetItem* bad = addRow("BListOfArrests");
    EXPECT_FALSE(verifyAll(&list, info, true, true, false));
    EXPECT_TRUE(bad->icon(0).isNull());
}

} // namespace
