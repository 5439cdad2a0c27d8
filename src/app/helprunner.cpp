#include "app/helprunner.h"

#include "app/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace HelpRunner {

namespace {
struct Book {
    bool registered = false;
    QString folder;
};
Book& book()
{
    static Book b;
    return b;
}

const QString frontPage = QStringLiteral("index.html");

bool bookPresent()
{
    return QFileInfo(QDir(book().folder).filePath(frontPage)).isFile();
}

bool pageHasAnchor(const QString& path, const QString& anchor)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression pattern(
        QStringLiteral("\\b(?:name|id)\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(anchor)),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

QUrl pageUrl(const QString& path, const QString& anchor)
{
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

void cannotFind()
{
    Kestmar::MessageInfo desc;
    desc.message = QStringLiteral("Unable to locate the help files.");
    desc.beep = true;
    Kestmar::ShowMessage(desc);
}
} // namespace

void RegisterHelpBook(const QString& bookFolder)
{
    book().registered = true;
    book().folder = bookFolder;
}

void UnregisterHelpBook()
{
    book() = Book{};
}

bool helpBookRegistered()
{
    return book().registered;
}

QString helpBookFolder()
{
    return book().folder;
}

QUrl findAnchor(const QString& anchor)
{
    if (!bookPresent())
        return {};
    const QDir dir(book().folder);
    // The front page first, then the others in name order.
    QStringList pages{frontPage};
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        if (name != frontPage)
            pages.append(name);
    }
    for (const QString& name : pages) {
        if (pageHasAnchor(dir.filePath(name), anchor))
            return pageUrl(dir.filePath(name), anchor);
    }
    return {};
}

void OpenAppleHelp(const QString& page, const QString& anchor, bool byAnchor)
{
    if (!helpBookRegistered())
        return;
    if (!bookPresent()) {
        cannotFind();
        return;
    }
    QUrl url;
    if (byAnchor) {
        url = findAnchor(anchor);
    } else {
        const QString path = QDir(book().folder).filePath(page.isEmpty() ? frontPage : page);
        // Only pages inside the book are shown.
        if (QFileInfo(path).isFile()
            && QFileInfo(path).canonicalFilePath().startsWith(QDir(book().folder).canonicalPath() + QLatin1Char('/')))
            url = pageUrl(path, anchor);
    }
    if (url.isEmpty()) {
        cannotFind();
        return;
    }
    HelpWindow::instance()->showPage(url);
}

} // namespace HelpRunner

HelpWindow* HelpWindow::instance(bool create)
{
    static QPointer<HelpWindow> window;
    if (!window && create)
        window = new HelpWindow;
    return window;
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Dovavezurov Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_);
    resize(640, 560);
}

void HelpWindow::showPage(const QUrl& url)
{
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}
