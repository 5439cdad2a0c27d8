// The beneficiary's last arrival record and non-immigrant visa.
#include "rules/verification/pagecheck.h"

#include "case/texthelpers.h"
#include "rules/relations.h"

namespace Kestmar::verification {

namespace {

// Nationalities whose holders may enter, or once could enter, on the Visa
// Waiver. Argentina (until 2002) and Uruguay (until 2003) stay, so an earlier
// entry on the waiver still passes; Taiwan (2012), Chile (2014), Poland
// (2019), Croatia (2021), Israel (2023), Qatar (2024) and Romania (2025)
// joined later.
const QStringList& visaWaiverCountries()
{
    static const QStringList codes = {
        "ANDO", "ASTL", "AUST", "BELG", "BRNI", "CZEC", "DEN",  "EST",  "FIN",  "FRAN", "GER",  "GRC",
        "HUNG", "ICLD", "IRE",  "ITLY", "JPN",  "LATV", "LCHT", "LITH", "LXM",  "MLTA", "MON",  "NETH",
        "NZLD", "NORW", "PORT", "SMAR", "SING", "SVK",  "SVN",  "KOR",  "SPN",  "SWDN", "SWTZ", "GRBR",
        "ARG",  "URU",  "TWAN", "CHIL", "POL",  "HRV",  "ISRL", "QTAR", "ROM"};
    return codes;
}

} // namespace

bool checkBI94Info(PageCheck& c)
{
    c.require({"DateEntered", "PlaceOfLastEntry", "I94"});
    const double entered = c.since("DateEntered");
    const double stayEnds = c.since("dateauthorizedtostay");

    if (c.isAny("I94", {"1", "3"})) {
        c.require({"I94number", "dateauthorizedtostay", "I94Name", "usedvisa"});
        if (c.is("usedvisa", "0")) {
            c.require({"VisaType", "ChangedStatus"});
            if (c.is("ChangedStatus", "1"))
                c.require("newstatus");
        }
        if (stayEnds > entered)
            return false;
    } else if (c.is("I94", "2")) {
        c.require("dateauthorizedtostay");
        // A Visa Waiver stay lasts at most a quarter of a year.
        if (stayEnds > entered || entered - stayEnds > 0.25)
            return false;
        if (!c.empty("Nationality") && IsInArray(visaWaiverCountries(), c.text("Nationality"), false).toInt() == -1)
            return false;
    } else if (c.is("I94", "0")) {
        c.require("HaveProofOfEntry");
    }

    if (entered > c.since("DOB") && !c.empty("DOB"))
        return false;
    return true;
}

bool checkBVisaInfo(PageCheck& c)
{
    c.require({"VISAnumber", "VISAIssuanceDate", "ConsulateVisaIssued", "VisaType", "ChangedStatus"});
    if (c.since("VISAIssuanceDate") > c.since("DOB") && !c.empty("DOB"))
        return false;

    if (c.isAny("VisaType", {"K1", "K2", "K3", "K4"})) {
        c.require("K1");
        // A fiance(e) or spouse visa: the beneficiary is married now.
        if (c.isAny("VisaType", {"K1", "K3"}) && MaritalStatus(c.info(), QString(), CaseValue()) != QLatin1String("M"))
            return false;
    } else if (c.is("ChangedStatus", "1")) {
        c.require("newstatus");
    }
    return true;
}

} // namespace Kestmar::verification
