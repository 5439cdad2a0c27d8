#pragma once
#include "case/casevalue.h"

#include <QStringList>

namespace Kestmar {

// One code table: the codes a pop-up stores and, in the same order, the rows
// it shows for them.
struct CodeTableData {
    QString name;      // the table's own name ("country" also for "CountryOfResidence")
    QStringList codes; // row order; a code may stand twice ("USA" in the country tables)
    QStringList names; // row names, one per code

    int size() const { return int(codes.size()); }
};

// The table a name selects, compared without regard to case: "country" and
// "CountryOfResidence" select one table, "visatype" and "newstatus" another.
// nullptr for any other name.
const CodeTableData* CodeTable(const QString& name);
// Every name that selects a table, in a fixed order.
QStringList CodeTableNames();

// Row of a code in a named table (name without regard to case); -1 when the
// value is empty or not in the table. Any other table name: the value as an
// integer when numeric, else -1.
int CodeToNum(const CaseValue& value, const QString& table);
// Code at a row of a named table ("" for -1 or past the end); any other table
// name: the row as decimal text.
QString NumToCode(int row, const QString& table);
} // namespace Kestmar
