#pragma once
#include "case/casevalue.h"

namespace Kestmar {
// Age in years of a date value at the present moment (see clock.h); 0 for a non-date.
double age(const CaseValue& value, bool whole);
// "MM/DD/YYYY" of a date value; the text itself otherwise.
QString textfromdate(const CaseValue& value);
} // namespace Kestmar
