// The question pages of a beneficiary who is neither a citizen, a national
// nor a permanent resident: the immigrant-visa pages and, after an entry in
// non-immigrant status or on parole, the adjustment-of-status pages.
#include "case/texttemplate.h"
#include "rules/pagelist/pagelistbuilder.h"

namespace Kestmar::pagelist {

void Builder::nonResidentPages()
{
    addRow("Non-Immigrant Alien Info", "BNonResidentInfo");
    addRow("Languages & Military Service", "BLangAndMil");

    // A non-immigrant barred by unlawful presence cannot go the immigrant-visa way.
    const bool immigrantVisa = !statusIs("NIV") || (!is("ThreeYearBar", "1") && !is("TenYearBar", "1"));
    if (immigrantVisa) {
        if (is("DS230Q44", "1"))
            addRow("Person Assisting " + stringcustomizer(info_, QString(), "^1^", false, QString()),
                   "ContactInfo_Lawyer");
        if (is("DS230Q41", "1")) {
            addRow("List of Arrests", "BListOfArrests");
            addRow("Impact of Crimes", "BImpactOfCrimes");
        }
        if (is("BeenToUS", "1"))
            addRow("Dates of Presence in the US", "BPresenceInUS");
        addRow("Immigrant Visa Questions", "BDS230QA");
    } else if (is("DS230Q41", "1")) {
        addRow("Impact of Crimes", "BImpactOfCrimes");
    }

    if (statusIs("NIV") || statusIs("PAROLEE")) {
        addRow("Disabilities", "BDisabilities");
        addRow("Non-Immigrant Arrival Record", "BI94info");
        if (is("usedvisa", "1") && !is("I94", "2"))
            addRow("Visa Info", "BVisaInfo");
        addRow("Previous Applications Info", "BI485Info");
        addRow("Adjustment Questions", "BI485QA");
        addRow("More Adjustment Questions", "BI485QB");
    }
}

} // namespace Kestmar::pagelist
