#pragma once
// Who was married to whom and when, anniversaries, and the other names a
// person used. Pure functions of the case record and the program's clock.
#include "case/casevalue.h"
#include "case/dictionary.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace Kestmar {

// A person prefix as the rules use it: empty for the beneficiary, otherwise
// ending in "-" ("father" becomes "father-").
QString normalisedPrefix(const QString& person);

// The person's marital state at a date, or at present when date is no date:
// "M" married; "S" no counted marriage; otherwise, when every counted marriage
// has ended, the letter of the lowest-numbered ended entry: "D" divorced,
// "W" widowed, "A" annulled, "O" any other end.
QString MaritalStatus(const Dictionary& info, const QString& person, const CaseValue& date = {});

// The entry numbers of the person's ended marriages in ascending order, then,
// last, the entry of the marriage in force (the highest-numbered one when
// several are). Empty when nothing counts. Same walk as MaritalStatus.
QVector<int> SpouseList(const Dictionary& info, const QString& person, const CaseValue& date = {});

// The value's month and day in its year plus n, at the present time of day;
// 29 February gives 1 March when n >= 1 and 28 February otherwise. A value
// that is not a date gives the present moment.
QDateTime AddXYears(const CaseValue& value, int n);

// The calendar part of AddXYears: the date n years on, with the same
// 29 February rule.
QDate addYearsRule(const QDate& date, int n);

// The person's other names (recorded ones and, for a woman, the maiden name
// with her present given and middle names), sorted by last name, middle name,
// first name, under prefix + "Other Names Used " + k + "-lastname",
// "-middlename" and "-firstname".
Dictionary AddAndSortOtherNames(const Dictionary& info, const QString& person);

} // namespace Kestmar
