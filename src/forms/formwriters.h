#pragma once
// The program's own form writers by form code: the table the document
// assembly starts from (see assembly.h). One registration per filler.
#include "forms/assembly.h"

#include <utility>
#include <vector>

namespace Forms {

// Every form code with its writer.
std::vector<std::pair<QString, FormWriter>> defaultFormWriters();

// True for the codes recognised only as a whole tag: "DS2029" and "I9".
bool isBareFormCode(const QString& code);

// A writer that copies the form's blank template (a form not filled in yet)
// at the page given; 0 when the template cannot be opened.
FormWriter blankFormWriter(QByteArray (*templateItem)());

} // namespace Forms
