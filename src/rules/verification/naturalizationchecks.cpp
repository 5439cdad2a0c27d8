// The naturalization application's questions and the passport application.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkBN400CrimRecordsSearch(PageCheck& c)
{
    c.require({"theheight", "poundsorkg", "race", "haircolor", "eyecolor", "N400Q25", "N400Q26", "N400Q27",
               "N400Q28", "weight"});
    return true;
}

bool checkBN400CountriesVisitedInfo(PageCheck& c)
{
    // Trips are numbered latest first.
    const QString group = QStringLiteral("Trip");
    for (int n = 0; c.has(entry(group, n, "countrylist")); ++n) {
        c.require({entry(group, n, "I131orN470"), entry(group, n, "fromdate"), entry(group, n, "todate")});
        const double left = c.since(entry(group, n, "fromdate"));
        const double back = c.since(entry(group, n, "todate"));
        if (left > c.since("DOB") && !c.empty("DOB"))
            return false;
        if (back > left)
            return false;
        if (n > 0 && c.since(entry(group, n - 1, "fromdate")) > back)
            return false;
    }
    return true;
}

bool checkBN400QA(PageCheck& c)
{
    c.require("N400QA");
    return true;
}

bool checkBN400QC(PageCheck& c)
{
    c.require({"ChangeName", "N400Q29", "N400Q30", "N400Q31", "N400Q32", "N400Special1"});
    if (c.is("ChangeName", "1"))
        c.require({"NewFirstName", "NewLastName"});
    return true;
}

bool checkBN400QD(PageCheck& c)
{
    c.require({"N400Q15", "N400Q16", "N400Q17", "N400Q18", "N400Q19", "N400Q20", "N400Q21"});
    return true;
}

bool checkBN400QE(PageCheck& c)
{
    c.require({"N400Q5", "N400Q6"});
    if (c.is("Gender", "M")) {
        c.require("N400Q33");
        if (c.is("N400Q33", "1")) {
            c.require("RegSelServ");
            if (c.is("RegSelServ", "1"))
                c.require({"DateRegSelServ", "SelServNum"});
            // Unregistered: the page fails up to and including 26 whole
            // years (a man who has turned 26 but not 27 fails too).
            else if (c.is("RegSelServ", "0") && c.wholeYears("DOB") <= 26)
                return false;
        }
    }
    return true;
}

bool checkBN400Special(PageCheck& c)
{
    c.require({"N400Special2", "N400Special3", "N400Special4", "N400Special5"});
    return true;
}

bool checkBUSPassport(PageCheck& c)
{
    c.require({"theheight", "haircolor", "eyecolor"});
    return true;
}

} // namespace Kestmar::verification
