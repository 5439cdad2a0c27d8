// The marriage of the beneficiary's parents, the beneficiary's own marriages
// and the evidence of a marriage entered in good faith.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

bool checkBParents(PageCheck& c)
{
    c.require({"ParentsMarried", "Custody"});
    if (c.is("ParentsMarried", "1")) {
        c.require({"ParentsPlaceOfMarriage", "ParentsMarriageStatus", "ParentsMarriageFromDate"});
        if (!c.is("ParentsMarriageStatus", "0")) {
            c.require({"ParentsPlaceOfMarriageTermination", "ParentsMarriageTodate"});
            if (c.since("ParentsMarriageTodate") > c.since("ParentsMarriageFromDate"))
                return false;
        }
    } else if (c.is("ParentsMarried", "0")) {
        c.require("Legitimated");
    }
    return true;
}

bool checkBMarriageInfo(PageCheck& c) { return checkMaritalHistory(c, MaritalList::Beneficiary); }

bool checkBMarriageProof(PageCheck& c)
{
    const QString group = QStringLiteral("Bona Fide Evidence");
    if (c.empty(entry(group, 0, "BonaFideDate")))
        return false;
    for (int m = 0; c.has(entry(group, m, "BonaFideDate")); ++m) {
        const double dated = c.since(entry(group, m, "BonaFideDate"));
        if (dated < 0)
            return false;
        if (!c.empty("DOB") && dated > c.since("DOB"))
            return false;
        c.require({entry(group, m, "BonaFideDate"), entry(group, m, "TypeOfEvidence"), entry(group, m, "Category")});
    }
    return true;
}

} // namespace Kestmar::verification
