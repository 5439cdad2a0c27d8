#pragma once
// The windows of the case-status lookup and the civil-surgeon search. The
// lookups themselves are not built yet; the windows say so.
#include <QWidget>

class Status : public QWidget {
    Q_OBJECT
public:
    explicit Status(QWidget* parent = nullptr);
};

class CivilSurgeon : public QWidget {
    Q_OBJECT
public:
    explicit CivilSurgeon(QWidget* parent = nullptr);
};
