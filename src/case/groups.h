#pragma once
// Repeated groups of the case record: numbered entries such as
// "Previous Address 0-city", "Child 2-DOB" or "father-Spouse 1-Unique".
#include "case/dictionary.h"

#include <QStringList>

namespace Kestmar {

// Appends to names every field name used under the prefix in dict (the case
// record info when dict is null), in the record's key order: the rest of each
// key that begins with the prefix (case ignored), less everything up to and
// including its first "-"; names already held (case ignored) are skipped.
// Returns names.
QStringList& MakeFieldList(const Dictionary& info, const QString& prefix, QStringList& names,
                           const Dictionary* dict = nullptr);

// Sorts and renumbers the entries prefix + n + "-" + field of the case record.
// An entry is present when its key of fields[idx] exists ("Unique" when idx
// is 100); one or two missing numbers are stepped over, three end the walk.
// Entries are ordered by their listed fields read with keyvalue follow on
// (dates by date and time, texts without regard to case), greatest first,
// and renumbered from 0. Each entry takes its stored values along unchanged
// (dates stay dates, texts stay texts); empty texts are dropped but for the
// presence field. Keys of fields not listed stay where they are.
void SortItems(Dictionary& info, const QString& prefix, const QStringList& fields, int idx);

// The same renumbering on a plain record, reading stored values only and
// stepping over up to four missing numbers. Returns record.
Dictionary& SortItemsV(Dictionary& record, const QString& group, const QStringList& names, int n);

} // namespace Kestmar
