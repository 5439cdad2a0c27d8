// Personal data of one person and the other names that person used.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkIntro(PageCheck& c)
{
    c.require({"FirstName", "Lastname", "DOB", "CityOfBirth", "CountryOfBirth", "HasOtherNames"});

    if (c.is("gender", "F")) {
        c.require("NoMaidenName");
        if (c.is("NoMaidenName", "0"))
            c.require("MaidenName");
    }

    // The number as the entry mask forms it: "###-##-####".
    const QString ssn = c.text("SSN");
    if (!ssn.isEmpty() && ssn.size() != 11)
        return false;

    // A citizen or permanent resident over 18 has a number; the Intro page of
    // the spouse's parents does not ask for it.
    if (ssn.isEmpty() && c.isAny("DovavezurovStatus", {"USC", "LPR"}) && c.since("DOB") > 18.0
        && !same(c.prefix(), "Spouse 0-father-") && !same(c.prefix(), "Spouse 0-mother-"))
        return false;

    const double age = c.since("DOB");
    if (age < 0.0 || age > 120.0)
        return false;

    if (c.prefix().isEmpty())
        c.require("gender");
    return true;
}

bool checkOtherNamesInfo(PageCheck& c)
{
    if (c.empty("Other Names Used 0-Lastname"))
        return false;
    for (int n = 0; c.has(entry("Other Names Used", n, "lastname")); ++n) {
        if (c.empty(entry("Other Names Used", n, "firstname")) || c.empty(entry("Other Names Used", n, "lastname")))
            return false;
    }
    return true;
}

} // namespace Kestmar::verification
