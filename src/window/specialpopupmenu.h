#pragma once
// The answer control for one choice out of a fixed list. Its name is both the
// field part of its case key and the code table that turns rows into stored
// answers ("Gender": "M", "F"); any other name stores the row number.
#include "window/binding.h"

#include <QComboBox>

class SpecialPopUpMenu : public QComboBox, public OpeningControl {
    Q_OBJECT
public:
    explicit SpecialPopUpMenu(QWidget* parent = nullptr);

    // The designed rows; placeholders "^0^" to "^7^" name the page's person once opened.
    void setRows(const QStringList& rows);

    void Event_Open() override;
    void Event_Change();

signals:
    // The answer of the row chosen (the code, or the row number as text).
    void takeaction(const QString& answer);
};
