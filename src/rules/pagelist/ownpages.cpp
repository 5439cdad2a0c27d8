// The beneficiary's own pages, before any question page of a status.
#include "rules/pagelist/pagelistbuilder.h"

namespace Kestmar::pagelist {

void Builder::ownPages()
{
    start();
    if (is("HasOtherNames", "1"))
        addRow("Other Names Used", "OtherNamesInfo");
    addRow("Present Dovavezurov Status", "BDovavezurovStatus");

    // Possible claims to US citizenship.
    const bool claims = is("USCParent", "2") || statusIs("USC") || is("CountryOfBirth", "USA")
        || is("CountryOfBirth", "PR") || is("CountryOfBirth", "GUAM") || is("CountryOfBirth", "VI")
        || is("CountryOfBirth", "MNP");
    if (claims) {
        addRow("US Citizenship Claims", "BCitizenshipCheck");
        if (statusIs("USC") && is("AppliedForPassport", "0")) {
            addRow("US Passport Application", "BUSPassport");
            addRow("Emergency Contact (optional)", "ContactInfo_EmergencyContact");
        }
    }

    if (age_ < 14 || statusIs("USC"))
        addRow("Present Address", "ContactInfo_Previous Address 0");
    else
        addRow("Residence History", "ResidenceInfo");

    // A second address: abroad for a non-resident living in the United
    // States, in the United States for anybody living elsewhere.
    const QString country = text("Previous Address 0-Country");
    if (country.compare("USA", Qt::CaseInsensitive) == 0) {
        if (isNonResident())
            addRow("Address Abroad", "ContactInfo_AddressAbroad");
    } else if (!country.isEmpty()) {
        addRow("Address in US", "ContactInfo_USAddress");
    }

    if (!statusIs("USC") && !statusIs("USN") && age_ >= 14)
        addRow("Employment History", "EmploymentInfo");

    // The beneficiary's own affidavit-of-support pages.
    if (!is("fourtycredits", "1") && isNonResident()) {
        if (age_ >= 14 && is("WillIncomeContinue", "1"))
            addRow("Current Employment Info", "AffOfSupportEmployment");
        addRow("Assets and Income", "AffOfSupportFinances");
    }

    if (!statusIs("USC") && age_ > 14)
        addRow("Affiliations", "BAffiliations");
}

} // namespace Kestmar::pagelist
