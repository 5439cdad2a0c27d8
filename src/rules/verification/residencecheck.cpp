// The residence history: entry 0 the present address, five years of history.
#include "rules/verification/pagecheck.h"

#include <algorithm>

namespace Kestmar::verification {

bool checkResidenceInfo(PageCheck& c)
{
    if (c.prefix().isEmpty() && !statusFitsPresentAddress(c))
        return false;

    double longest = 0;
    if (c.empty("Previous Address 0-Unique") || !c.is("Previous Address 0-ToDate", "Present"))
        return false;

    const QString group = QStringLiteral("Previous Address");
    for (int n = 0; c.has(entry(group, n, "Unique")); ++n) {
        const double from = c.since(entry(group, n, "fromdate"));
        if (from <= 0 || (from > c.since("DOB") && !c.empty("DOB")))
            return false;
        longest = std::max(longest, from);

        const double to = c.since(entry(group, n, "todate"));
        if (to != 0 && to > from)
            return false;

        const bool recent = to <= 5;
        if (recent)
            c.require(entry(group, n, "streetnumberandname"));
        c.require({entry(group, n, "city"), entry(group, n, "country")});

        if (recent && c.is(entry(group, n, "country"), "USA")
            && !usAddressComplete(c, entry(group, n, "zip"), entry(group, n, "state")))
            return false;
    }

    if (longest < 5.0 && c.since("DOB") >= 21.0)
        return false;
    return true;
}

} // namespace Kestmar::verification
