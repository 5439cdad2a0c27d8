#pragma once
#include "case/dictionary.h"

namespace Kestmar {
// The value of a case key. With follow off: the value stored under the key (any
// case) or absent. With follow on: also follows "see elsewhere" persons and
// derives genders from roles.
CaseValue keyvalue(const Dictionary& info, const QString& key, bool follow);
} // namespace Kestmar
