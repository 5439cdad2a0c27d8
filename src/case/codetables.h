#pragma once
#include "case/casevalue.h"

namespace Kestmar {
// Row of a code in a named table (name without regard to case); -1 when the
// value is empty or not in the table. Any other table name: the value as an
// integer when numeric, else -1.
int CodeToNum(const CaseValue& value, const QString& table);
// Code at a row of a named table ("" for -1 or past the end); any other table
// name: the row as decimal text.
QString NumToCode(int row, const QString& table);
} // namespace Kestmar
