// A petitioning relative's citizenship or permanent residence, the petition
// filed for the beneficiary and the relative's other petitions.
#include "rules/verification/pagecheck.h"

namespace Kestmar::verification {

namespace {

// Domiciled in the US while the present address lies abroad.
bool domicileContradicted(const PageCheck& c)
{
    return c.is("Domicile", "0") && !c.is("Previous Address 0-country", "USA") && !c.empty("Previous Address 0-country");
}

// The date lies before the person's own birth date (when one is recorded).
bool beforeBirth(const PageCheck& c, const QString& field)
{
    return c.since(field) > c.since("DOB") && !c.empty("DOB");
}

} // namespace

bool checkUSCitizenship(PageCheck& c)
{
    c.require({"HasUSPassport", "CitizenshipAcquisition", "Domicile", "LPRThroughAdoption"});
    if (domicileContradicted(c))
        return false;
    if (c.isAny("HasUSPassport", {"1", "2"}) && !(c.since("DateUSPassIssued") > 0.0))
        return false;

    if (c.is("CitizenshipAcquisition", "1")) {
        c.require({"CertificateOfCitizenship", "ConsRepOfBirth"});
    } else if (c.is("CitizenshipAcquisition", "2")) {
        c.require({"CertificateOfCitizenship", "DateOfNaturalization"});
        if (c.since("DateOfNaturalization") < 0.0 || beforeBirth(c, "DateOfNaturalization"))
            return false;
    } else if (c.is("CitizenshipAcquisition", "3")) {
        if (c.since("DateOfNaturalization") < 0.0)
            return false;
        c.require({"DateOfNaturalization", "PlaceOfNaturalization", "NaturalizationNumber"});
    }
    return true;
}

bool checkLPRStatus(PageCheck& c)
{
    if (c.length("ANumber") != 11 || c.since("LPRDate") < 0.0 || beforeBirth(c, "LPRDate"))
        return false;

    // A conditional card is valid for about two years.
    if (c.since("LPRDate") - c.since("LPRExpirydate") < 2.5)
        c.require("AppliedI751");
    c.require({"LPRPlaceOfAdmission", "LPRExpirydate"});
    if (c.prefix().isEmpty())
        c.require({"LPRFirstName", "LPRLastname"});
    else
        c.require({"LPRThroughAdoption", "Domicile"});

    return !domicileContradicted(c);
}

bool checkFiledI130(PageCheck& c)
{
    c.require({"EverFiledPetition", "OtherPetitionsOrNo"});
    // One of the beneficiary's own spouses ("Spouse <n>-").
    if (same(c.prefix().left(6), "Spouse") && c.prefix().split(QLatin1Char('-')).size() == 2)
        c.require("LastAddressTogether");

    if (c.is("EverFiledPetition", "2")) {
        c.require({"PlacePetFiled", "DatePetApproved"});
        const double filed = c.since("DatePetFiled");
        const double approved = c.since("DatePetApproved");
        if (!(filed > 0.0) || approved < 0.0 || approved > filed || beforeBirth(c, "DatePetFiled"))
            return false;
    } else if (c.is("EverFiledPetition", "1")) {
        c.require({"PlacePetFiled", "DatePetFiled"});
    }
    return true;
}

bool checkOldI130(PageCheck& c)
{
    if (c.empty("Petition 0-Relationship"))
        return false;
    const QString group = QStringLiteral("Petition");
    for (int n = 0; c.has(entry(group, n, "Relationship")); ++n) {
        const QString filed = entry(group, n, "DatePetFiled");
        if (c.since(filed) < 0.0 || beforeBirth(c, filed))
            return false;
        c.require({entry(group, n, "Relationship"), entry(group, n, "Status"), entry(group, n, "Name"),
                   entry(group, n, "PlacePetFiled")});
        if (!c.is(entry(group, n, "Status"), "0"))
            c.require(filed);
    }
    return true;
}

} // namespace Kestmar::verification
