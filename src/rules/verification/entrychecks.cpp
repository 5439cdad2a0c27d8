// Proceedings and bars, periods of presence in the US, languages and
// military service of the beneficiary.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkBNonResidentInfo(PageCheck& c)
{
    c.require({"proceedings", "BeenToUS", "USConsulate", "ThreeYearBar", "TenYearBar", "DS230Q41", "DS230Q42"});
    if (!c.empty("ANumber") && c.length("ANumber") != 11)
        return false;
    return true;
}

bool checkBPresenceInUS(PageCheck& c)
{
    const QString group = QStringLiteral("Presence In US");
    if (c.empty(entry(group, 0, "FromDate")))
        return false;
    for (int n = 0; c.has(entry(group, n, "FromDate")); ++n) {
        c.require({entry(group, n, "FromDate"), entry(group, n, "ToDate"), entry(group, n, "Location"),
                   entry(group, n, "VisaType")});
        const double from = c.since(entry(group, n, "FromDate"));
        if (c.since(entry(group, n, "ToDate")) > from || from < 0)
            return false;
        if (!c.empty("DOB") && from > c.since("DOB"))
            return false;
    }
    return true;
}

bool checkBLangAndMil(PageCheck& c)
{
    c.require({"RomanAlph", "UnderstandEnglish", "DS230Q44", "ServedInMil"});
    if (c.is("ServedInMil", "1")) {
        c.require({"MilBranch", "MilRank", "MilDateFrom", "MilDateTo", "MilSpecialty"});
        const double from = c.since("MilDateFrom");
        if (c.since("MilDateTo") > from || from < 0)
            return false;
        if (!c.empty("DOB") && from > c.since("DOB"))
            return false;
    }
    return true;
}

} // namespace Kestmar::verification
