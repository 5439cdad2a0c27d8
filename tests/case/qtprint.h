#pragma once
// Readable failure messages for Qt texts and case values.
#include "case/casevalue.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const CaseValue& value, std::ostream* os)
{
    if (value.isAbsent())
        *os << "(absent)";
    else if (value.isDate())
        *os << "date " << value.text().toStdString();
    else
        *os << '"' << value.text().toStdString() << '"';
}
