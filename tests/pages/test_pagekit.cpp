#include "pages/pagekit.h"
#include "pagetest.h"

#include <QLineEdit>

using testsupport::record;

TEST(PageKit, KeysOfRepeatedGroups)
{
    EXPECT_EQ(PageKit::groupPrefix("", "Other Names Used"), "Other Names Used ");
    EXPECT_EQ(PageKit::entryKey(PageKit::groupPrefix("Spouse 0", "Other Names Used"), 0, "lastname"),
              "Spouse 0-Other Names Used 0-lastname");
    const std::pair<const char*, const char*> persons[] = {
        {"Previous Address 0", ""},
        {"father-Spouse 0-Previous Address 3", "father-Spouse 0"},
        {"Spouse 0-Previous Address 12", "Spouse 0"},
    };
    for (const auto& [entry, person] : persons)
        EXPECT_EQ(PageKit::personOfEntry(entry), person) << entry;
}

TEST(PageKit, EntryIdsAreDayRandomAndSecondAndNeverRepeat)
{
    Kestmar::FixedClock clock(testsupport::at(2026, 1, 12, 10, 0, 5)); // day 12, second 5
    const QString id = PageKit::NewEntryId(Dictionary(), "Previous Address ");
    ASSERT_EQ(id.size(), 6);
    EXPECT_TRUE(id.startsWith("12"));
    EXPECT_TRUE(id.endsWith("5"));
    EXPECT_GE(id.mid(2, 3).toInt(), 100);

    // Every number but one taken by the group (whatever their entry
    // numbers): the one left is given. Ids of other groups do not count.
    Dictionary info;
    int n = 0;
    for (int r = 100; r <= 999; ++r) {
        if (r != 517)
            info.SetValue(QString("Previous Address %1-Unique").arg(n++), "12" + QString::number(r) + "5");
    }
    info.SetValue("Spouse 0-Previous Address 0-Unique", "125175");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PageKit::NewEntryId(info, "Previous Address "), "125175");
    info.SetValue(QString("Previous Address %1-unique").arg(n++), "125175");
    const QString past = PageKit::NewEntryId(info, "Previous Address ");
    EXPECT_EQ(past, "1210005");
}

TEST(PageKit, EntryMaskAdmitsWhatFits)
{
    QLineEdit field;
    auto* mask = new PageKit::EntryMask(&field, "##\\/##\\/####");
    EXPECT_EQ(PageKit::EntryMask::of(&field), mask);
    struct Case {
        const char* text;
        bool fits;
    };
    const Case cases[] = {{"", true},           {"1", true},          {"12/3", true},  {"12/31/2000", true},
                          {"12/31/20001", false}, {"1a", false},      {"123", false},  {"MM/DD/YYYY", false}};
    for (const Case& c : cases)
        EXPECT_EQ(mask->fits(c.text), c.fits) << c.text;

    field.setText("Present"); // text put in by the program stands as it is
    EXPECT_EQ(field.text(), "Present");
    field.clear();
    QTest::keyClicks(&field, "1231x2000/");
    EXPECT_EQ(field.text(), "12/31/2000");
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "12/31/200");
}

// The detail-dialog way of a list page: the person points at the entry while
// its dialog is open, and a new entry exists through its id at once.
class DialogListPage : public ListPage {
public:
    DialogListPage() : ListPage("Previous Address", {}, "Unique") {}
    using ListPage::BeginEditEntry;
    using ListPage::BeginNewEntry;
    using ListPage::EndEntry;
    using ListPage::EntryExists;
};

TEST_F(PageTest, ListPageEntriesOfADetailDialog)
{
    open(record({{"father-Spouse 0-Previous Address 0-Unique", "11"}}));
    window->aboutwho = "father-Spouse 0";
    auto* page = new DialogListPage;
    page->EmbedWithin(window, 287, 102);
    window->CCShown = page;
    window->TextHasChanged = false;

    page->BeginNewEntry(1);
    EXPECT_EQ(window->aboutwho, "father-Spouse 0-Previous Address 1");
    EXPECT_TRUE(window->TextHasChanged);
    const QString id = stored("father-Spouse 0-Previous Address 1-Unique"); // day 351, second 42
    EXPECT_EQ(id.size(), 8);
    EXPECT_TRUE(id.startsWith("351") && id.endsWith("42")) << qPrintable(id);
    page->EndEntry();
    EXPECT_EQ(window->aboutwho, "father-Spouse 0");
    EXPECT_TRUE(page->EntryExists(1));

    page->BeginEditEntry(0);
    EXPECT_EQ(window->aboutwho, "father-Spouse 0-Previous Address 0");
    page->EndEntry();
    EXPECT_EQ(window->aboutwho, "father-Spouse 0");
}
