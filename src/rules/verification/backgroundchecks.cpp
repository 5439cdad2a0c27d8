// The beneficiary's arrests, their impact, memberships and disabilities.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkBListOfArrests(PageCheck& c)
{
    const QString group = QStringLiteral("Arrest Incident");
    if (c.empty(entry(group, 0, "DateOfIncident")))
        return false;
    for (int n = 0; c.has(entry(group, n, "DateOfIncident")); ++n) {
        const double when = c.since(entry(group, n, "DateOfIncident"));
        if (when < 0.0 || (!c.empty("DOB") && when > c.since("DOB")))
            return false;
        c.require({entry(group, n, "DateOfIncident"), entry(group, n, "Reason"), entry(group, n, "Location"),
                   entry(group, n, "Outcome")});
    }
    return true;
}

bool checkBImpactOfCrimes(PageCheck& c)
{
    c.requireOwn("Inadmissible");
    return true;
}

bool checkBAffiliations(PageCheck& c)
{
    const QString group = QStringLiteral("Affiliation");
    for (int n = 0; c.has(entry(group, n, "FromDate")); ++n) {
        const double from = c.since(entry(group, n, "FromDate"));
        if (from < 0.0 || (!c.empty("DOB") && from > c.since("DOB")) || c.since(entry(group, n, "ToDate")) > from)
            return false;
        c.require({entry(group, n, "FromDate"), entry(group, n, "ToDate"), entry(group, n, "Location"),
                   entry(group, n, "Name")});
    }
    return true;
}

bool checkBDisabilities(PageCheck& c)
{
    if (c.is("DovavezurovStatus", "LPR") && c.prefix().isEmpty())
        c.require("HasN648");
    return true;
}

} // namespace Kestmar::verification
