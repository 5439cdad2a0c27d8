#pragma once
// How an answer or caption control finds its case window and its case key.
// A control keeps no reference to its window: every handler asks again.
#include <QDialog>
#include <QPointer>
#include <QString>

class Main;
class QWidget;

// A dialog that edits one entry of a repeated group for a case window. It
// keeps that window in myowner, set before its controls are made and opened,
// so its answer controls read and write that window's record.
class DetailDialog : public QDialog {
    Q_OBJECT
public:
    explicit DetailDialog(Main* owner, QWidget* parent = nullptr);
    QPointer<Main> myowner;
};

// A control that does its own work when its page or dialog opens.
class OpeningControl {
public:
    virtual ~OpeningControl() = default;
    virtual void Event_Open() = 0;
};

namespace Binding {
// The case window of a control: its top-level window when that is a case
// window, else the myowner of the detail dialog that holds it; nullptr when
// the control stands anywhere else.
Main* owner(const QWidget* control);
// True when the control stands in a case window itself (not in a dialog).
bool inCaseWindow(const QWidget* control);
// A name that holds "ignore" (any case) marks a control that is never loaded or stored.
bool ignored(const QString& name);
// The case key of a control name for the owner's current person:
// the name for the applicant, else aboutwho + "-" + name.
QString key(const Main& owner, const QString& name);
} // namespace Binding
