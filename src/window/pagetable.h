#pragma once
// The interview pages the case window can show, by class text, and the
// toolbar pages. A page that is not built yet is shown as an empty page with
// its title; a page's own code takes its place with one line in pagetable.cpp.
#include <QSize>
#include <QString>
#include <QStringList>

class ContainerControl;
class Main;

namespace PageTable {

// Size of an interview page: embedded at 287, 102, it ends above the arrows
// (top 610), which would otherwise lie under the page and take no clicks.
inline constexpr QSize kPageSize{490, 500};
// Size of a toolbar page, embedded at 19, 121 while the list and arrows are hidden.
inline constexpr QSize kToolbarPageSize{760, 500};

// The class text of the table that equals text without regard to case, or
// the empty text when none does.
QString classText(const QString& text);
// The class name the class text opens ("LPRStatus" opens LPRstatus); empty
// when the text is in no entry.
QString className(const QString& text);
// The fifty interview page class texts, in table order.
QStringList classTexts();
// Makes an interview page of the class text (as the table spells it), with
// its pageClass() set; an empty page with the title for a class not built yet;
// nullptr for an unknown text.
ContainerControl* make(const QString& classText);
// Makes the toolbar page "Advice", "Forms" or "Family".
ContainerControl* makeToolbarPage(const QString& name);

// The name of the page shown for the help book: the class name as written,
// except "intro", "Employmentinfo" and "LPRStatus"; empty for no page or a
// class outside the table.
QString shownPageName(const ContainerControl* page);

} // namespace PageTable

namespace Kestmar {
// The name of the page the case window shows, for the help book (see
// PageTable::shownPageName).
QString CCShownString(const Main& window);
} // namespace Kestmar
