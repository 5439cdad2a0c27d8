#include "appfixture.h"

#include "app/app.h"
#include "app/menubar.h"

#include <QAction>
#include <QFile>
#include <QMenu>

using Kestmar::RecentFiles;

class RecentTest : public ShellTest {
protected:
    QString touch(const QString& name)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path(name);
    }
};

TEST_F(RecentTest, MostRecentFirstNoDuplicatesAtMostTen)
{
    for (int i = 0; i < 12; ++i)
        Kestmar::addtorecent(path(QString("case%1.7zi").arg(i)));
    Kestmar::addtorecent(path("case5.7zi"));
    Kestmar::addtorecent(path("sub/../case5.7zi")); // the same file, spelled otherwise

    const QStringList files = RecentFiles::instance().files();
    ASSERT_EQ(files.size(), 10);
    EXPECT_EQ(files[0], path("case5.7zi"));
    EXPECT_EQ(files[1], path("case11.7zi"));
    EXPECT_EQ(files.count(path("case5.7zi")), 1);
    EXPECT_FALSE(files.contains(path("case0.7zi")));
    EXPECT_FALSE(files.contains(path("case1.7zi")));
}

TEST_F(RecentTest, KeptInThePreferencesAcrossRuns)
{
    Kestmar::loadprefs();
    Kestmar::addtorecent(path("a.7zi"));
    Kestmar::addtorecent(path("b.7zi"));
    Kestmar::saveprefs();

    Kestmar::kprefs().Clear();
    RecentFiles::instance().clear();
    Kestmar::loadprefs();
    RecentFiles::instance().loadFromPrefs();
    EXPECT_EQ(RecentFiles::instance().files(), QStringList({path("b.7zi"), path("a.7zi")}));
}

TEST_F(RecentTest, MenuListsTheFilesAndAMissingOneIsRemovedWhenChosen)
{
    App app;
    const QString kept = touch("kept.7zi");
    Kestmar::addtorecent(kept);
    Kestmar::addtorecent(path("gone & lost.7zi"));

    QMenu* menu = KIMenuBar::instance().recentMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "gone && lost.7zi");
    EXPECT_EQ(menu->actions()[1]->data().toString(), kept);
    EXPECT_TRUE(KIMenuBar::instance().item("FileOpenRecent")->isEnabled());

    menu->actions()[0]->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].message.contains("gone & lost.7zi"));
    EXPECT_EQ(RecentFiles::instance().files(), QStringList{kept});
    EXPECT_EQ(menu->actions().size(), 1);
}
