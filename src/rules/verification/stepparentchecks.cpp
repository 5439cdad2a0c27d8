// A step-parent and the beneficiary's present spouse.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkStepParentInfo(PageCheck& c)
{
    c.require({"DovavezurovStatus", "Deceased"});
    const bool deceased = c.is("Deceased", "1");
    if (deceased) {
        c.require("DateDeceased");
        const double died = c.since("DateDeceased");
        if (0.0 > died || (died > c.since("DOB") && !c.empty("DOB")))
            return false;
    } else if (!c.is("MarriageStatus", "0")) {
        // The step-parent's prefix is the parent's marriage entry: its status
        // is that of the marriage to the parent.
        c.require("StepRelationship");
    }
    if (deceased && c.is("Spouse 0-MarriageStatus", "0") && c.has("Spouse 0-Unique"))
        return false;
    return checkMaritalHistory(c, MaritalList::Relative);
}

bool checkSpouseInfo(PageCheck& c)
{
    c.require({"DovavezurovStatus", "MarriedOrSeparated", "MoveToUS"});
    if (!c.isAny("DovavezurovStatus", {"USC", "USN"}))
        c.require("Nationality");
    return checkMaritalHistory(c, MaritalList::Relative);
}

} // namespace Kestmar::verification
