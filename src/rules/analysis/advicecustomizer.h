#pragma once
// Personalising an advice template for one case: substitution slots
// ("^A0^", "^A1^", ...), the beneficiary's first name ("^0^"), the pronouns
// ("^2^" he, "^5^" his, "^7^" him, by "Gender") and numbered optional sections
// ("^S3^" ... "^E3^") that are kept without their markers or cut whole.
#include "case/dictionary.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Kestmar {

// Fills and trims the template, in this order: the substitutions (slot i
// gets substitutions[i], so markers inside a substitution are filled too),
// "^0^" (the beneficiary's "FirstName", or "Beneficiary"), the pronouns, then
// the sections 0, 1, 2, ... (every number up to 20, beyond it while a start
// marker of the next number is present): a section whose number is in keep
// loses its markers, any other is cut from its start marker through the
// first end marker after it. A marker without its partner stays as text.
// With wrap on, a text holding no "}" is wrapped into a minimal RTF document.
// Markers are matched without regard to case. Reads "FirstName" and "Gender".
QString AdviceCustomizer(const Dictionary& info, const QString& text, const QList<int>& keep = {},
                         const QStringList& substitutions = {}, bool wrap = false);

// The minimal RTF document (Helvetica, 12 point) around a plain text.
QString wrapInRtf(const QString& text);

} // namespace Kestmar
