#pragma once
// A clean start for each test of the shell: preferences in a folder of their
// own, no recent files, no windows left over, and every message recorded.
#include "app/msgbox.h"
#include "app/prefsfile.h"
#include "app/recentfiles.h"
#include "case/kestmar.h"
#include "case/prefs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prefsDir = dir.filePath(QStringLiteral("config"));
        Kestmar::setPrefsFolder(prefsDir);
        Kestmar::kprefs().Clear();
        Kestmar::RecentFiles::instance().clear();
        Kestmar::TempFiles.clear();
        Kestmar::kerror = 0;
    }
    void TearDown() override
    {
        closeAllWindows();
        Kestmar::setPrefsFolder(QString());
        Kestmar::kprefs().Clear();
        Kestmar::RecentFiles::instance().clear();
        Kestmar::TempFiles.clear();
    }

    static void closeAllWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isWindow() && w->isVisible())
                w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class W>
    static QList<W*> windowsOf()
    {
        QList<W*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible())
                found.append(typed);
        }
        return found;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString prefsDir;
    Kestmar::MessageCapture messages;
};
