#pragma once
// The shell's small windows: the agreement shown at first start, About, and
// the Preferences window.
#include <QDialog>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QTextBrowser;

// The agreement: what the program does and does not do. Accepted with
// "I Agree"; "Quit" declines.
class License : public QDialog {
    Q_OBJECT
public:
    explicit License(QWidget* parent = nullptr);
    QTextBrowser* text = nullptr;
    QPushButton* agree = nullptr;
    QPushButton* decline = nullptr;
};

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);
};

// Shows and changes the preferences a user sets; changes go into kprefs at
// once and are saved when the window closes.
class Preferences : public QWidget {
    Q_OBJECT
public:
    explicit Preferences(QWidget* parent = nullptr);

    QCheckBox* DownloadOrNot = nullptr; // checked: no update check at start
    QCheckBox* DontAutoCap = nullptr;   // checked: names are not capitalised automatically
    QPushButton* UpdateNow = nullptr;

    void UpdateNow_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
};
