#pragma once
// Text and list helpers of the `Kestmar` module.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Kestmar {

// Re-cases a typed name or address: unchanged while the preference
// "DontAutoCap" is "1"; "" for "" and " "; unchanged when the first character
// is already its own capital; otherwise every blank-separated word of up to
// three characters in capitals and every longer one with a capital initial
// and the rest small. Runs of blanks survive.
QString CustomTitleCase(const QString& text);

// The digits of a phone number as "area,exchange,line": ten digits split
// 3,3,4; eleven beginning "1" lose it and split 3,3,4; k other digits split
// k/3, k/3 and the rest. No digits give ",,".
QString BreakPhone(const QString& phone);

// prefixMode true: the first element that begins with text (case ignored),
// as a QString; "0" when none does or the list is empty. prefixMode false:
// the index (int) of the first element equal to text (case ignored), or -1.
QVariant IsInArray(const QStringList& list, const QString& text, bool prefixMode);

// Sorts the list ascending without regard to case (equal ones by their exact
// text), then drops every entry equal, case ignored, to the one after it.
// Returns the same list.
QStringList& removedub(QStringList& list);

} // namespace Kestmar
