// The beneficiary's marital history, a resident's good-faith marriage page
// and the folder of the present spouse.
#include "case/texthelpers.h"
#include "rules/pagelist/pagelistbuilder.h"
#include "rules/relations.h"

namespace Kestmar::pagelist {

void Builder::marriageRows()
{
    const QString spouse = QStringLiteral("Spouse 0");
    const QString poss = possessive(spouse);

    addRow(beneficiaryPossessive_ + "Marital History", "BMarriageInfo");

    // A resident with a conditional card through a marriage that still
    // subsisted at the date of residence, to a citizen or resident.
    const CaseValue lprDate = value("LPRDate");
    if (statusIs("LPR") && lprDate.isDate() && MaritalStatus(info_, QString(), lprDate) == QLatin1String("M")
        && is("AppliedI751", "0") && shortCard()) {
        const QVector<int> spouses = SpouseList(info_, QString(), lprDate);
        const QString category = text("LPRCategory");
        if (!spouses.isEmpty() && !category.isEmpty() && conditionalCategory(category)) {
            const QString then = "Spouse " + QString::number(spouses.last());
            if (is(then + "-DovavezurovStatus", "USC") || is(then + "-DovavezurovStatus", "LPR"))
                addRow("Good Faith Marriage", "BMarriageProof_" + then);
        }
    }

    if (!is("Spouse 0-IsAFiance", "0") || !is("Spouse 0-MarriageStatus", "0"))
        return;

    addFolder(folderCaption(spouse), "Intro_Spouse 0", poss + "Marital History", "SpouseInfo_Spouse 0");
    if (!isNonResident()) {
        if (is("Spouse 0-DovavezurovStatus", "USC"))
            addChild(poss + "US citizenship", "USCitizenship_Spouse 0");
        addChild(poss + "Address", "ContactInfo_Spouse 0-Previous Address 0");
        return;
    }

    addChild(poss + "Address", "ResidenceInfo_Spouse 0");
    if (is("Spouse 0-DovavezurovStatus", "USC"))
        addChild(poss + "US citizenship", "USCitizenship_Spouse 0");
    else if (is("Spouse 0-DovavezurovStatus", "LPR"))
        addChild(poss + "Permanent Resident Status", "LPRStatus_Spouse 0");

    const QString rec = record("Spouse 0,");
    const bool petitions = rec != QLatin1String("0");
    if (petitions) {
        if (is("Spouse 0-HasOtherNames", "1"))
            addChild(poss + "Other Names Used", "OtherNamesInfo_Spouse 0");
        addChild(poss + "Immigrant Petition", "FiledI130_Spouse 0");
        if (is("Spouse 0-OtherPetitionsOrNo", "1"))
            addChild(poss + "Previously Filed Petitions", "OldI130_Spouse 0");
        addChild("Good Faith Marriage", "BMarriageProof_Spouse 0");
    }
    addChild(poss + "Employment History", "EmploymentInfo_Spouse 0");

    const JointMode mode = sponsorshipAffidavit(Folder::Spouse, spouse, spouse, poss, rec);

    if (petitions) {
        // The spouse's parents stand between the affidavit rows and the joint sponsor's.
        addChild(poss + "Father", "Intro_Spouse 0-father");
        addChild(poss + "Father Personal Info", "ParentInfo_Spouse 0-father");
        if (!is("Spouse 0-father-Deceased", "1"))
            addChild(poss + "Father Address", "ContactInfo_Spouse 0-father-Previous Address 0");
        addChild(poss + "Mother", "Intro_Spouse 0-mother");
        addChild(poss + "Mother Personal Info", "ParentInfo_Spouse 0-mother");
        if (!is("Spouse 0-mother-Deceased", "1"))
            addChild(poss + "Mother Address", "ContactInfo_Spouse 0-mother-Previous Address 0");
        sponsorshipJoint(spouse, mode);
    }
}

} // namespace Kestmar::pagelist
