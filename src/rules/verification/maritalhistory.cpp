// The walk over one person's list of marriages ("Spouse <n>" entries):
// entry 0 the present or latest marriage, higher numbers further back.
#include "rules/verification/pagecheck.h"

#include "case/keyresolver.h"

namespace Kestmar::verification {

bool checkMaritalHistory(PageCheck& c, MaritalList list)
{
    const bool beneficiary = list == MaritalList::Beneficiary;
    const QString group = QStringLiteral("Spouse");
    // The order test reads the dates of an entry recorded elsewhere from the
    // record that holds that marriage.
    const auto followedSince = [&c](const QString& field) {
        return c.yearsSince(keyvalue(c.info(), c.key(field), true));
    };

    for (int n = 0; c.has(entry(group, n, "Unique")); ++n) {
        const auto field = [&](const char* name) { return entry(group, n, QString::fromLatin1(name)); };

        if (!c.is(field("Unique"), "see elsewhere")) {
            c.require({field("FirstName"), field("LastName"), field("DovavezurovStatus"), field("DOB"),
                       field("CityOfBirth"), field("CountryOfBirth")});

            if (!(beneficiary && c.is(field("IsAFiance"), "1"))) {
                c.require({field("MarriageFromDate"), field("MarriageStatus"), field("PlaceOfMarriage")});

                const bool ongoing = c.is(field("MarriageStatus"), "0");
                if (ongoing && n > 0)
                    return false;
                if (!ongoing) {
                    c.require({field("MarriageToDate"), field("PlaceOfMarriageTermination")});
                    if (beneficiary)
                        c.require(field("SeparationDate"));
                    const double to = c.since(field("MarriageToDate"));
                    if (0.0 > to || to > c.since(field("MarriageFromDate")))
                        return false;
                }
                const double from = c.since(field("MarriageFromDate"));
                if (0.0 > from || (from > c.since("DOB") && !c.empty("DOB")))
                    return false;
            }
        }

        if (n > 0) {
            const QString newer = entry(group, n - 1, QStringLiteral("MarriageFromDate"));
            const bool afterFiance = beneficiary && c.is(entry(group, n - 1, QStringLiteral("IsAFiance")), "1");
            if (!afterFiance && followedSince(newer) > followedSince(field("MarriageToDate")))
                return false;
        }
    }
    return true;
}

} // namespace Kestmar::verification
