#pragma once
// The interview page list of a case window: which pages the interview offers,
// in which order, under which captions and for which person.
#include "case/dictionary.h"

#include <QStringList>

namespace Kestmar {

// The outline of the interview pages of a case, worked out afresh from the
// record, as four texts:
//   0 the captions of the top rows, joined by ","
//   1 the page row ids of the top rows ("Class" or "Class_keyprefix"), joined by ","
//   2 one child field per top row, joined by ";"; a field holds the captions of
//     that row's child rows joined by "," (empty for a plain row)
//   3 the same shape as 2, holding the child rows' page row ids
// Captions never hold "," or ";": a separator typed into an answer that shows
// in a caption is replaced by a look-alike, so every caption stays on the row
// of its id. Reads the record only.
QStringList containerListItems(const Dictionary& info);

} // namespace Kestmar
