// Earlier applications and the yes/no questions of the adjustment,
// immigrant-visa and condition-removal forms.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkBI485Info(PageCheck& c)
{
    c.require({"EverAppliedForLPR", "EverAppliedForEAD", "USCISOffice", "StatusViolation"});
    if (!c.is("EverAppliedForLPR", "0")) {
        c.require({"DateAppliedLPR", "PlaceAppliedLPR"});
        if (c.since("DateAppliedLPR") > c.since("DOB") && !c.empty("DOB"))
            return false;
    }
    if (!c.is("EverAppliedForEAD", "0")) {
        c.require({"DateAppliedEAD", "PlaceAppliedEAD"});
        if (c.since("DateAppliedEAD") > c.since("DOB") && !c.empty("DOB"))
            return false;
    }

    // An arrival record whose stay has run out, with no violation admitted
    // and no application for residence pending.
    const QString stay = c.ownText("dateauthorizedtostay");
    if (c.ownSince("dateauthorizedtostay") > 0 && !stay.isEmpty() && !same(stay, "D/S")
        && c.ownIs("StatusViolation", "0") && !c.ownIs("EverAppliedForLPR", "3") && c.prefix().isEmpty()
        && (c.ownIs("I94", "1") || c.ownIs("I94", "3")))
        return false;
    return true;
}

bool checkBI485QA(PageCheck& c)
{
    c.require("I485QA");
    return true;
}

bool checkBI485QB(PageCheck& c)
{
    c.require({"I485Q1B", "I485Q1C", "I485Q15A", "I485Q15B", "I485Q16", "I485Q17", "I485Q18"});
    return true;
}

bool checkBDS230QA(PageCheck& c)
{
    c.require("DS230QA");
    return true;
}

bool checkBI751Info(PageCheck& c)
{
    c.require({"N400Q25", "I751Q6", "I751Q7", "I751Q10"});
    return true;
}

} // namespace Kestmar::verification
