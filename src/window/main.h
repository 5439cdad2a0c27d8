#pragma once
// The case window: one per open case, holding the case record and the file it
// came from. For now it shows the case's menus and toolbar and closes on
// File > Close; the interview is added to it later.
#include "app/menubar.h"
#include "case/dictionary.h"

#include <QMainWindow>
#include <optional>

class KIToolbar;

class Main : public QMainWindow, public MenuCommandTarget {
    Q_OBJECT
public:
    // A new case when no record is given; an opened case with the record read
    // from `file`. The window shows itself.
    Main(std::optional<Dictionary> record, const QString& file, QWidget* parent = nullptr);

    Dictionary immigrationinfo;
    bool TextHasChanged = false;
    QString Document; // absolute path of the case file; empty for a case never saved

    KIToolbar* toolbar() const { return toolbar_; }

    // The window title for a case file: its name without the case-file extension.
    static QString titleForFile(const QString& file);

    MenuHandler menuHandler(const QString& itemName) const override;

private:
    KIToolbar* toolbar_ = nullptr;
};
