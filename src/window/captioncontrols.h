#pragma once
// Captions that name the person a page is about: the placeholders "^0^" to
// "^7^" of their designed text are filled once, when the page opens.
#include "window/binding.h"

#include <QGroupBox>
#include <QLabel>

class SpecialStaticText : public QLabel, public OpeningControl {
    Q_OBJECT
public:
    explicit SpecialStaticText(QWidget* parent = nullptr) : QLabel(parent) {}
    void Event_Open() override;
};

class SpecialGroupBox : public QGroupBox, public OpeningControl {
    Q_OBJECT
public:
    explicit SpecialGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
    void Event_Open() override;
};
