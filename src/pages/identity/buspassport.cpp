#include "pages/identity/buspassport.h"

QStringList BUSPassport::heightRows()
{
    QStringList rows;
    for (int inches = 18; inches <= 93; ++inches) {
        const int cm = (inches * 254 + 50) / 100; // to the nearest centimetre, halves up
        rows << QStringLiteral("%1 feet %2 inches\t(%3 cm)").arg(inches / 12).arg(inches % 12).arg(cm);
    }
    return rows;
}

const PageKit::PageTable& BUSPassport::table()
{
    static const PageKit::PageTable rows{
        {"gUSPassportApp", "SpecialGroupBox", "", 10, 20, 470, 220, 0, "^1^'s Information For US Passport Application"},
        {"theheight", "SpecialPopUpMenu", "gUSPassportApp", 287, 55, 180, 20, 1, {}, heightRows()},
        {"sHeight", "StaticText", "gUSPassportApp", 25, 55, 200, 20, 1, "Height:"},
        {"shaircolor", "StaticText", "gUSPassportApp", 25, 95, 200, 20, 2, "Hair Color:"},
        {"seyecolor", "StaticText", "gUSPassportApp", 25, 134, 200, 20, 3, "Eye Color:"},
        {"haircolor", "SpecialPopUpMenu", "gUSPassportApp", 287, 95, 180, 20, 2, {},
         {"Black", "Brown", "Blonde", "Gray", "White", "Red", "Sandy", "Bald (No Hair)"}},
        {"eyecolor", "SpecialPopUpMenu", "gUSPassportApp", 287, 134, 180, 20, 3, {},
         {"Brown", "Blue", "Green", "Hazel", "Gray", "Black", "Pink", "Maroon", "Other"}},
        {"sEmployer1", "StaticText", "gUSPassportApp", 25, 209, 200, 20, 5, "Name of Employer:"},
        {"sOccupation", "StaticText", "gUSPassportApp", 25, 172, 200, 20, 4, "Occupation:"},
        {"Employer1", "SpecialEditField", "gUSPassportApp", 287, 203, 180, 25, 5},
        {"Occupation", "SpecialEditField", "gUSPassportApp", 287, 166, 180, 25, 4},
        {"gTravelPlans", "SpecialGroupBox", "", 10, 252, 470, 150, 1, "^1^'s Travel Plans (optional)"},
        {"sDateOfTrip", "StaticText", "gTravelPlans", 25, 287, 200, 20, 1, "Date of trip:"},
        {"sLengthOfTrip", "StaticText", "gTravelPlans", 25, 324, 200, 20, 2, "Length of trip:"},
        {"sCountriesToBeVisited", "StaticText", "gTravelPlans", 25, 360, 200, 20, 3, "Countries to be visited:"},
        {"CountriesToBeVisited", "SpecialEditField", "gTravelPlans", 287, 355, 180, 25, 3},
        {"LengthOfTrip", "SpecialEditField", "gTravelPlans", 287, 319, 180, 25, 2},
        {"DateOfTrip", "SpecialEditField", "gTravelPlans", 287, 287, 180, 25, 1, {}, {}, "##\\/##\\/####"},
    };
    return rows;
}

BUSPassport::BUSPassport(QWidget* parent) : InterviewPage(parent)
{
    _CreateControls0();
}

void BUSPassport::_CreateControls0()
{
    CreateControls(table());
}

void BUSPassport::Event_Open()
{
    setVisible(true);
}
