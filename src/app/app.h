#pragma once
// The application object: preferences, the agreement at first start, the
// recent-files menu, the application's menu commands, and the case windows
// made for new and opened case files.
#include "case/dictionary.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class Main;

class App : public QObject {
    Q_OBJECT
public:
    // Works with the QApplication that exists already; registers the file
    // types and the menu handlers. There is one App at a time.
    explicit App(QObject* parent = nullptr);
    ~App() override;
    static App* instance();

    // The program's short version ("1.0") and its release date as a day
    // number counted from 1 January 1910 (11 January 2011).
    static QString ShortVersion();
    static constexpr int VersionDate = 36900;
    static QDate versionDate();
    Dictionary& kprefs();

    // The application-wide mouse cursor: the wait cursor during long runs,
    // Qt::ArrowCursor for the standard pointer.
    static void SetMouseCursor(Qt::CursorShape shape);

    // Start-up: help book, preferences, the agreement while "showlicense" is
    // "1", the recent-files menu, the update check. Returns false when the
    // user declined the agreement (the program then ends).
    bool Event_Open();
    void Event_NewDocument();
    // Opens the case file in a case window, or brings the window already
    // showing it to the front.
    void Event_OpenDocument(const QString& file);
    void OpenDocument(const QString& file) { Event_OpenDocument(file); }
    // Shut-down: keeps the recent files, deletes the temporary files and saves
    // the preferences.
    void Event_Close();
    // Turns an error nobody caught into an error report shown in the feedback
    // window; returns true, so the program goes on.
    bool Event_UnhandledException(int errorNumber, const QString& message, const QStringList& stack = {});
    bool Event_UnhandledException(const std::exception& error);
    // Runs the code; an error it lets pass becomes the error report of the
    // application object (and is passed on when there is none).
    static bool guarded(const std::function<bool()>& code);

    // Menu handlers, registered in this order.
    bool _FileOpen_Action();
    bool _EditPreferences_Action();
    bool _FileNewApplication_Action();
    bool _HelpCheckforUpdates_Action();
    bool _HelpAbout_Action();
    bool _HelpCheckStatusofpendingcase_Action();
    bool _HelpFindCivilSurgeon_Action();
    bool _FileOpenRecent_Action();
    bool _HelpFeedback_Action();

    // The case window showing the file, if any.
    Main* windowShowing(const QString& file) const;

    // How File > Open asks for a file (replaced by tests); empty: cancelled.
    std::function<QString()> chooseFileToOpen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildRecentMenu();
    void openRecent(const QString& file);

    QString chosenRecent_;
    bool closed_ = false;
};
