#include "window/pagetable.h"

#include "pages/identity/buspassport.h"
#include "pages/identity/intro.h"
#include "pages/identity/othernamesinfo.h"
#include "pages/toolbar/advice.h"
#include "pages/toolbar/formspage.h"
#include "window/containercontrol.h"
#include "window/main.h"

#include <vector>

namespace {

using Factory = ContainerControl* (*)();

template <class Page>
ContainerControl* make()
{
    return new Page;
}

struct PageEntry {
    const char* text;      // class text the page row ids name (compared without regard to case)
    const char* title;     // title of the empty page shown while the page is not built
    Factory factory;       // the page's class; nullptr while it is not built
    const char* className; // the class name as written
};

// To put a page in place: include its header and replace nullptr by make<ThePage>.
const std::vector<PageEntry>& pages()
{
    static const std::vector<PageEntry> table{
        {"Intro", "Personal Information", make<Intro>, "Intro"},
        {"OtherNamesInfo", "Other Names Used", make<OtherNamesInfo>, "OtherNamesInfo"},
        {"ContactInfo", "Address", nullptr, "ContactInfo"},
        {"ResidenceInfo", "Residence History", nullptr, "ResidenceInfo"},
        {"Employmentinfo", "Employment History", nullptr, "EmploymentInfo"},
        {"AffOfSupportEmployment", "Sponsor's Employment", nullptr, "AffOfSupportEmployment"},
        {"AffOfSupportFinances", "Sponsor's Income and Assets", nullptr, "AffOfSupportFinances"},
        {"AffOfSupportHousehold", "Sponsor's Household", nullptr, "AffOfSupportHousehold"},
        {"USCitizenship", "Citizenship", nullptr, "USCitizenship"},
        {"LPRStatus", "Permanent Resident Card", nullptr, "LPRstatus"},
        {"FiledI130", "Petition Already Filed", nullptr, "FiledI130"},
        {"OldI130", "Other Petitions Filed", nullptr, "OldI130"},
        {"ParentInfo", "Parent", nullptr, "ParentInfo"},
        {"ParentCitizenship", "Citizen Parent", nullptr, "ParentCitizenship"},
        {"PresenceInUS", "Periods of Presence in the US", nullptr, "PresenceInUS"},
        {"StepParentInfo", "Step-Parent", nullptr, "StepParentInfo"},
        {"SpouseInfo", "Spouse", nullptr, "SpouseInfo"},
        {"ChildInfo", "Child", nullptr, "ChildInfo"},
        {"SiblingInfo", "Sibling", nullptr, "SiblingInfo"},
        {"JointSponsor", "Joint Sponsor", nullptr, "JointSponsor"},
        {"JointSponsorInfo", "Joint Sponsor's Status", nullptr, "JointSponsorInfo"},
        {"BDovavezurovStatus", "Present Status and Nationality", nullptr, "BDovavezurovStatus"},
        {"BCitizenshipCheck", "Citizenship Claims", nullptr, "BCitizenshipCheck"},
        {"BListOfArrests", "Arrests", nullptr, "BListOfArrests"},
        {"BImpactOfCrimes", "Crimes", nullptr, "BImpactOfCrimes"},
        {"BAffiliations", "Memberships", nullptr, "BAffiliations"},
        {"BDisabilities", "Accommodations", nullptr, "BDisabilities"},
        {"BParents", "Parents' Marriage", nullptr, "BParents"},
        {"BMarriageInfo", "Marital History", nullptr, "BMarriageInfo"},
        {"BMarriageProof", "Marriage Evidence", nullptr, "BMarriageProof"},
        {"BChildrenInfo", "Children", nullptr, "BChildrenInfo"},
        {"BSiblingInfo", "Siblings", nullptr, "BSiblingInfo"},
        {"BNonResidentInfo", "Proceedings, Visits and Bars", nullptr, "BNonResidentInfo"},
        {"BPresenceInUS", "Periods in the United States", nullptr, "BPresenceInUS"},
        {"BLangAndMil", "Languages and Military Service", nullptr, "BLangAndMil"},
        {"BI94Info", "Last Arrival", nullptr, "BI94Info"},
        {"BVisaInfo", "Nonimmigrant Visa", nullptr, "BVisaInfo"},
        {"BI485Info", "Earlier Applications", nullptr, "BI485Info"},
        {"BI485QA", "Adjustment Questions (1)", nullptr, "BI485QA"},
        {"BI485QB", "Adjustment Questions (2)", nullptr, "BI485QB"},
        {"BDS230QA", "Immigrant Visa Questions", nullptr, "BDS230QA"},
        {"BI751Info", "Removing Conditions", nullptr, "BI751Info"},
        {"BN400CrimRecordsSearch", "Records Search", nullptr, "BN400CrimRecordsSearch"},
        {"BN400CountriesVisitedInfo", "Trips Outside the US", nullptr, "BN400CountriesVisitedInfo"},
        {"BN400QA", "The Oath", nullptr, "BN400QA"},
        {"BN400QC", "Name Change and Military Service", nullptr, "BN400QC"},
        {"BN400QD", "Criminal Record Questions", nullptr, "BN400QD"},
        {"BN400QE", "Taxes, Nobility and Selective Service", nullptr, "BN400QE"},
        {"BN400Special", "Special Circumstances", nullptr, "BN400Special"},
        {"BUSPassport", "Passport Application", make<BUSPassport>, "BUSPassport"},
    };
    return table;
}

// The toolbar pages; nullptr while a page is not built.
struct ToolbarEntry {
    const char* name;
    const char* title;
    Factory factory;
};

const std::vector<ToolbarEntry>& toolbarPages()
{
    static const std::vector<ToolbarEntry> table{
        {"Forms", "Forms", make<FormsPage>},
        {"Advice", "Advice", make<Advice>},
        {"Family", "Family", nullptr},
    };
    return table;
}

const PageEntry* find(const QString& text)
{
    for (const PageEntry& entry : pages()) {
        if (text.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace

namespace PageTable {

QString classText(const QString& text)
{
    const PageEntry* entry = find(text);
    return entry ? QString::fromLatin1(entry->text) : QString();
}

QString className(const QString& text)
{
    const PageEntry* entry = find(text);
    return entry ? QString::fromLatin1(entry->className) : QString();
}

QStringList classTexts()
{
    QStringList texts;
    for (const PageEntry& entry : pages())
        texts << QString::fromLatin1(entry.text);
    return texts;
}

ContainerControl* make(const QString& classText)
{
    const PageEntry* entry = find(classText);
    if (!entry)
        return nullptr;
    ContainerControl* page = entry->factory ? entry->factory()
                                            : new PlaceholderPage(QString::fromUtf8(entry->title), kPageSize);
    page->setPageClass(QString::fromLatin1(entry->className));
    return page;
}

ContainerControl* makeToolbarPage(const QString& name)
{
    for (const ToolbarEntry& entry : toolbarPages()) {
        if (name == QLatin1String(entry.name)) {
            ContainerControl* page = entry.factory
                                         ? entry.factory()
                                         : new PlaceholderPage(QString::fromUtf8(entry.title), kToolbarPageSize);
            page->setPageClass(name);
            return page;
        }
    }
    return nullptr;
}

QString shownPageName(const ContainerControl* page)
{
    if (!page)
        return {};
    const QString cls = page->pageClass();
    if (cls == QLatin1String("Intro"))
        return QStringLiteral("intro");
    if (cls == QLatin1String("EmploymentInfo"))
        return QStringLiteral("Employmentinfo");
    if (cls == QLatin1String("LPRstatus"))
        return QStringLiteral("LPRStatus");
    for (const PageEntry& entry : pages()) {
        if (cls == QLatin1String(entry.className))
            return cls;
    }
    for (const ToolbarEntry& entry : toolbarPages()) {
        if (cls == QLatin1String(entry.name))
            return cls;
    }
    return {};
}

} // namespace PageTable

namespace Kestmar {

QString CCShownString(const Main& window)
{
    return PageTable::shownPageName(window.CCShown);
}

} // namespace Kestmar
