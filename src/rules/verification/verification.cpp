#include "rules/verification/verification.h"

#include "resources/resources.h"
#include "rules/verification/pagecheck.h"

#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

namespace Kestmar {

namespace {

using namespace verification;

struct PageClass {
    const char* name;
    Check check;
};

// The page classes with a check, in the order they are compared.
const PageClass kPageClasses[] = {
    {"Intro", checkIntro},
    {"OtherNamesInfo", checkOtherNamesInfo},
    {"ContactInfo", checkContactInfo},
    {"ResidenceInfo", checkResidenceInfo},
    {"Employmentinfo", checkEmploymentInfo},
    {"AffOfSupportEmployment", checkAffOfSupportEmployment},
    {"AffOfSupportFinances", checkAffOfSupportFinances},
    {"AffOfSupportHousehold", checkAffOfSupportHousehold},
    {"USCitizenship", checkUSCitizenship},
    {"LPRStatus", checkLPRStatus},
    {"FiledI130", checkFiledI130},
    {"OldI130", checkOldI130},
    {"ParentInfo", checkParentInfo},
    {"ParentCitizenship", checkParentCitizenship},
    {"PresenceInUS", checkPresenceInUS},
    {"StepParentInfo", checkStepParentInfo},
    {"SpouseInfo", checkSpouseInfo},
    {"ChildInfo", checkChildInfo},
    {"SiblingInfo", checkSiblingInfo},
    {"JointSponsor", checkJointSponsor},
    {"JointSponsorInfo", checkJointSponsorInfo},
    {"BDovavezurovStatus", checkBDovavezurovStatus},
    {"BCitizenshipCheck", checkBCitizenshipCheck},
    {"BListOfArrests", checkBListOfArrests},
    {"BImpactOfCrimes", checkBImpactOfCrimes},
    {"BAffiliations", checkBAffiliations},
    {"BDisabilities", checkBDisabilities},
    {"BParents", checkBParents},
    {"BMarriageInfo", checkBMarriageInfo},
    {"BMarriageProof", checkBMarriageProof},
    {"BChildrenInfo", checkBChildrenInfo},
    {"BSiblingInfo", checkBSiblingInfo},
    {"BNonResidentInfo", checkBNonResidentInfo},
    {"BPresenceInUS", checkBPresenceInUS},
    {"BLangAndMil", checkBLangAndMil},
    {"BI94Info", checkBI94Info},
    {"BVisaInfo", checkBVisaInfo},
    {"BI485Info", checkBI485Info},
    {"BI485QA", checkBI485QA},
    {"BI485QB", checkBI485QB},
    {"BDS230QA", checkBDS230QA},
    {"BI751Info", checkBI751Info},
    {"BN400CrimRecordsSearch", checkBN400CrimRecordsSearch},
    {"BN400CountriesVisitedInfo", checkBN400CountriesVisitedInfo},
    {"BN400QA", checkBN400QA},
    {"BN400QC", checkBN400QC},
    {"BN400QD", checkBN400QD},
    {"BN400QE", checkBN400QE},
    {"BN400Special", checkBN400Special},
    {"BUSPassport", checkBUSPassport},
};

// A folder row: one that has child rows or shows that it can have them.
bool isFolder(const QTreeWidgetItem* item)
{
    return item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

// The row after item in the order the list shows its rows: the first child of
// an open folder, else the next sibling of the item or of its nearest
// ancestor that has one. Read afresh, so rows inserted by opening a folder
// are visited too.
QTreeWidgetItem* nextRow(QTreeWidget* list, QTreeWidgetItem* item)
{
    if (item->isExpanded() && item->childCount() > 0)
        return item->child(0);
    while (item) {
        QTreeWidgetItem* parent = item->parent();
        const int index = parent ? parent->indexOfChild(item) : list->indexOfTopLevelItem(item);
        const int count = parent ? parent->childCount() : list->topLevelItemCount();
        if (index >= 0 && index + 1 < count)
            return parent ? parent->child(index + 1) : list->topLevelItem(index + 1);
        item = parent;
    }
    return nullptr;
}

QTreeWidgetItem* firstRow(QTreeWidget* list) { return list->topLevelItemCount() > 0 ? list->topLevelItem(0) : nullptr; }

QIcon mark(const QImage& picture) { return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)); }

} // namespace

bool verifyOne(const Dictionary& info, const QString& rowid)
{
    QString pageClass = rowid;
    QString prefix;
    const qsizetype underscore = rowid.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        pageClass = rowid.left(underscore);
        prefix = rowid.mid(underscore + 1).section(QLatin1Char('_'), 0, 0) + QLatin1Char('-');
    }

    PageCheck check(info, prefix);
    for (const PageClass& page : kPageClasses) {
        if (same(pageClass, QString::fromLatin1(page.name))) {
            if (!page.check(check))
                return false;
            break;
        }
    }
    return allPresent(info, check.required());
}

bool verifyAll(QTreeWidget* list, const Dictionary& info, bool verifyPushed, bool honourToggle, bool expandAll,
               const OpenFolder& openFolder, int rowIdColumn)
{
    bool result = true;
    if (!list)
        return result;

    if (expandAll) {
        for (QTreeWidgetItem* row = firstRow(list); row; row = nextRow(list, row))
            if (!row->isExpanded() && isFolder(row)) {
                if (openFolder)
                    openFolder(row);
                else
                    row->setExpanded(true);
            }
    }

    if (verifyPushed || !honourToggle) {
        const QIcon tick = mark(Resources::BWtick14());
        const QIcon cross = mark(Resources::BWcross14());
        for (QTreeWidgetItem* row = firstRow(list); row; row = nextRow(list, row)) {
            if (verifyOne(info, row->text(rowIdColumn))) {
                row->setIcon(0, tick);
            } else {
                row->setIcon(0, cross);
                result = false;
            }
        }
    } else {
        for (QTreeWidgetItem* row = firstRow(list); row; row = nextRow(list, row))
            row->setIcon(0, QIcon());
    }
    return result;
}

} // namespace Kestmar
