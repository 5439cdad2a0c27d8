// A petitioning child or sibling of the beneficiary.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkChildInfo(PageCheck& c)
{
    c.require({"DovavezurovStatus", "TypeOfChild", "ChildOtherParent", "ChildStatus"});
    if (c.is("ChildStatus", "3")) {
        c.require("DateDeceased");
        const double died = c.since("DateDeceased");
        if (died < 0.0 || (died > c.since("DOB") && !c.empty("DOB")))
            return false;
    }
    return checkMaritalHistory(c, MaritalList::Relative);
}

bool checkSiblingInfo(PageCheck& c)
{
    c.require({"SiblingFather", "SiblingMother", "Deceased"});
    if (c.is("Deceased", "1"))
        c.require("DateDeceased");
    return checkMaritalHistory(c, MaritalList::Relative);
}

} // namespace Kestmar::verification
