#include "case/codetables.h"
#include "case/fixedstrings.h"
#include "pages/identity/intro.h"
#include "pagetest.h"

#include <QGroupBox>
#include <QLabel>

using testsupport::record;

TEST_F(PageTest, IntroControlsStandWhereTheTablePutsThem)
{
    open();
    Intro* page = show<Intro>("Intro");
    EXPECT_EQ(page->size(), QSize(490, 500));
    EXPECT_EQ(page->pos(), QPoint(287, 102));
    EXPECT_TRUE(page->isVisible());
    for (const PageKit::PageControl& row : Intro::table()) {
        QWidget* widget = control<QWidget>(row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()),
                  QRect(row.left, row.top, row.width, row.height))
            << qPrintable(row.name);
    }
    EXPECT_EQ(Intro::table().size(), 28u);
    // Help notes in the small text font, everything else in the main one.
    EXPECT_EQ(control<QLabel>("sHelpDates")->font().pixelSize(), fixedstrings::SmallTextSize());
    EXPECT_EQ(control<QLabel>("sDOB")->font().pixelSize(), fixedstrings::MainTextSize());
    EXPECT_EQ(control<QLabel>("sDOB")->font().family(), fixedstrings::MainTextFont());
    // The group boxes name the person.
    EXPECT_EQ(control<QGroupBox>("gPlaceAndDOB")->title().contains("^4^"), false);

    // The keyboard goes through the answers in the order of the questions.
    QStringList order;
    QWidget* w = control<QWidget>("FirstName");
    for (int i = 0; i < 12; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus) || !page->isAncestorOf(w))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    EXPECT_EQ(order, QStringList({"FirstName", "MiddleName", "LastName", "Gender", "NoMaidenName", "MaidenName",
                                  "HasOtherNames", "SSN", "DOB", "CityOfBirth", "ProvinceOfBirth", "CountryOfBirth"}));
}

TEST_F(PageTest, IntroCountryRowsFollowTheCodeTable)
{
    open(record({{"CountryOfBirth", "USA"}, {"Spouse 0-CountryOfBirth", "MEX"}}));
    show<Intro>("Intro");
    auto* country = control<SpecialPopUpMenu>("CountryOfBirth");
    ASSERT_EQ(country->count(), 241);
    EXPECT_EQ(country->itemText(0), "UNITED STATES OF AMERICA");
    EXPECT_EQ(country->itemText(1), "AFGHANISTAN");
    EXPECT_EQ(country->itemText(240), "ZIMBABWE");
    EXPECT_EQ(country->itemText(227), "UNITED STATES OF AMERICA");
    EXPECT_EQ(country->currentIndex(), 0); // a stored "USA" shows the first row

    show<Intro>("Intro_Spouse 0");
    EXPECT_EQ(control<SpecialPopUpMenu>("CountryOfBirth")->currentText(), "MEXICO");
    choose("CountryOfBirth", "UNITED STATES OF AMERICA");
    control<SpecialPopUpMenu>("CountryOfBirth")->setCurrentIndex(227);
    EXPECT_EQ(stored("Spouse 0-CountryOfBirth"), "USA");
}

TEST_F(PageTest, IntroAnswersAreStoredForThePersonOfThePage)
{
    open(record({{"FirstName", "Ana"}}));
    show<Intro>("Intro_Spouse 0");
    EXPECT_EQ(control<SpecialEditField>("FirstName")->text(), "");
    EXPECT_EQ(control<SpecialEditField>("DOB")->text(), "MM/DD/YYYY");
    EXPECT_EQ(control<SpecialPopUpMenu>("HasOtherNames")->currentIndex(), -1);

    typeInto("FirstName", "john");
    typeInto("LastName", "o'neil");
    typeInto("SSN", "123a45-6789");
    typeInto("DOB", "12312000");
    typeInto("CityOfBirth", "cork");
    choose("HasOtherNames", "Yes");
    EXPECT_EQ(stored("Spouse 0-FirstName"), "John");
    EXPECT_EQ(control<SpecialEditField>("SSN")->text(), "123-45-6789"); // the letter is refused, hyphens put in
    EXPECT_EQ(stored("Spouse 0-SSN"), "123-45-6789");
    EXPECT_EQ(window->immigrationinfo.Value("Spouse 0-DOB").date().date(), QDate(2000, 12, 31));
    EXPECT_EQ(control<SpecialEditField>("DOB")->text(), "12/31/2000");
    EXPECT_EQ(stored("Spouse 0-CityOfBirth"), "Cork");
    EXPECT_EQ(stored("Spouse 0-HasOtherNames"), "1");
    EXPECT_EQ(stored("FirstName"), "Ana");
    EXPECT_TRUE(window->TextHasChanged);

    // Back on the applicant's page the applicant's own answers show.
    show<Intro>("Intro");
    EXPECT_EQ(control<SpecialEditField>("FirstName")->text(), "Ana");
    choose("Gender", "Female");
    EXPECT_EQ(stored("Gender"), "F");
}

// Which questions each person is asked.
TEST_F(PageTest, IntroAsksGenderSsnAndMaidenNameByPerson)
{
    struct Case {
        const char* id;
        const char* applicantGender;
        bool gender, ssn, maiden;
    };
    const Case cases[] = {
        {"Intro", "", true, true, false},
        {"Intro", "F", true, true, true},
        {"Intro_father", "F", false, true, false},
        {"Intro_mother-Spouse 0", "F", false, true, false},
        {"Intro_mother", "M", false, true, true},
        {"Intro_father-Spouse 0", "M", false, true, true},
        {"Intro_Spouse 0", "M", false, true, true},
        {"Intro_Spouse 0", "F", false, true, false},
        {"Intro_Spouse 0", "", false, true, false},
        {"Intro_Spouse 0-father", "M", false, false, false},
        {"Intro_Spouse 0-mother", "M", false, false, true},
        {"Intro_Child 0", "M", true, true, false},
        {"Intro_Sibling 1", "M", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " applicant " + c.applicantGender);
        open(*c.applicantGender ? record({{"Gender", c.applicantGender}}) : Dictionary());
        show<Intro>(c.id);
        EXPECT_EQ(shown("Gender"), c.gender);
        EXPECT_EQ(shown("sGender"), c.gender);
        EXPECT_EQ(shown("SSN"), c.ssn);
        EXPECT_EQ(shown("sSSN"), c.ssn);
        EXPECT_EQ(shown("NoMaidenName"), c.maiden);
        EXPECT_EQ(shown("sNoMaidenName"), c.maiden);
        EXPECT_FALSE(shown("MaidenName")); // not until "No" is answered
        EXPECT_FALSE(shown("sMaidenName"));
        window->TextHasChanged = false;
        window->close();
        delete window.data();
    }
}

TEST_F(PageTest, IntroMaidenNameFollowsGenderAndAnswer)
{
    open();
    show<Intro>("Intro");
    EXPECT_FALSE(shown("NoMaidenName"));
    choose("Gender", "Female");
    EXPECT_TRUE(shown("NoMaidenName"));
    EXPECT_TRUE(shown("sNoMaidenName"));
    EXPECT_EQ(control<SpecialPopUpMenu>("NoMaidenName")->currentIndex(), -1);
    EXPECT_FALSE(shown("MaidenName"));
    choose("NoMaidenName", "No");
    EXPECT_EQ(stored("NoMaidenName"), "0");
    EXPECT_TRUE(shown("MaidenName"));
    EXPECT_TRUE(shown("sMaidenName"));
    typeInto("MaidenName", "smith");
    choose("NoMaidenName", "Yes");
    EXPECT_FALSE(shown("MaidenName"));
    choose("NoMaidenName", "No");
    choose("Gender", "Male");
    for (const char* name : {"sNoMaidenName", "NoMaidenName", "sMaidenName", "MaidenName"})
        EXPECT_FALSE(shown(name)) << name;
    // Hiding the questions removes no answer.
    EXPECT_EQ(stored("MaidenName"), "Smith");
    EXPECT_EQ(stored("NoMaidenName"), "0");

    // Reopened for a woman whose last name is not her maiden name, the name shows at once.
    window->immigrationinfo.SetValue("Child 0-Gender", "F");
    window->immigrationinfo.SetValue("Child 0-NoMaidenName", "0");
    show<Intro>("Intro_Child 0");
    EXPECT_TRUE(shown("MaidenName"));
    choose("Gender", "Male");
    EXPECT_FALSE(shown("NoMaidenName"));
    EXPECT_FALSE(shown("MaidenName"));
    choose("Gender", "Female");
    EXPECT_TRUE(shown("MaidenName"));
}
