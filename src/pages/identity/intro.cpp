#include "pages/identity/intro.h"

#include "case/codetables.h"
#include "case/keyresolver.h"
#include "window/main.h"
#include "window/specialpopupmenu.h"

namespace {

QStringList countryRows()
{
    const Kestmar::CodeTableData* countries = Kestmar::CodeTable(QStringLiteral("CountryOfBirth"));
    return countries ? countries->names : QStringList();
}

bool is(const CaseValue& value, const char* code)
{
    return value.is(QLatin1String(code));
}

} // namespace

const PageKit::PageTable& Intro::table()
{
    static const PageKit::PageTable rows{
        {"gpersonalinfo", "SpecialGroupBox", "", 10, 20, 470, 260, 0, "Personal Info About ^4^"},
        {"sMiddleName", "StaticText", "gpersonalinfo", 191, 44, 130, 20, 2, "Middle Name:"},
        {"MiddleName", "SpecialEditField", "gpersonalinfo", 191, 75, 120, 25, 2},
        {"FirstName", "SpecialEditField", "gpersonalinfo", 25, 75, 150, 25, 1},
        {"sFirstName", "StaticText", "gpersonalinfo", 25, 45, 130, 20, 1, "First Name:"},
        {"LastName", "SpecialEditField", "gpersonalinfo", 323, 75, 150, 25, 3},
        {"sLastName", "StaticText", "gpersonalinfo", 323, 44, 130, 20, 3, "Last Name:"},
        {"sNoMaidenName", "StaticText", "gpersonalinfo", 25, 141, 303, 16, 5,
         "Is this person's last name her maiden name?"},
        {"sHasOtherNames", "StaticText", "gpersonalinfo", 25, 196, 286, 20, 7, "Has person ever used any other names?"},
        {"sMaidenName", "StaticText", "gpersonalinfo", 25, 171, 135, 20, 6, "Maiden Name:"},
        {"MaidenName", "SpecialEditField", "gpersonalinfo", 273, 166, 200, 25, 6},
        {"NoMaidenName", "SpecialPopUpMenu", "gpersonalinfo", 400, 140, 70, 20, 5, {}, {"No", "Yes"}},
        {"HasOtherNames", "SpecialPopUpMenu", "gpersonalinfo", 400, 196, 70, 20, 7, {}, {"No", "Yes"}},
        {"sSSN", "StaticText", "gpersonalinfo", 25, 228, 180, 20, 8, "Social Security Number:"},
        {"SSN", "SpecialEditField", "gpersonalinfo", 273, 223, 200, 25, 8, {}, {}, "###-##-####"},
        {"sHelpLeaveBlank", "StaticText", "gpersonalinfo", 25, 253, 450, 20, 9,
         "Leave blank any fields that don't apply.", {}, {}, true},
        {"sGender", "StaticText", "gpersonalinfo", 25, 112, 123, 19, 4, "Gender:"},
        {"Gender", "SpecialPopUpMenu", "gpersonalinfo", 273, 111, 200, 20, 4, {}, {"Male", "Female"}},
        {"gPlaceAndDOB", "SpecialGroupBox", "", 10, 285, 470, 200, 1, "^4^'s Place and Date of Birth"},
        {"sDOB", "StaticText", "gPlaceAndDOB", 26, 320, 180, 20, 0, "Date Of Birth:"},
        {"sCityOfBirth", "StaticText", "gPlaceAndDOB", 26, 349, 180, 20, 1, "City Of Birth:"},
        {"sCountryOfBirth", "StaticText", "gPlaceAndDOB", 26, 407, 180, 20, 3, "Country of Birth:"},
        {"CountryOfBirth", "SpecialPopUpMenu", "gPlaceAndDOB", 275, 406, 200, 20, 3, {}, countryRows()},
        {"DOB", "SpecialEditField", "gPlaceAndDOB", 274, 314, 200, 25, 0, {}, {}, "##\\/##\\/####"},
        {"CityOfBirth", "SpecialEditField", "gPlaceAndDOB", 274, 343, 200, 25, 1},
        {"ProvinceOfBirth", "SpecialEditField", "gPlaceAndDOB", 274, 373, 200, 25, 2},
        {"sProvinceOfBirth", "StaticText", "gPlaceAndDOB", 26, 379, 180, 19, 2, "State/Province Of Birth:"},
        {"sHelpDates", "StaticText", "gPlaceAndDOB", 25, 438, 450, 33, 4,
         "All dates should be in the format MM/DD/YYYY, for example December 31, 2000 should be written as "
         "12/31/2000.",
         {}, {}, true, true},
    };
    return rows;
}

Intro::Intro(QWidget* parent) : InterviewPage(parent)
{
    _CreateControls0();
}

void Intro::_CreateControls0()
{
    CreateControls(table());
    connect(control<SpecialPopUpMenu>("NoMaidenName"), &SpecialPopUpMenu::takeaction, this,
            &Intro::NoMaidenName_takeaction);
    connect(control<SpecialPopUpMenu>("Gender"), &SpecialPopUpMenu::takeaction, this, &Intro::Gender_takeaction);
}

void Intro::NoMaidenName_takeaction(const QString&)
{
    DealMaidenName();
}

void Intro::Gender_takeaction(const QString&)
{
    DealMaidenName();
}

void Intro::Event_Open()
{
    const QString person = aboutwho();
    const bool asksGender = person.isEmpty() || person.left(7).compare(QLatin1String("Sibling"), Qt::CaseInsensitive) == 0
                            || person.left(5).compare(QLatin1String("Child"), Qt::CaseInsensitive) == 0;
    setShown({"Gender", "sGender"}, asksGender);
    const bool spouseParent = person.compare(QLatin1String("Spouse 0-father"), Qt::CaseInsensitive) == 0
                              || person.compare(QLatin1String("Spouse 0-mother"), Qt::CaseInsensitive) == 0;
    setShown({"SSN", "sSSN"}, !spouseParent);
    DealMaidenName();
    setVisible(true);
}

void Intro::DealMaidenName()
{
    const Main* window = caseWindow();
    if (!window)
        return;
    const Dictionary& info = window->immigrationinfo;
    const QString person = aboutwho();
    QString prefix = person + QLatin1Char('-');
    bool woman = false;
    if (person.isEmpty() && is(Kestmar::keyvalue(info, QStringLiteral("gender"), false), "F")) {
        woman = true;
        prefix.clear();
    } else {
        // Where the page does not ask, the person's role gives the gender.
        woman = is(Kestmar::keyvalue(info, prefix + QStringLiteral("gender"), true), "F");
    }
    if (!woman) {
        setShown({"sNoMaidenName", "NoMaidenName", "MaidenName", "sMaidenName"}, false);
        return;
    }
    setShown({"sNoMaidenName", "NoMaidenName"}, true);
    const bool maidenNameDiffers = is(Kestmar::keyvalue(info, prefix + QStringLiteral("NoMaidenName"), false), "0");
    setShown({"MaidenName", "sMaidenName"}, maidenNameDiffers);
}
