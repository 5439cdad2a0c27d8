#include "app/menubar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>

namespace {
MenuItemDef make(const char* name, const char* menu, MenuItemKind kind, const char* caption,
                  bool autoEnable = true, QKeySequence shortcut = {})
{
    return MenuItemDef{QString::fromLatin1(name), QString::fromLatin1(menu), kind,
                        QString::fromLatin1(caption), shortcut, autoEnable};
}
} // namespace

const QList<MenuItemDef>& KIMenuBar::items()
{
    using K = MenuItemKind;
    static const QList<MenuItemDef> table{
        make("FileMenu", "FileMenu", K::MenuItem, "&File"),
        make("FileNewApplication", "FileMenu", K::MenuItem, "&New Application", true, QKeySequence::New),
        make("FileOpen", "FileMenu", K::MenuItem, "&Open...", true, QKeySequence::Open),
        make("FileOpenRecent", "FileMenu", K::MenuItem, "Open &Recent", false),
        make("UntitledSeparator", "FileMenu", K::MenuItem, ""),
        make("FileClose", "FileMenu", K::MenuItem, "&Close", true, QKeySequence(QStringLiteral("Ctrl+W"))),
        make("FileSave", "FileMenu", K::MenuItem, "&Save", false, QKeySequence::Save),
        make("FileSaveAs", "FileMenu", K::MenuItem, "Save &As...", true, QKeySequence(QStringLiteral("Ctrl+Shift+S"))),
        make("FileReverttoSaved", "FileMenu", K::MenuItem, "Re&vert to Saved", false),
        make("UntitledSeparator0", "FileMenu", K::MenuItem, ""),
        make("FilePageSetup", "FileMenu", K::MenuItem, "Page Set&up...", false),
        make("FilePrint", "FileMenu", K::MenuItem, "&Print...", true, QKeySequence::Print),
        make("FileQuit", "FileMenu", K::QuitMenuItem, "&Quit", true, QKeySequence(QStringLiteral("Ctrl+Q"))),
        make("EditMenu", "EditMenu", K::MenuItem, "&Edit"),
        make("EditUndo", "EditMenu", K::MenuItem, "&Undo", true, QKeySequence(QStringLiteral("Ctrl+Z"))),
        make("UntitledMenu1", "EditMenu", K::MenuItem, ""),
        make("EditCut", "EditMenu", K::MenuItem, "Cu&t", true, QKeySequence(QStringLiteral("Ctrl+X"))),
        make("EditCopy", "EditMenu", K::MenuItem, "&Copy", true, QKeySequence(QStringLiteral("Ctrl+C"))),
        make("EditPaste", "EditMenu", K::MenuItem, "&Paste", true, QKeySequence(QStringLiteral("Ctrl+V"))),
        make("EditClear", "EditMenu", K::MenuItem, "Cle&ar"),
        make("UntitledMenu0", "EditMenu", K::MenuItem, ""),
        make("EditSelectAll", "EditMenu", K::MenuItem, "Select &All", true, QKeySequence(QStringLiteral("Ctrl+A"))),
        make("EditPreferences", "EditMenu", K::PrefsMenuItem, "Pre&ferences..."),
        make("HelpMenu", "HelpMenu", K::MenuItem, "&Help"),
        make("HelpAbout", "HelpMenu", K::AppleMenuItem, "&About Dovavezurov"),
        make("HelpFeedback", "HelpMenu", K::AppleMenuItem, "Send Feedback..."),
        make("UntitledSeparator1", "HelpMenu", K::AppleMenuItem, ""),
        make("HelpCheckforUpdates", "HelpMenu", K::AppleMenuItem, "Check for &Updates..."),
        make("HelpCheckStatusofpendingcase", "HelpMenu", K::AppleMenuItem, "Check &Status of Pending Case..."),
        make("HelpFindCivilSurgeon", "HelpMenu", K::AppleMenuItem, "Find &Civil Surgeon..."),
        make("UntitledSeparator2", "HelpMenu", K::AppleMenuItem, ""),
    };
    return table;
}

const MenuItemDef* KIMenuBar::desc(const QString& name)
{
    for (const MenuItemDef& s : items()) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

KIMenuBar& KIMenuBar::instance()
{
    static KIMenuBar* bar = new KIMenuBar; // lives for the whole run
    return *bar;
}

KIMenuBar::KIMenuBar()
{
    build();
}

void KIMenuBar::build()
{
    recent_ = new QMenu;
    recent_->setObjectName(QStringLiteral("FileOpenRecentMenu"));
    for (const MenuItemDef& s : items()) {
        auto* action = new QAction(s.caption, this);
        action->setObjectName(s.name);
        action->setSeparator(s.isSeparator());
        if (!s.shortcut.isEmpty())
            action->setShortcut(s.shortcut);
        switch (s.kind) {
        case MenuItemKind::PrefsMenuItem: action->setMenuRole(QAction::PreferencesRole); break;
        case MenuItemKind::QuitMenuItem: action->setMenuRole(QAction::QuitRole); break;
        case MenuItemKind::AppleMenuItem:
            action->setMenuRole(s.name == QLatin1String("HelpAbout") ? QAction::AboutRole
                                                                     : QAction::NoRole);
            break;
        case MenuItemKind::MenuItem: action->setMenuRole(QAction::NoRole); break;
        }
        action->setEnabled(s.autoEnable);
        if (s.isTitle())
            action->setMenu(new QMenu(s.caption));
        if (s.name == QLatin1String("FileOpenRecent"))
            action->setMenu(recent_);
        if (!s.isSeparator() && !s.isTitle() && s.name != QLatin1String("FileOpenRecent")) {
            const QString name = s.name;
            connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
        }
        actions_.insert(s.name.toLower(), action);
    }
    // Each menu gets its items; the enabling is recomputed before it shows.
    for (const MenuItemDef& s : items()) {
        if (s.isTitle())
            continue;
        QMenu* menu = item(s.menu)->menu();
        menu->addAction(item(s.name));
    }
    for (const char* title : {"FileMenu", "EditMenu", "HelpMenu"}) {
        connect(item(QString::fromLatin1(title))->menu(), &QMenu::aboutToShow, this,
                [this] { updateEnabling(); });
    }
    connect(qApp, &QApplication::focusChanged, this, [this] { updateEnabling(); });
}

QAction* KIMenuBar::item(const QString& name) const
{
    return actions_.value(name.toLower(), nullptr);
}

QMenuBar* KIMenuBar::install(QMainWindow* window)
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("KIMenuBar"));
    for (const char* title : {"FileMenu", "EditMenu", "HelpMenu"})
        bar->addAction(item(QString::fromLatin1(title)));
    window->setMenuBar(bar);
    // Shortcuts of the shared items work in every window that shows them.
    for (QAction* action : actions_) {
        if (!action->isSeparator() && !action->menu())
            window->addAction(action);
    }
    return bar;
}

void KIMenuBar::addApplicationHandler(const QString& itemName, MenuHandler handler)
{
    const QString key = itemName.toLower();
    if (!appHandlers_.contains(key))
        appOrder_.append(itemName);
    appHandlers_.insert(key, std::move(handler));
}

void KIMenuBar::clearApplicationHandlers()
{
    appHandlers_.clear();
    appOrder_.clear();
}

bool KIMenuBar::dispatch(const QString& itemName, QWidget* front)
{
    if (!front)
        front = QApplication::activeWindow();
    if (auto* target = dynamic_cast<MenuCommandTarget*>(front)) {
        if (MenuHandler handler = target->menuHandler(itemName); handler && handler())
            return true;
    }
    if (MenuHandler handler = appHandlers_.value(itemName.toLower()))
        return handler();
    return platformCommand(itemName);
}

// Commands the platform carries out itself when nobody handles them.
bool KIMenuBar::platformCommand(const QString& itemName)
{
    if (itemName.compare(QLatin1String("FileQuit"), Qt::CaseInsensitive) == 0) {
        QApplication::closeAllWindows();
        bool open = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            open = open || (w->isWindow() && w->isVisible());
        if (!open)
            QApplication::quit();
        return true;
    }
    static const QHash<QString, const char*> editSlots{
        {QStringLiteral("editundo"), "undo"},   {QStringLiteral("editcut"), "cut"},
        {QStringLiteral("editcopy"), "copy"},   {QStringLiteral("editpaste"), "paste"},
        {QStringLiteral("editclear"), "del"},   {QStringLiteral("editselectall"), "selectAll"},
    };
    if (const char* slot = editSlots.value(itemName.toLower())) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        // Text fields answer the edit commands themselves.
        const QByteArray signature = QByteArray(slot) + "()";
        if (focus->metaObject()->indexOfMethod(signature.constData()) >= 0)
            return QMetaObject::invokeMethod(focus, slot);
        if (itemName.compare(QLatin1String("EditClear"), Qt::CaseInsensitive) == 0
            && focus->metaObject()->indexOfMethod("clear()") >= 0)
            return QMetaObject::invokeMethod(focus, "clear");
    }
    return false;
}

void KIMenuBar::updateEnabling(QWidget* front)
{
    for (const MenuItemDef& s : items())
        item(s.name)->setEnabled(s.autoEnable);
    // Open Recent is usable whenever it lists a file.
    item(QStringLiteral("FileOpenRecent"))->setEnabled(!recent_->actions().isEmpty());
    if (!front)
        front = QApplication::activeWindow();
    if (auto* target = dynamic_cast<MenuCommandTarget*>(front))
        target->Event_EnableMenuItems();
}
