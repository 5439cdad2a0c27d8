// The beneficiary's list of children and list of siblings.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkBChildrenInfo(PageCheck& c)
{
    const QString group = QStringLiteral("Child");
    for (int n = 0; c.has(entry(group, n, "Unique")); ++n) {
        const auto field = [&](const char* name) { return entry(group, n, QString::fromLatin1(name)); };
        c.require({field("FirstName"), field("LastName"), field("DovavezurovStatus"), field("TypeOfChild"),
                   field("ChildOtherParent"), field("ChildStatus"), field("MoveToUS"), field("DOB"),
                   field("CityOfBirth"), field("CountryOfBirth")});

        const double born = c.since(field("DOB"));
        if (born < 0 || (!c.empty("DOB") && born > c.since("DOB")))
            return false;

        if (c.is(field("ChildStatus"), "1")) {
            c.require({field("Previous Address 0-streetnumberandname"), field("Previous Address 0-city"),
                       field("Previous Address 0-country")});
            if (c.is(field("Previous Address 0-country"), "USA")
                && !usAddressComplete(c, field("Previous Address 0-zip"), field("Previous Address 0-state")))
                return false;
        }

        if (c.is(field("DovavezurovStatus"), "LPR") && c.length(field("ANumber")) != 11)
            return false;
    }
    return true;
}

bool checkBSiblingInfo(PageCheck&) { return true; }

} // namespace Kestmar::verification
