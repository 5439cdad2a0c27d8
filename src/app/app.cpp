#include "app/app.h"

#include "app/appresources.h"
#include "app/errorreport.h"
#include "app/filetypes.h"
#include "app/helprunner.h"
#include "app/menubar.h"
#include "app/msgbox.h"
#include "app/prefsfile.h"
#include "app/recentfiles.h"
#include "app/windows.h"
#include "case/casefile.h"
#include "case/kestmar.h"
#include "case/prefs.h"
#include "forms/mydynapdfmbs.h"
#include "online/feedback.h"
#include "online/lookupwindows.h"
#include "online/updatecheck.h"
#include "window/main.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMenu>

namespace {
App* theApp = nullptr;

QString keyOf(const QString& file)
{
    const QFileInfo info(file);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The key under which the version whose agreement was accepted is kept.
const QString agreedVersionKey = QStringLiteral("agreedversion");
} // namespace

App::App(QObject* parent) : QObject(parent)
{
    theApp = this;
    // The file types are made once, here.
    FileTypes::KestmarDovavezurovFile();
    FileTypes::PDF();

    KIMenuBar& bar = KIMenuBar::instance();
    bar.clearApplicationHandlers();
    bar.addApplicationHandler(QStringLiteral("FileOpen"), [this] { return _FileOpen_Action(); });
    bar.addApplicationHandler(QStringLiteral("EditPreferences"), [this] { return _EditPreferences_Action(); });
    bar.addApplicationHandler(QStringLiteral("FileNewApplication"), [this] { return _FileNewApplication_Action(); });
    bar.addApplicationHandler(QStringLiteral("HelpCheckforUpdates"), [this] { return _HelpCheckforUpdates_Action(); });
    bar.addApplicationHandler(QStringLiteral("HelpAbout"), [this] { return _HelpAbout_Action(); });
    bar.addApplicationHandler(QStringLiteral("HelpCheckStatusofpendingcase"),
                              [this] { return _HelpCheckStatusofpendingcase_Action(); });
    bar.addApplicationHandler(QStringLiteral("HelpFindCivilSurgeon"), [this] { return _HelpFindCivilSurgeon_Action(); });
    bar.addApplicationHandler(QStringLiteral("FileOpenRecent"), [this] { return _FileOpenRecent_Action(); });
    bar.addApplicationHandler(QStringLiteral("HelpFeedback"), [this] { return _HelpFeedback_Action(); });

    connect(bar.recentMenu(), &QMenu::triggered, this, [this](QAction* action) {
        chosenRecent_ = action->data().toString();
        KIMenuBar::instance().dispatch(QStringLiteral("FileOpenRecent"));
    });
    connect(&Kestmar::RecentFiles::instance(), &Kestmar::RecentFiles::changed, this, &App::rebuildRecentMenu);

    chooseFileToOpen = [] {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                            FileTypes::KestmarDovavezurovFile().filter());
    };
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &App::Event_Close);
    // Every error and warning of a PDF document opens a feedback window of its own.
    MyDynapdfMBS::setFeedbackHandler([](const QString& report) { new Feedback(report); });
}

App::~App()
{
    if (theApp == this)
        theApp = nullptr;
    KIMenuBar::instance().clearApplicationHandlers();
    MyDynapdfMBS::setFeedbackHandler({});
}

App* App::instance()
{
    return theApp;
}

QString App::ShortVersion()
{
    const QStringList parts = QStringLiteral(KESTMAR_VERSION).split(QLatin1Char('.'));
    return parts.mid(0, 2).join(QLatin1Char('.'));
}

QDate App::versionDate()
{
    return QDate(1910, 1, 1).addDays(VersionDate);
}

Dictionary& App::kprefs()
{
    return Kestmar::kprefs();
}

void App::SetMouseCursor(Qt::CursorShape shape)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (shape != Qt::ArrowCursor)
        QApplication::setOverrideCursor(QCursor(shape));
}

bool App::Event_Open()
{
    HelpRunner::RegisterHelpBook(QDir(Kestmar::appResourcesFolder()).filePath(QStringLiteral("help")));
    Kestmar::loadprefs();
    Dictionary& prefs = kprefs();

    // A newer version asks for the agreement again.
    if (prefs.HasKey(agreedVersionKey) && !prefs.Value(agreedVersionKey).is(ShortVersion()))
        prefs.SetValue(QStringLiteral("showlicense"), QStringLiteral("1"));
    while (prefs.Value(QStringLiteral("showlicense")).is(QStringLiteral("1"))) {
        Kestmar::mergeVisaBulletinDefaults();
        License agreement;
        if (Kestmar::runModal(agreement) != QDialog::Accepted)
            return false;
        prefs.SetValue(QStringLiteral("showlicense"), QStringLiteral("0"));
        prefs.SetValue(agreedVersionKey, ShortVersion());
        Kestmar::saveprefs();
    }

    Kestmar::RecentFiles::instance().loadFromPrefs();
    rebuildRecentMenu();

    if (!prefs.Value(QStringLiteral("DownloadOrNot")).is(QStringLiteral("1")))
        Kestmar::Update(false);
    return true;
}

void App::Event_NewDocument()
{
    new Main(std::nullopt, QString());
}

Main* App::windowShowing(const QString& file) const
{
    const QString wanted = keyOf(file);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Main*>(widget);
        if (window && !window->Document.isEmpty() && keyOf(window->Document) == wanted)
            return window;
    }
    return nullptr;
}

void App::Event_OpenDocument(const QString& file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    if (Main* shown = windowShowing(path)) {
        shown->show();
        shown->raise();
        shown->activateWindow();
        Kestmar::addtorecent(path);
        return;
    }

    std::optional<Dictionary> record;
    if (QFileInfo(path).isFile())
        record = Kestmar::readfile(path);
    else
        Kestmar::kerror = 2;
    if (Kestmar::kerror != 0 || !record
        || !record->Value(QStringLiteral("DocType")).is(QStringLiteral("US Dovavezurov"))) {
        Kestmar::MessageInfo desc;
        desc.message = QStringLiteral("The file is corrupted or cannot be found and can not be opened.");
        desc.beep = true;
        Kestmar::ShowMessage(desc);
        return;
    }
    new Main(std::move(record), path);
    Kestmar::addtorecent(path);
}

void App::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    KIMenuBar& bar = KIMenuBar::instance();
    if (bar.item(QStringLiteral("FileMenu")) && bar.item(QStringLiteral("FileOpenRecent")))
        Kestmar::RecentFiles::instance().storeInPrefs();
    // The temporary files go and the preferences are saved whether or not
    // the recent-files menu exists.
    for (const QString& entry : std::as_const(Kestmar::TempFiles)) {
        if (!entry.isEmpty() && QFileInfo(entry).isFile())
            QFile::remove(entry);
    }
    Kestmar::saveprefs();
}

bool App::Event_UnhandledException(int errorNumber, const QString& message, const QStringList& stack)
{
    SetMouseCursor(Qt::ArrowCursor);
    new Feedback(Kestmar::ErrorReport(ShortVersion(), VersionDate, errorNumber, message, stack));
    return true;
}

bool App::Event_UnhandledException(const std::exception& error)
{
    int number = 0;
    if (const auto* numbered = dynamic_cast<const Kestmar::RuntimeError*>(&error))
        number = numbered->errorNumber();
    return Event_UnhandledException(number, QString::fromUtf8(error.what()));
}

bool App::guarded(const std::function<bool()>& code)
{
    try {
        return code();
    } catch (const std::exception& error) {
        if (App* app = instance())
            return app->Event_UnhandledException(error);
        throw;
    } catch (...) {
        if (App* app = instance())
            return app->Event_UnhandledException(0, QString());
        throw;
    }
}

bool App::_FileOpen_Action()
{
    const QString file = chooseFileToOpen ? chooseFileToOpen() : QString();
    if (!file.isEmpty())
        OpenDocument(file);
    return true;
}

bool App::_EditPreferences_Action()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Preferences*>(widget)) {
            window->show();
            window->raise();
            window->activateWindow();
            return true;
        }
    }
    new Preferences;
    return true;
}

bool App::_FileNewApplication_Action()
{
    new Main(std::nullopt, QString());
    return true;
}

bool App::_HelpCheckforUpdates_Action()
{
    Kestmar::Update(true);
    return true;
}

bool App::_HelpAbout_Action()
{
    About about;
    Kestmar::runModal(about);
    return true;
}

bool App::_HelpCheckStatusofpendingcase_Action()
{
    bool found = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Status*>(widget)) {
            window->show();
            found = true;
        }
    }
    if (!found)
        new Status;
    return true;
}

bool App::_HelpFindCivilSurgeon_Action()
{
    bool found = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CivilSurgeon*>(widget)) {
            window->show();
            found = true;
        }
    }
    if (!found)
        new CivilSurgeon;
    return true;
}

bool App::_FileOpenRecent_Action()
{
    const QString file = std::exchange(chosenRecent_, QString());
    if (!file.isEmpty())
        openRecent(file);
    return true;
}

bool App::_HelpFeedback_Action()
{
    bool found = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Feedback*>(widget); window && window->isVisible()) {
            window->raise();
            window->activateWindow();
            found = true;
        }
    }
    if (!found)
        new Feedback(QString());
    return true;
}

void App::openRecent(const QString& file)
{
    if (!QFileInfo(file).isFile()) {
        Kestmar::RecentFiles::instance().remove(file);
        Kestmar::MessageInfo desc;
        desc.message = QStringLiteral("The file \"%1\" can no longer be found.").arg(QFileInfo(file).fileName());
        desc.explanation = QStringLiteral("It has been removed from the list of recent files.");
        desc.icon = Kestmar::MsgIcon::Caution;
        desc.beep = true;
        Kestmar::ShowMessage(desc);
        return;
    }
    OpenDocument(file);
}

void App::rebuildRecentMenu()
{
    QMenu* menu = KIMenuBar::instance().recentMenu();
    menu->clear();
    const QStringList files = Kestmar::RecentFiles::instance().files();
    QStringList names;
    for (const QString& file : files)
        names.append(QFileInfo(file).fileName());
    for (const QString& file : files) {
        const QFileInfo info(file);
        QString text = info.fileName();
        if (names.count(text) > 1) // the same name in two folders: say which
            text += QStringLiteral(" (") + QDir::toNativeSeparators(info.absolutePath()) + QLatin1Char(')');
        QAction* action = menu->addAction(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setObjectName(QStringLiteral("FileOpenRecent"));
        action->setData(file);
        action->setStatusTip(QDir::toNativeSeparators(file));
    }
    KIMenuBar::instance().updateEnabling();
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QObject::eventFilter(watched, event);
}
