#pragma once
// The one-line answer field. It binds itself to its case key (see binding.h),
// loads its answer when it opens, lets only printable characters from the
// blank to "z" in, keeps its own undo history, checks dates, capitalises
// typed words, and stores the answer when it loses the focus; then it has the
// page list rebuilt and raises takeaction, the one signal a page handles.
#include "window/binding.h"

#include <QLineEdit>
#include <QStringList>

class SpecialEditField : public QLineEdit, public OpeningControl {
    Q_OBJECT
public:
    explicit SpecialEditField(QWidget* parent = nullptr);

    // A name that holds "date" (any case) or is "DOB" makes a date field.
    static bool isDateName(const QString& name);
    bool isDateField() const { return isDateName(objectName()); }

    // Reads "M/D/YYYY" into a date; invalid when the text is no date that
    // exists or its year is outside 1850 to ten years after the present year.
    static QDate parseDate(const QString& text);

    void Event_Open() override;
    void Event_TextChange();
    void Event_GotFocus();
    void Event_LostFocus();
    bool _EditUndo_Action();

    const QStringList& undoHistory() const { return undoString; }

    static const QString kDateHint; // "MM/DD/YYYY"

signals:
    void takeaction();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QStringList undoString{QString()};
};
