#include "appfixture.h"

#include "app/app.h"
#include "app/menubar.h"
#include "app/toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

class MenuTest : public ShellTest {};

TEST_F(MenuTest, ItemsKindsAndAutomaticEnabling)
{
    using K = MenuItemKind;
    const struct {
        const char* name;
        K kind;
        bool autoEnable;
    } expected[] = {
        {"FileMenu", K::MenuItem, true},          {"FileNewApplication", K::MenuItem, true},
        {"FileOpen", K::MenuItem, true},          {"FileOpenRecent", K::MenuItem, false},
        {"UntitledSeparator", K::MenuItem, true}, {"FileClose", K::MenuItem, true},
        {"FileSave", K::MenuItem, false},         {"FileSaveAs", K::MenuItem, true},
        {"FileReverttoSaved", K::MenuItem, false}, {"UntitledSeparator0", K::MenuItem, true},
        {"FilePageSetup", K::MenuItem, false},    {"FilePrint", K::MenuItem, true},
        {"FileQuit", K::QuitMenuItem, true},      {"EditMenu", K::MenuItem, true},
        {"EditUndo", K::MenuItem, true},          {"UntitledMenu1", K::MenuItem, true},
        {"EditCut", K::MenuItem, true},           {"EditCopy", K::MenuItem, true},
        {"EditPaste", K::MenuItem, true},         {"EditClear", K::MenuItem, true},
        {"UntitledMenu0", K::MenuItem, true},     {"EditSelectAll", K::MenuItem, true},
        {"EditPreferences", K::PrefsMenuItem, true}, {"HelpMenu", K::MenuItem, true},
        {"HelpAbout", K::AppleMenuItem, true},    {"HelpFeedback", K::AppleMenuItem, true},
        {"UntitledSeparator1", K::AppleMenuItem, true}, {"HelpCheckforUpdates", K::AppleMenuItem, true},
        {"HelpCheckStatusofpendingcase", K::AppleMenuItem, true},
        {"HelpFindCivilSurgeon", K::AppleMenuItem, true}, {"UntitledSeparator2", K::AppleMenuItem, true},
    };
    const QList<MenuItemDef>& items = KIMenuBar::items();
    ASSERT_EQ(items.size(), 31);
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(items[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(items[i].kind, expected[i].kind);
        EXPECT_EQ(items[i].autoEnable, expected[i].autoEnable);
        EXPECT_EQ(items[i].isSeparator(), items[i].name.startsWith("Untitled"));
        EXPECT_EQ(items[i].isSeparator(), items[i].caption.isEmpty());
    }
    EXPECT_EQ(KIMenuBar::desc("EditUndo")->caption, "&Undo");
    EXPECT_EQ(KIMenuBar::desc("EditUndo")->shortcut, QKeySequence("Ctrl+Z"));
    EXPECT_EQ(KIMenuBar::desc("HelpCheckStatusofpendingcase")->caption, "Check &Status of Pending Case...");
    EXPECT_EQ(KIMenuBar::desc("HelpFindCivilSurgeon")->caption, "Find &Civil Surgeon...");
    EXPECT_EQ(KIMenuBar::desc("HelpFeedback")->caption, "Send Feedback...");
}

TEST_F(MenuTest, WindowShowsTheSharedItemsInMenuOrder)
{
    QMainWindow window;
    QMenuBar* bar = KIMenuBar::instance().install(&window);
    const QList<QAction*> titles = bar->actions();
    ASSERT_EQ(titles.size(), 3);
    QStringList names;
    for (QAction* title : titles) {
        names.append(title->objectName());
        for (QAction* item : title->menu()->actions())
            names.append(item->objectName());
    }
    QStringList expected;
    for (const MenuItemDef& s : KIMenuBar::items())
        expected.append(s.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(KIMenuBar::instance().item("filesave"), KIMenuBar::instance().item("FileSave"));
    EXPECT_TRUE(KIMenuBar::instance().item("UntitledMenu0")->isSeparator());
    EXPECT_EQ(KIMenuBar::instance().item("FileOpenRecent")->menu(), KIMenuBar::instance().recentMenu());

    KIMenuBar::instance().updateEnabling(&window);
    EXPECT_FALSE(KIMenuBar::instance().item("FileSave")->isEnabled());
    EXPECT_FALSE(KIMenuBar::instance().item("FilePageSetup")->isEnabled());
    EXPECT_TRUE(KIMenuBar::instance().item("FileSaveAs")->isEnabled());
}

namespace {
class HandlingWindow : public QMainWindow, public MenuCommandTarget {
public:
    bool answer = false;
    QStringList calls;
    MenuHandler menuHandler(const QString& name) const override
    {
        if (name != "HelpFeedback")
            return {};
        return [this] {
            const_cast<HandlingWindow*>(this)->calls.append("window");
            return answer;
        };
    }
    void Event_EnableMenuItems() override { KIMenuBar::instance().item("FileSave")->setEnabled(true); }
};
} // namespace

TEST_F(MenuTest, WindowHandlerRunsFirstThenTheApplication)
{
    App app;
    EXPECT_EQ(KIMenuBar::instance().applicationHandlerNames(),
              QStringList({"FileOpen", "EditPreferences", "FileNewApplication", "HelpCheckforUpdates",
                           "HelpAbout", "HelpCheckStatusofpendingcase", "HelpFindCivilSurgeon",
                           "FileOpenRecent", "HelpFeedback"}));

    HandlingWindow window;
    // The window passes the command on: the application fronts or opens a feedback window.
    EXPECT_TRUE(KIMenuBar::instance().dispatch("HelpFeedback", &window));
    EXPECT_EQ(window.calls, QStringList{"window"});
    EXPECT_EQ(windowsOf<QWidget>().size(), 1); // the new, empty feedback window

    window.answer = true; // handled by the window: the application is not asked
    EXPECT_TRUE(KIMenuBar::instance().dispatch("HelpFeedback", &window));
    EXPECT_EQ(windowsOf<QWidget>().size(), 1);

    KIMenuBar::instance().updateEnabling(&window);
    EXPECT_TRUE(KIMenuBar::instance().item("FileSave")->isEnabled());
    EXPECT_FALSE(KIMenuBar::instance().item("FileReverttoSaved")->isEnabled());
}

TEST_F(MenuTest, ToolbarItemsInOrderWithVerifyAToggle)
{
    KIToolbar toolbar;
    QStringList names;
    for (QAction* item : toolbar.itemsInOrder())
        names.append(item->objectName());
    EXPECT_EQ(names, QStringList({"Edit", "Verify", "Advice", "Forms", "Help", "ToolItem1", "ToolItem2", "Family"}));
    EXPECT_EQ(toolbar.actions(), toolbar.itemsInOrder());
    EXPECT_TRUE(toolbar.ToolItem2->isSeparator());
    EXPECT_TRUE(toolbar.Verify->isCheckable());
    EXPECT_FALSE(toolbar.Verify->isChecked());
    EXPECT_FALSE(toolbar.Edit->isCheckable());
    EXPECT_EQ(toolbar.Verify->text(), "Verify");

    // The toggle has flipped when the action arrives.
    QList<bool> pushedAtAction;
    QObject::connect(&toolbar, &KIToolbar::Action, [&](QAction* item) {
        if (item == toolbar.Verify)
            pushedAtAction.append(item->isChecked());
    });
    toolbar.Verify->trigger();
    toolbar.Verify->trigger();
    EXPECT_EQ(pushedAtAction, QList<bool>({true, false}));
}
