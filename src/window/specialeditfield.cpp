#include "window/specialeditfield.h"

#include "case/clock.h"
#include "case/dates.h"
#include "case/texthelpers.h"
#include "window/main.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

const QString SpecialEditField::kDateHint = QStringLiteral("MM/DD/YYYY");

namespace {

bool isDateWord(const QString& text)
{
    return text.compare(QLatin1String("D/S"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("Present"), Qt::CaseInsensitive) == 0;
}

// The whole number a part begins with; 0 when it begins with no digit.
int leadingNumber(const QString& part)
{
    int value = 0;
    int digits = 0;
    for (QChar c : part) {
        if (!c.isDigit() || c.unicode() > 127 || digits >= 9)
            break;
        value = value * 10 + (c.unicode() - '0');
        ++digits;
    }
    return value;
}

// Keeps the bytes from the blank up to "z": every character outside that
// range, including every non-ASCII character, is dropped whole.
QString allowedText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray kept;
    kept.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b <= 122)
            kept.append(c);
    }
    return QString::fromLatin1(kept);
}

} // namespace

SpecialEditField::SpecialEditField(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &SpecialEditField::Event_TextChange);
}

bool SpecialEditField::isDateName(const QString& name)
{
    return name.contains(QLatin1String("date"), Qt::CaseInsensitive)
           || name.compare(QLatin1String("DOB"), Qt::CaseInsensitive) == 0;
}

QDate SpecialEditField::parseDate(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    const int month = leadingNumber(parts.value(0));
    const int day = leadingNumber(parts.value(1));
    const int year = leadingNumber(parts.value(2));
    const int lastYear = Kestmar::today().year() + 10;
    if (year < 1850 || year > lastYear)
        return {};
    return QDate(year, month, day); // invalid unless the day exists
}

void SpecialEditField::Event_Open()
{
    if (Main* owner = Binding::owner(this); owner && !Binding::ignored(objectName())) {
        const QString key = Binding::key(*owner, objectName());
        if (owner->immigrationinfo.HasKey(key))
            setText(Kestmar::textfromdate(owner->immigrationinfo.Value(key)));
    }
    if (text().isEmpty() && isDateField())
        setText(kDateHint);
}

void SpecialEditField::Event_TextChange()
{
    Main* owner = Binding::owner(this);
    if (owner && owner->ignorelistchange)
        return;
    if (isReadOnly()) {
        setFocus();
        return;
    }
    const QString allowed = allowedText(text());
    if (allowed != text()) {
        QApplication::beep();
        setText(allowed);
        setCursorPosition(int(allowed.size()));
    }
}

void SpecialEditField::Event_GotFocus()
{
    if (text().compare(kDateHint, Qt::CaseInsensitive) == 0)
        setText(QString());
}

void SpecialEditField::Event_LostFocus()
{
    enum class Outcome { Text, Date, Rejected };
    Outcome outcome = Outcome::Text;
    QDate date;
    if (isDateField() && !text().isEmpty()) {
        date = parseDate(text());
        if (isDateWord(text())) {
            outcome = Outcome::Text;
        } else if (!date.isValid()) {
            QApplication::beep();
            setText(QString());
            outcome = Outcome::Rejected;
        } else {
            outcome = Outcome::Date;
        }
    } else if (!text().contains(QLatin1Char('@'))) {
        const QString cased = Kestmar::CustomTitleCase(text());
        if (cased != text())
            setText(cased);
    }

    Main* owner = Binding::owner(this);
    if (owner && !Binding::ignored(objectName())) {
        Dictionary& info = owner->immigrationinfo;
        const QString key = Binding::key(*owner, objectName());
        switch (outcome) {
        case Outcome::Text:
            if (!text().isEmpty()) {
                owner->TextHasChanged = true;
                info.SetValue(key, text());
            } else if (Binding::inCaseWindow(this)) {
                if (info.HasKey(key)) {
                    owner->TextHasChanged = true;
                    info.Remove(key);
                }
            } else {
                info.SetValue(key, QString());
            }
            break;
        case Outcome::Date:
            owner->TextHasChanged = true;
            info.SetValue(key, CaseValue(date));
            break;
        case Outcome::Rejected:
            break;
        }
    }
    if (text().isEmpty() && isDateField())
        setText(kDateHint);
    if (owner)
        owner->ContainerListInit();
    emit takeaction();
}

bool SpecialEditField::_EditUndo_Action()
{
    setText(undoString.last());
    if (undoString.size() > 1)
        undoString.removeLast();
    setCursorPosition(int(text().size()));
    return false;
}

void SpecialEditField::keyPressEvent(QKeyEvent* event)
{
    // Undo is the field's own history, never the toolkit's.
    if (event->matches(QKeySequence::Undo)) {
        _EditUndo_Action();
        event->accept();
        return;
    }
    undoString.append(text());
    QLineEdit::keyPressEvent(event);
}

void SpecialEditField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Event_GotFocus();
}

void SpecialEditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window coming to the front, or a context menu, is no leaving of
    // the field: the answer is stored when the focus really moves on.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        Event_LostFocus();
}
