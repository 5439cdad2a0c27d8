#include "pages/identity/intro.h"
#include "pages/identity/othernamesinfo.h"
#include "rules/pagelist/pagelist.h"
#include "pagetest.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

using testsupport::record;

namespace {

QStringList rows(QTreeWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        texts << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
    }
    return texts;
}

} // namespace

class OtherNamesTest : public PageTest {
protected:
    QTreeWidget* list() { return control<QTreeWidget>("nameslist"); }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    void select(int row) { list()->setCurrentItem(list()->topLevelItem(row)); }
    // Types a name into the three fields (left as typed: the fields store nothing themselves).
    void name(const QString& first, const QString& middle, const QString& last)
    {
        typeInto("ignoreFirstName", first);
        typeInto("ignoreMiddleName", middle);
        typeInto("ignoreLastName", last);
    }
    // The group of a person as "last|middle|first" per entry, by entry number.
    QStringList group(const QString& prefix = "Other Names Used ")
    {
        QStringList entries;
        for (int i = 0; i < 10; ++i) {
            const QString p = prefix + QString::number(i) + "-";
            if (window->immigrationinfo.HasKey(p + "lastname"))
                entries << stored(p + "LastName") + "|" + stored(p + "MiddleName") + "|" + stored(p + "FirstName");
        }
        return entries;
    }
};

TEST_F(OtherNamesTest, PageLayoutAndStartingState)
{
    open(record({{"FirstName", "Maria"}}));
    OtherNamesInfo* page = show<OtherNamesInfo>("OtherNamesInfo");
    EXPECT_EQ(page->size(), QSize(490, 500));
    EXPECT_TRUE(page->isVisible());
    for (const PageKit::PageControl& row : OtherNamesInfo::table()) {
        QWidget* widget = control<QWidget>(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()),
                  QRect(row.left, row.top, row.width, row.height))
            << qPrintable(row.name);
    }
    EXPECT_EQ(control<QGroupBox>("gothernamesused")->title(), "Other Names Used By Maria");
    EXPECT_EQ(list()->headerItem()->text(0), "First Name");
    EXPECT_EQ(list()->headerItem()->text(2), "Last Name");
    EXPECT_FALSE(list()->isHeaderHidden());
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(button("addbutton")->isEnabled());
    EXPECT_FALSE(button("deletebutton")->isEnabled());
    EXPECT_FALSE(button("editbutton")->isEnabled());
    EXPECT_EQ(page->defaultButton(), button("addbutton"));
    EXPECT_FALSE(button("editbutton")->focusPolicy() & Qt::TabFocus);
}

TEST_F(OtherNamesTest, AddStoresSortedEntriesForThePerson)
{
    open();
    show<OtherNamesInfo>("OtherNamesInfo");
    window->TextHasChanged = false;
    name("", "", "smith");
    EXPECT_FALSE(window->TextHasChanged); // the fields under the list store nothing themselves
    EXPECT_FALSE(window->immigrationinfo.HasKey("ignoreLastName"));
    button("addbutton")->click();
    EXPECT_EQ(group(), QStringList({"Smith||"}));
    EXPECT_EQ(rows(list()), QStringList({"||Smith"}));
    EXPECT_TRUE(window->TextHasChanged);
    EXPECT_EQ(control<SpecialEditField>("ignoreLastName")->text(), ""); // Add empties the fields

    name("Anna", "", "Lee");
    button("addbutton")->click();
    name("Bob", "", "Kim");
    button("addbutton")->click();
    name("Zoe", "", "");
    button("addbutton")->click(); // an empty last name sorts first
    EXPECT_EQ(group(), QStringList({"||Zoe", "Kim||Bob", "Lee||Anna", "Smith||"}));
    EXPECT_EQ(rows(list()), QStringList({"Zoe||", "Bob||Kim", "Anna||Lee", "||Smith"}));

    // Nothing typed: nothing stored.
    window->TextHasChanged = false;
    button("addbutton")->click();
    EXPECT_EQ(group().size(), 4);
    EXPECT_FALSE(window->TextHasChanged);

    // A relative's names go behind the relative's prefix.
    show<OtherNamesInfo>("OtherNamesInfo_Spouse 0");
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    name("Li", "", "Wu");
    button("addbutton")->click();
    EXPECT_EQ(stored("Spouse 0-Other Names Used 0-lastname"), "Wu");
    EXPECT_EQ(group("Spouse 0-Other Names Used ").size(), 1);
    EXPECT_EQ(group().size(), 4);
}

TEST_F(OtherNamesTest, SelectChangeAndDelete)
{
    open(record({{"Other Names Used 0-LastName", "Lee"}, {"Other Names Used 0-MiddleName", ""},
                 {"Other Names Used 0-FirstName", "Anna"}, {"Other Names Used 1-LastName", "Kim"},
                 {"Other Names Used 1-FirstName", "Bob"}}));
    OtherNamesInfo* page = show<OtherNamesInfo>("OtherNamesInfo");
    EXPECT_EQ(rows(list()), QStringList({"Bob||Kim", "Anna||Lee"}));
    EXPECT_FALSE(window->TextHasChanged); // sorting on opening is no change of the case

    select(1);
    EXPECT_EQ(control<SpecialEditField>("ignoreFirstName")->text(), "Anna");
    EXPECT_EQ(control<SpecialEditField>("ignoreLastName")->text(), "Lee");
    EXPECT_TRUE(button("deletebutton")->isEnabled());
    EXPECT_TRUE(button("editbutton")->isEnabled());
    EXPECT_EQ(page->defaultButton(), button("editbutton"));

    typeInto("ignoreLastName", "Young");
    button("editbutton")->click();
    EXPECT_EQ(group(), QStringList({"Kim||Bob", "Young||Anna"}));
    EXPECT_TRUE(window->TextHasChanged);
    EXPECT_EQ(control<SpecialEditField>("ignoreLastName")->text(), "Young"); // the fields keep their texts
    EXPECT_EQ(PageKit::selectedRow(list()), -1);
    EXPECT_FALSE(button("editbutton")->isEnabled());
    EXPECT_EQ(page->defaultButton(), button("addbutton"));

    // Change with every field emptied keeps the entry, which then sorts first.
    select(1);
    name("", "", "");
    button("editbutton")->click();
    EXPECT_EQ(group(), QStringList({"||", "Kim||Bob"}));

    select(0);
    button("deletebutton")->click();
    EXPECT_EQ(group(), QStringList({"Kim||Bob"}));
    EXPECT_EQ(rows(list()), QStringList({"Bob||Kim"}));
    select(0);
    button("deletebutton")->click();
    EXPECT_TRUE(group().isEmpty());
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_FALSE(window->immigrationinfo.HasKey("Other Names Used 0-FirstName"));

    // Losing the selection empties the fields.
    name("A", "B", "C");
    button("addbutton")->click();
    select(0);
    EXPECT_EQ(control<SpecialEditField>("ignoreMiddleName")->text(), "B");
    list()->clearSelection();
    EXPECT_EQ(control<SpecialEditField>("ignoreMiddleName")->text(), "");
}

TEST_F(OtherNamesTest, ReturnClicksTheDefaultButton)
{
    open();
    show<OtherNamesInfo>("OtherNamesInfo");
    typeInto("ignoreFirstName", "Anna", false);
    QTest::keyClick(control<SpecialEditField>("ignoreFirstName"), Qt::Key_Return);
    EXPECT_EQ(group(), QStringList({"||Anna"}));
    select(0);
    typeInto("ignoreLastName", "Lee", false);
    QTest::keyClick(control<SpecialEditField>("ignoreLastName"), Qt::Key_Return);
    EXPECT_EQ(group(), QStringList({"Lee||Anna"}));
}

TEST_F(OtherNamesTest, OpeningClosesGapsOfOneNumber)
{
    open(record({{"Other Names Used 0-lastname", "Lee"}, {"Other Names Used 2-lastname", "Kim"},
                 {"Spouse 0-Other Names Used 0-lastname", "Wu"}, {"Spouse 0-Other Names Used 3-lastname", "Ng"}}));
    show<OtherNamesInfo>("OtherNamesInfo");
    EXPECT_EQ(group(), QStringList({"Kim||", "Lee||"}));
    EXPECT_EQ(list()->topLevelItemCount(), 2);

    // Two missing numbers end the walk: entry 3 stays where it is, unseen.
    show<OtherNamesInfo>("OtherNamesInfo_Spouse 0");
    EXPECT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(stored("Spouse 0-Other Names Used 3-lastname"), "Ng");
    // An added entry narrows the gap to one number; the next sort takes entry 3 in.
    name("", "", "Abe");
    button("addbutton")->click();
    EXPECT_EQ(group("Spouse 0-Other Names Used "), QStringList({"Abe||", "Ng||", "Wu||"}));

    // A heading click leaves the order as it is.
    list()->header()->sectionClicked(0);
    EXPECT_EQ(rows(list()), QStringList({"||Abe", "||Ng", "||Wu"}));
}

// With the real page list: answering "Yes" to other names on the identity
// page offers the other-names page at once, and the names added there stay.
TEST_F(OtherNamesTest, IdentityPageOffersTheOtherNamesPage)
{
    WindowServices::containerListItems = Kestmar::containerListItems;
    open();
    show<Intro>("Intro");
    auto rowOf = [this](const QString& id) {
        for (int row = 0; row < window->ListCount(); ++row) {
            if (window->Cell(row, 1) == id)
                return row;
        }
        return -1;
    };
    EXPECT_EQ(rowOf("OtherNamesInfo"), -1);
    choose("HasOtherNames", "Yes");
    EXPECT_GE(rowOf("OtherNamesInfo"), 0);
    EXPECT_EQ(window->Cell(window->ListIndex(), 1), "Intro"); // the page shown stays selected

    show<OtherNamesInfo>("OtherNamesInfo");
    name("Ana", "", "Ruiz");
    button("addbutton")->click();
    show<Intro>("Intro");
    show<OtherNamesInfo>("OtherNamesInfo");
    EXPECT_EQ(rows(list()), QStringList({"Ana||Ruiz"}));
}
