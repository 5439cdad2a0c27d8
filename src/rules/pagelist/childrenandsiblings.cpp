// The children's and siblings' pages, with a folder for each child or
// sibling who could petition for the beneficiary.
#include "case/dates.h"
#include "rules/pagelist/pagelistbuilder.h"

namespace Kestmar::pagelist {

void Builder::childrenAndSiblings()
{
    addRow(beneficiaryPossessive_ + "Children", "BChildrenInfo");
    if (!isNonResident())
        return;

    // A citizen aged 21 or more.
    const auto adultCitizen = [this](const QString& p) {
        return is(p + "-DovavezurovStatus", "USC") && age(value(p + "-DOB"), false) >= 21;
    };

    for (int n = 0;; ++n) {
        const QString p = "Child " + QString::number(n);
        if (text(p + "-Unique").isEmpty())
            break;
        if (!adultCitizen(p))
            continue;

        if (is(p + "-TypeOfChild", "1")) {
            // A stepchild counts when the marriage to the child's other parent
            // began before the child turned 18 and lasted at least until the birth.
            const QString otherParent = text(p + "-ChildOtherParent");
            int k = -1;
            for (int i = 0; info_.HasKey("Spouse " + QString::number(i) + "-Unique"); ++i) {
                if (text("Spouse " + QString::number(i) + "-Unique").compare(otherParent, Qt::CaseInsensitive) == 0)
                    k = i;
            }
            const QString marriage = "Spouse " + QString::number(k);
            const double a = age(value(p + "-DOB"), false);
            const double b = age(value(marriage + "-MarriageFromDate"), false);
            const double c = age(value(marriage + "-MarriageToDate"), false);
            if (!(a - b < 18 && a >= c))
                continue;
        }

        const QString poss = possessive(p);
        const QString rec = record(p + ",");
        addFolder(folderCaption(p), "Intro_" + p, poss + "Personal Info", "ChildInfo_" + p);
        addChild(poss + "Address", "ContactInfo_" + p + "-Previous Address 0");
        if (rec != QLatin1String("0")) {
            addChild(poss + "US citizenship", "USCitizenship_" + p);
            if (is(p + "-HasOtherNames", "1"))
                addChild(poss + "Other Names Used", "OtherNamesInfo_" + p);
            addChild(poss + "Immigrant Petition", "FiledI130_" + p);
            if (is(p + "-OtherPetitionsOrNo", "1"))
                addChild(poss + "Previously Filed Petitions", "OldI130_" + p);
        }
        sponsorship(Folder::Child, p, p, poss, rec);
    }

    if (is("USCStepParentOrSibling", "0") || text("USCStepParentOrSibling").isEmpty())
        return;
    addRow(beneficiaryPossessive_ + "Siblings", "BSiblingInfo");
    for (int n = 0;; ++n) {
        const QString p = "Sibling " + QString::number(n);
        if (text(p + "-Unique").isEmpty())
            break;
        if (!adultCitizen(p))
            continue;
        const QString poss = possessive(p);
        const QString rec = record(p + ",");
        addFolder(folderCaption(p), "Intro_" + p, poss + "Personal Info", "SiblingInfo_" + p);
        if (rec != QLatin1String("0")) {
            addChild(poss + "Address", "ContactInfo_" + p + "-Previous Address 0");
            addChild(poss + "US citizenship", "USCitizenship_" + p);
            if (is(p + "-HasOtherNames", "1"))
                addChild(poss + "Other Names Used", "OtherNamesInfo_" + p);
            addChild(poss + "Immigrant Petition", "FiledI130_" + p);
            if (is(p + "-OtherPetitionsOrNo", "1"))
                addChild(poss + "Previously Filed Petitions", "OldI130_" + p);
        }
    }
}

} // namespace Kestmar::pagelist
