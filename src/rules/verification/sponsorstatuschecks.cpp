// The joint sponsor's pages and the beneficiary's status pages.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkJointSponsor(PageCheck& c)
{
    c.require({"FirstName", "Lastname", "CityOfBirth", "CountryOfBirth"});
    if (c.length("SSN") != 11)
        return false;
    if (c.wholeYears("DOB") < 18.0 || c.since("DOB") > 120.0)
        return false;
    return true;
}

bool checkJointSponsorInfo(PageCheck& c)
{
    c.require({"DovavezurovStatus", "Domicile"});
    if (c.is("DovavezurovStatus", "LPR") && c.length("ANumber") != 11)
        return false;
    if (c.is("Domicile", "0") && !c.is("Previous Address 0-country", "USA") && !c.empty("Previous Address 0-country"))
        return false;
    // A spouse of the sponsor's own; "see elsewhere" is the beneficiary.
    if (!c.empty("Spouse 0-Unique") && !c.is("Spouse 0-Unique", "see elsewhere")) {
        c.require({"Spouse 0-FirstName", "Spouse 0-LastName", "Spouse 0-CityOfBirth", "Spouse 0-CountryOfBirth"});
        if (c.length("Spouse 0-SSN") != 11 && !c.empty("Spouse 0-SSN"))
            return false;
    }
    return true;
}

bool checkBDovavezurovStatus(PageCheck& c)
{
    c.require({"DovavezurovStatus", "USCParent", "USCStepParentOrSibling"});
    if (!c.isAny("DovavezurovStatus", {"USC", "USN"}))
        c.require("Nationality");
    return true;
}

bool checkBCitizenshipCheck(PageCheck& c)
{
    c.require({"AppliedForPassport", "AppliedForCitCert", "IssuedNatzCertOrBirthRep", "EverRenouncedCit"});
    if (!c.is("DovavezurovStatus", "LPR")) {
        c.require("LPRBefore18");
        if (c.is("LPRBefore18", "1") && (c.since("LPRDate") < 0.0 || c.empty("LPRDate")))
            return false;
    }
    if (c.isAny("CountryOfBirth", {"USA", "PR", "GUAM", "VI", "MNP"}))
        c.require("DiplomatParent");
    else
        c.require({"TimeOfBirth", "TimeOfBirthAMPM"});
    return true;
}

} // namespace Kestmar::verification
