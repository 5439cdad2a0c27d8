#include "case/codetables.h"
#include "pages/identity/buspassport.h"
#include "pagetest.h"

#include <QGroupBox>

using testsupport::record;

TEST_F(PageTest, PassportControlsAndRows)
{
    open(record({{"FirstName", "ana"}}));
    BUSPassport* page = show<BUSPassport>("BUSPassport");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(BUSPassport::table().size(), 18u);
    for (const PageKit::PageControl& row : BUSPassport::table()) {
        QWidget* widget = control<QWidget>(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(shown(row.name)) << qPrintable(row.name);
        EXPECT_EQ(QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()),
                  QRect(row.left, row.top, row.width, row.height))
            << qPrintable(row.name);
    }
    EXPECT_EQ(control<QGroupBox>("gTravelPlans")->title(), "Ana's Travel Plans (optional)");

    const QStringList heights = BUSPassport::heightRows();
    const Kestmar::CodeTableData* codes = Kestmar::CodeTable("theheight");
    ASSERT_EQ(heights.size(), 76);
    ASSERT_EQ(codes->size(), 76);
    EXPECT_EQ(heights.first(), "1 feet 6 inches\t(46 cm)");
    EXPECT_EQ(heights.at(6), "2 feet 0 inches\t(61 cm)");
    EXPECT_EQ(heights.last(), "7 feet 9 inches\t(236 cm)");
    // Every row stands for the code of its place in the code table ("5 9": 5 feet 9 inches).
    for (int i = 0; i < 76; ++i) {
        const QStringList code = codes->codes.at(i).split(' ');
        EXPECT_TRUE(heights.at(i).startsWith(code.value(0) + " feet " + code.value(1) + " inches\t")) << i;
    }
}

TEST_F(PageTest, PassportAnswersAreStoredAsCodesAndRowNumbers)
{
    open(record({{"theheight", "5 9"}}));
    show<BUSPassport>("BUSPassport");
    EXPECT_EQ(control<SpecialPopUpMenu>("theheight")->currentText(), "5 feet 9 inches\t(175 cm)");
    EXPECT_EQ(control<SpecialPopUpMenu>("haircolor")->currentIndex(), -1);

    choose("theheight", "6 feet 1 inches");
    choose("haircolor", "Bald (No Hair)");
    choose("eyecolor", "Other");
    typeInto("Occupation", "teacher");
    typeInto("DateOfTrip", "02302027"); // no 30 February: refused
    EXPECT_EQ(stored("theheight"), "6 1");
    EXPECT_EQ(stored("haircolor"), "7");
    EXPECT_EQ(stored("eyecolor"), "8");
    EXPECT_EQ(stored("Occupation"), "Teacher");
    EXPECT_EQ(stored("DateOfTrip"), "<absent>");
    EXPECT_EQ(control<SpecialEditField>("DateOfTrip")->text(), "MM/DD/YYYY");
    typeInto("DateOfTrip", "3/1/2027"); // the mask holds two digits before each slash
    EXPECT_EQ(control<SpecialEditField>("DateOfTrip")->text(), "MM/DD/YYYY");
    typeInto("DateOfTrip", "03012027");
    EXPECT_EQ(window->immigrationinfo.Value("DateOfTrip").date().date(), QDate(2027, 3, 1));
}
