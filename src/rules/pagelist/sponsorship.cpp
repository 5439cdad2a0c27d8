// The affidavit-of-support, household-member and joint sponsor rows of a
// relative who petitions for the beneficiary.
#include "case/texthelpers.h"
#include "rules/pagelist/pagelistbuilder.h"
#include "rules/relations.h"

namespace Kestmar::pagelist {

namespace {

// An immediate relative who must give an affidavit and is domiciled in the
// United States: category "C", affidavit code "0", domicile "true".
bool needsAffidavit(const QString& record)
{
    const QStringList fields = record.split(QLatin1Char(','));
    return fields.size() >= 4 && fields.at(1).compare("C", Qt::CaseInsensitive) == 0
        && fields.at(2).compare("0", Qt::CaseInsensitive) == 0
        && fields.at(3).compare("true", Qt::CaseInsensitive) == 0;
}

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

bool Builder::householdMember(Folder kind) const
{
    // A parent married to the other parent, or to a step-parent, who sponsors.
    const auto parent = [this](const QString& p, const QString& other) {
        if (is("ParentsMarried", "1") && is("ParentsMarriageStatus", "0") && hasRecord(other + ",C,0,true"))
            return true;
        return MaritalStatus(info_, p + "-", CaseValue()) == QLatin1String("M")
            && hasRecord(p + "-Spouse 0,C,0,true");
    };
    switch (kind) {
    case Folder::Father: return parent("father", "mother");
    case Folder::Mother: return parent("mother", "father");
    case Folder::StepFather: return hasRecord("mother,C,0,true");
    case Folder::StepMother: return hasRecord("father,C,0,true");
    case Folder::Spouse:
    case Folder::Child: return false;
    }
    return false;
}

JointMode Builder::sponsorshipAffidavit(Folder kind, const QString& person, const QString& rowPerson,
                                        const QString& possessive, const QString& record)
{
    if (!needsAffidavit(record)) {
        if (householdMember(kind)) {
            addChild(possessive + "Employment Info", "AffOfSupportEmployment_" + rowPerson);
            addChild(possessive + "Assets and Income", "AffOfSupportFinances_" + rowPerson);
        }
        return JointMode::None;
    }

    addChild(possessive + "Employment Info", "AffOfSupportEmployment_" + rowPerson);
    addChild(possessive + "Assets and Income", "AffOfSupportFinances_" + rowPerson);
    addChild(possessive + "Dependents", "AffOfSupportHousehold_" + rowPerson);
    const AffidavitResult a = AffOfSupport(info_, person + "-");

    if (kind == Folder::Child && is(person + "-Spouse 0-IsAFiance", "0")
        && is(person + "-Spouse 0-MarriageStatus", "0")) {
        addChild(possessive + "Spouse Address", "ContactInfo_" + person + "-Spouse 0-Previous Address 0");
        addChild(possessive + "Spouse Employment", "AffOfSupportEmployment_" + person + "-Spouse 0");
        addChild(possessive + "Spouse Assets and Income", "AffOfSupportFinances_" + person + "-Spouse 0");
    }

    if (same(a[AffidavitResult::Form], "False")) {
        // Nobody reaches the threshold yet: a joint sponsor is needed once
        // the relative's own income is known.
        if (text(person + "-CurrentIncome").isEmpty())
            return JointMode::None;
        return text(person + "-Joint 0-CurrentIncome").isEmpty() ? JointMode::Sponsor : JointMode::SponsorAndSpouse;
    }
    if (a[AffidavitResult::Sponsor].compare(person + "-Joint 0-", Qt::CaseInsensitive) == 0) {
        return same(a[AffidavitResult::SpouseIncome], "False") && same(a[AffidavitResult::SpouseAssets], "False")
            ? JointMode::Sponsor
            : JointMode::SponsorAndSpouse;
    }
    return JointMode::None;
}

void Builder::sponsorshipJoint(const QString& person, JointMode mode)
{
    if (mode == JointMode::None)
        return;
    const QString joint = person + "-Joint 0";
    addChild("Joint Sponsor", "JointSponsor_" + joint);
    addChild("Joint Sponsor Personal Info", "JointSponsorInfo_" + joint);
    addChild("Joint Sponsor Address", "ContactInfo_" + joint + "-Previous Address 0");
    addChild("Joint Sponsor Employment", "AffOfSupportEmployment_" + joint);
    addChild("Joint Sponsor Assets and Income", "AffOfSupportFinances_" + joint);
    addChild("Joint Sponsor Dependents", "AffOfSupportHousehold_" + joint);

    const QString spouseUnique = joint + "-Spouse 0-Unique";
    if (mode == JointMode::SponsorAndSpouse && info_.HasKey(spouseUnique) && !is(spouseUnique, "see elsewhere")) {
        addChild("Joint Sponsor Spouse Address", "ContactInfo_" + joint + "-Spouse 0-Previous Address 0");
        addChild("Joint Sponsor Spouse Emp.", "AffOfSupportEmployment_" + joint + "-Spouse 0");
        addChild("Joint Sponsor Spouse Income", "AffOfSupportFinances_" + joint + "-Spouse 0");
    }
}

void Builder::sponsorship(Folder kind, const QString& person, const QString& rowPerson, const QString& possessive,
                          const QString& record)
{
    sponsorshipJoint(person, sponsorshipAffidavit(kind, person, rowPerson, possessive, record));
}

} // namespace Kestmar::pagelist
