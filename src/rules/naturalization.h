#pragma once
// The earliest date on which a permanent resident may file for naturalization.
#include "case/dictionary.h"

#include <QDateTime>
#include <optional>

namespace Kestmar {

// The earliest filing date of the beneficiary: the earlier of the five-year
// date and, for the classes IB1 and IB6 or a beneficiary married to and living
// in marital union with a citizen, the three-year date. lenient: only absences
// of 365 days or more break the continuity of residence; otherwise absences of
// 180 days or more break it too (trips covered by an N-470 never do). Never
// earlier than the present moment, which is read once per call. Nothing when
// "DOB" or "LPRDate" is not a date, or when the citizen spouse's marriage date
// or needed date of citizenship is not recorded. Sets kIntegerMessage to 1
// when the three-year date is the earlier one, else 0.
std::optional<QDateTime> NaturalizationDate(const Dictionary& info, bool lenient);

// The same against a given present moment, so that several calls of one
// analysis can share it.
std::optional<QDateTime> NaturalizationDate(const Dictionary& info, bool lenient, const QDateTime& now);

} // namespace Kestmar
