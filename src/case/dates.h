#pragma once
#include "case/casevalue.h"

#include <QDateTime>

namespace Kestmar {
// Age in years of a date value at the present moment (see clock.h); 0 for a
// non-date. whole false: the seconds since the date divided by 31556926 (a year
// of 365.2422 days), fractional, negative for a date ahead. whole true: the
// completed calendar years, never below 0.
double age(const CaseValue& value, bool whole);
// "MM/DD/YYYY" of a date value; the text itself for a text; "" otherwise.
QString textfromdate(const CaseValue& value);
// Midnight of 1 January 1910, local time, plus n days: the whole days are
// calendar days, a fraction adds that part of 86400 seconds (36900 gives
// 11 January 2011).
QDateTime NumberToDate(double n);
} // namespace Kestmar
