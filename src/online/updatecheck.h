#pragma once
// The update check. Without an update address nothing is asked and nothing
// changes.

#include <QString>

namespace Kestmar {

// The address the update check asks; empty while none is configured.
QString updateAddress();

// Checks for a newer version; `manual` is true when the user asked for it.
void Update(bool manual);

} // namespace Kestmar
