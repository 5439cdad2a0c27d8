#include "case/prefs.h"

namespace Kestmar {
Dictionary& kprefs()
{
    static Dictionary prefs;
    return prefs;
}
} // namespace Kestmar
