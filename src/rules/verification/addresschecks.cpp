// One address record: a present address, the address abroad or in the US,
// the emergency contact or the person who assisted.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool usAddressComplete(const PageCheck& c, const QString& zipField, const QString& stateField)
{
    const int zip = c.length(zipField);
    if (zip != 5 && zip != 10)
        return false;
    return c.length(stateField) == 2;
}

bool statusFitsPresentAddress(const PageCheck& c)
{
    const bool inUS = same(c.ownText("Previous Address 0-country"), "USA");
    const QString status = c.ownText("DovavezurovStatus");
    if (inUS && same(status, "ALIEN"))
        return false;
    if (!inUS && (same(status, "NIV") || same(status, "EWI") || same(status, "PAROLEE")))
        return false;
    if (!inUS && same(status, "LPR"))
        return false;
    return true;
}

bool checkContactInfo(PageCheck& c)
{
    const QString kind = c.prefix().section(QLatin1Char('-'), 0, 0);
    if (same(kind, "EmergencyContact"))
        return true;

    if (same(c.prefix(), "Previous Address 0-") && !statusFitsPresentAddress(c))
        return false;

    c.require({"streetnumberandname", "city", "country"});

    if (c.is("country", "USA") && !usAddressComplete(c, "zip", "state"))
        return false;

    if (same(kind, "Lawyer") || same(kind, "USAddress"))
        c.require("Name");
    return true;
}

} // namespace Kestmar::verification
