#pragma once
// The application's menu bar. Its 31 items are one table of data (name,
// menu, kind, caption, shortcut, automatic enabling); one function builds the
// shared QActions from it, and every window shows them in a QMenuBar of its
// own (install). A chosen item goes first to the handler the frontmost window
// registered under the item's name, and, when that returns false or there is
// none, to the application's handler of that name.
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

enum class MenuItemKind { MenuItem, AppleMenuItem, PrefsMenuItem, QuitMenuItem };

struct MenuItemDef {
    QString name;
    QString menu;     // the title item of its menu: "FileMenu", "EditMenu" or "HelpMenu"
    MenuItemKind kind;
    QString caption;  // empty for separators
    QKeySequence shortcut;
    bool autoEnable;
    bool isTitle() const { return name == menu; }
    bool isSeparator() const { return name.startsWith(QLatin1String("Untitled")); }
};

using MenuHandler = std::function<bool()>;

// A window that answers menu commands: its handler table and its enabling event.
class MenuCommandTarget {
public:
    virtual ~MenuCommandTarget() = default;
    // The handler registered under the item name, or an empty function.
    virtual MenuHandler menuHandler(const QString& itemName) const = 0;
    // Raised before the menus are shown while this window is frontmost; it may
    // only enable items.
    virtual void Event_EnableMenuItems() {}
};

class KIMenuBar : public QObject {
    Q_OBJECT
public:
    // The one menu bar, made on first use.
    static KIMenuBar& instance();
    // The items, menu by menu, each menu's title item first.
    static const QList<MenuItemDef>& items();
    static const MenuItemDef* desc(const QString& name);

    // The item of that name (compared without regard to case), or null.
    QAction* item(const QString& name) const;
    // The submenu of FileOpenRecent.
    QMenu* recentMenu() const { return recent_; }

    // Gives the window a menu bar showing the shared items.
    QMenuBar* install(QMainWindow* window);

    // The application's handler table.
    void addApplicationHandler(const QString& itemName, MenuHandler handler);
    QStringList applicationHandlerNames() const { return appOrder_; }
    void clearApplicationHandlers();

    // Carries out the item's command as if it had been chosen with `front` (by
    // default the active window) in front. Returns true when a handler took it.
    bool dispatch(const QString& itemName, QWidget* front = nullptr);

    // Recomputes which items are enabled for the frontmost window.
    void updateEnabling(QWidget* front = nullptr);

private:
    KIMenuBar();
    void build();
    bool platformCommand(const QString& itemName);

    QHash<QString, QAction*> actions_; // by lower-case name
    QHash<QString, MenuHandler> appHandlers_;
    QStringList appOrder_;
    QMenu* recent_ = nullptr;
};
