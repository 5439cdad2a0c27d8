#pragma once
// Small helpers shared by the rule modules (not used outside src/rules).
#include "case/casevalue.h"

#include <QDateTime>
#include <QString>
#include <limits>

namespace Kestmar::ruleutil {

// A date value as a point in time; anything else stands for the present
// moment, as a date of age 0 does.
inline QDateTime pointOf(const CaseValue& v, const QDateTime& now)
{
    return v.isDate() && v.date().isValid() ? v.date() : now;
}

// A money text read as a number: blanks, "$" and thousands separators are
// ignored; an empty or unreadable text is 0.
double amount(const CaseValue& v);

// The same amount as a whole number of dollars (the cents dropped), kept
// within the 64-bit range.
qint64 wholeAmount(const CaseValue& v);

// The whole number a text begins with ("3 persons" is 3, "x" is 0), kept
// within a sane range.
int leadingNumber(const QString& text);

// a + b without wrapping: the sum stops at the ends of the 64-bit range.
inline qint64 addSaturating(qint64 a, qint64 b)
{
    qint64 r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return r;
}

} // namespace Kestmar::ruleutil
