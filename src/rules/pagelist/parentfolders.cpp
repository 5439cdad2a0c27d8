// The parents' marriage page and one folder for each parent.
#include "rules/pagelist/pagelistbuilder.h"

namespace Kestmar::pagelist {

void Builder::parentFolders()
{
    const auto answered = [this](const char* key) { return !is(key, "0") && !text(key).isEmpty(); };
    if (answered("USCParent") || answered("USCStepParentOrSibling"))
        addRow("Parent's Marriage Info", "BParents");

    for (const QString& p : {QStringLiteral("father"), QStringLiteral("mother")}) {
        const QString poss = possessive(p);
        const int folder = addFolder(folderCaption(p), "Intro_" + p, poss + "Personal Info", "ParentInfo_" + p);
        (p == QLatin1String("father") ? fatherFolder_ : motherFolder_) = folder;

        if (!statusIs("LPR") && !statusIs("USC") && !is(p + "-Deceased", "1"))
            addChild(poss + "Address", "ContactInfo_" + p + "-Previous Address 0");

        if (is(p + "-DovavezurovStatus", "USC")) {
            if (!text("DOB").isEmpty()) {
                addChild(poss + "US citizenship", "USCitizenship_" + p);
                addChild(poss + "US Residence", "ParentCitizenship_" + p);
                if (is(p + "-EverLivedInUSBeforeBirth", "1") || is(p + "-LivedInUSBeforeBirthForOneYear", "1")
                    || is(p + "-LivedInUSPriorToBirthForTimeNeeded", "1") || is(p + "-MeetsReqToday", "1"))
                    addChild(poss + "US Presence", "PresenceInUS_" + p);
            }
        } else if (isNonResident() && is(p + "-DovavezurovStatus", "LPR")) {
            addChild(poss + "Permanent Resident Status", "LPRStatus_" + p);
        }

        const QString rec = record(p + ",");
        if (rec != QLatin1String("0")) {
            if (is(p + "-HasOtherNames", "1"))
                addChild(poss + "Other Names Used", "OtherNamesInfo_" + p);
            addChild(poss + "Immigrant Petition", "FiledI130_" + p);
            if (is(p + "-OtherPetitionsOrNo", "1"))
                addChild(poss + "Previously Filed Petitions", "OldI130_" + p);
        }

        const bool father = p == QLatin1String("father");
        // The father's affidavit pages name him "Father"; keys ignore case.
        sponsorship(father ? Folder::Father : Folder::Mother, p, father ? QStringLiteral("Father") : p, poss, rec);
    }
}

} // namespace Kestmar::pagelist
