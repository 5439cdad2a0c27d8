// The step-parents' folders, and the pages about a petitioning parent's
// present spouse who is no step-parent.
#include "case/dates.h"
#include "rules/pagelist/pagelistbuilder.h"

namespace Kestmar::pagelist {

void Builder::stepParentFolders()
{
    // The mother's husbands (the step-fathers) first, then the father's wives.
    for (const QString& parent : {QStringLiteral("mother"), QStringLiteral("father")}) {
        const bool stepFathers = parent == QLatin1String("mother");
        for (int n = 0;; ++n) {
            const QString p = parent + "-Spouse " + QString::number(n);
            const CaseValue unique = value(p + "-Unique");
            if (unique.isEmpty())
                break;
            if (unique.is("see elsewhere"))
                continue;

            // A citizen or resident whose marriage to the parent began before
            // the beneficiary turned 18 and lasted at least until the birth.
            const bool stepParent = (is(p + "-DovavezurovStatus", "USC") || is(p + "-DovavezurovStatus", "LPR"))
                && age_ - age(value(p + "-MarriageFromDate"), false) < 18
                && age_ >= age(value(p + "-MarriageToDate"), false);

            if (stepParent) {
                const QString poss = possessive(p);
                addFolder(folderCaption(p), "Intro_" + p, poss + "Personal Info", "StepParentInfo_" + p);
                if (!is(p + "-Deceased", "1"))
                    addChild(poss + "Address", "ContactInfo_" + p + "-Previous Address 0");
                const QString rec = record(p + ",");
                if (rec != QLatin1String("0")) {
                    if (is(p + "-DovavezurovStatus", "USC"))
                        addChild(poss + "US citizenship", "USCitizenship_" + p);
                    else if (is(p + "-DovavezurovStatus", "LPR"))
                        addChild(poss + "Permanent Resident Status", "LPRStatus_" + p);
                    if (is(p + "-HasOtherNames", "1"))
                        addChild(poss + "Other Names Used", "OtherNamesInfo_" + p);
                    addChild(poss + "Immigrant Petition", "FiledI130_" + p);
                    if (is(p + "-OtherPetitionsOrNo", "1"))
                        addChild(poss + "Previously Filed Petitions", "OldI130_" + p);
                }
                sponsorship(stepFathers ? Folder::StepFather : Folder::StepMother, p, p, poss, rec);
            } else if (n == 0 && hasRecord(parent + ",") && !is(p + "-Deceased", "1")) {
                // The petitioning parent's present spouse: these rows close
                // the parent's own folder.
                const int folder = stepFathers ? motherFolder_ : fatherFolder_;
                const QString poss = possessive(parent);
                addChildTo(folder, poss + "Address", "ContactInfo_" + p + "-Previous Address 0");
                addChildTo(folder, poss + "Employment Info", "AffOfSupportEmployment_" + p);
                addChildTo(folder, poss + "Assets and Income", "AffOfSupportFinances_" + p);
            }
        }
    }
}

} // namespace Kestmar::pagelist
