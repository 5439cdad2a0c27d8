#pragma once
// The program's help book: HTML pages in the folder "help" of the Resources
// folder, shown in the help window at an anchor ("introduction", or "index_"
// and a page name in lower case).
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace HelpRunner {

// Registers the help book at start; opening help does nothing before.
void RegisterHelpBook(const QString& bookFolder);
void UnregisterHelpBook();
bool helpBookRegistered();
QString helpBookFolder();

// The page of the book that holds the anchor (file URL with the anchor as its
// fragment), or an empty URL when no page of the book has it.
QUrl findAnchor(const QString& anchor);

// Opens the help window at the anchor: looked up in the whole book when
// byAnchor is true, else on the named page (the book's front page when the
// page name is empty). Beeps and shows "Unable to locate the help files." when
// the book or the anchor cannot be found.
void OpenAppleHelp(const QString& page, const QString& anchor, bool byAnchor);

} // namespace HelpRunner

// The one help window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static HelpWindow* instance(bool create = true);
    void showPage(const QUrl& url);
    QTextBrowser* browser() const { return browser_; }

private:
    explicit HelpWindow();
    QTextBrowser* browser_ = nullptr;
};
