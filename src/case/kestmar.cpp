#include "case/kestmar.h"

namespace Kestmar {
int kerror = 0;
QStringList TempFiles;
int kIntegerMessage = 0;
} // namespace Kestmar
