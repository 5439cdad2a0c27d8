#pragma once
// The preference record `kprefs`. The application object owns its loading and
// saving; any layer may read it (title case, visa-bulletin dates, ...).
#include "case/dictionary.h"

namespace Kestmar {
Dictionary& kprefs();
}
