#pragma once
// The tag of a row of the Forms page's document list. Every comparison
// ignores letter case.
//   "Advice"                  the advice text of the case
//   "COVER"                   the cover letter
//   "<code>Instructions"      an instruction document or publication ("I130Instructions")
//   "DS2029", "I9"            a form whose filler takes no arguments (only as the whole tag)
//   "<code>,<arg>,<arg>..."   a form to fill; field 1 is the code, the others its filler's arguments
//   "ignore", ""              a heading row, or nothing: never produced
#include <QString>

namespace Forms {

// Field n of the tag, counted from 1, the tag cut at each comma; empty when
// the tag has fewer fields.
QString TagField(const QString& tag, int n);
// Field n as a whole number: the value of its leading digits, 0 when it has none.
int TagNumber(const QString& tag, int n);

// The sentence or two the Forms page shows for a selected row: what the
// document is and what to do with it. Empty for a heading row or a tag no
// description knows.
QString DocumentDescription(const QString& tag);

} // namespace Forms
