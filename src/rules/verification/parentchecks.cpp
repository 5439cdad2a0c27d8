// A parent's own page and a citizen parent's residence answers.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkParentInfo(PageCheck& c)
{
    c.require({"DovavezurovStatus", "Adoptive", "Deceased"});
    if (!c.isAny("DovavezurovStatus", {"USC", "USN"}))
        c.require("Nationality");

    const bool deceased = c.is("Deceased", "1");
    if (deceased) {
        c.require("DateDeceased");
        if (c.since("DateDeceased") < 0)
            return false;
        if (c.since("DateDeceased") > c.since("DOB") && !c.empty("DOB"))
            return false;
    }

    // The marital history of the beneficiary's own parents counts only when a
    // citizen or resident parent, step-parent or sibling may petition.
    const bool ownParent = same(c.prefix(), "father-") || same(c.prefix(), "mother-");
    if (ownParent && (!c.ownIs("USCParent", "0") || !c.ownIs("USCStepParentOrSibling", "0"))) {
        if (deceased && c.is("Spouse 0-MarriageStatus", "0") && c.has("Spouse 0-Unique"))
            return false;
        return checkMaritalHistory(c, MaritalList::Relative);
    }
    return true;
}

bool checkParentCitizenship(PageCheck& c)
{
    c.require({"EverLivedInUSBeforeBirth", "LivedInUSBeforeBirthForOneYear", "LivedInUSPriorToBirthForTimeNeeded"});
    if (c.ownWhole("DOB") < 18 && !c.ownEmpty("DOB")) {
        c.require("MeetsReqToday");
        if (c.is("MeetsReqToday", "0"))
            c.require({"FatherMeetsReqToday", "MotherMeetsReqToday"});
    }
    return true;
}

} // namespace Kestmar::verification
