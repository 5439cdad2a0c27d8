#pragma once
#include "case/dictionary.h"

namespace Kestmar {
// Fills the placeholders "^0^" to "^7^" of a text for a person of the case.
// person "-" stands for aboutwho (the person of the page shown); "" is the beneficiary.
QString stringcustomizer(const Dictionary& info, const QString& aboutwho, const QString& text,
                         bool capitalise, const QString& person);
} // namespace Kestmar
