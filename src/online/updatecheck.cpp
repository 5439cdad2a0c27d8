#include "online/updatecheck.h"

namespace Kestmar {

QString updateAddress()
{
    return {};
}

void Update(bool manual)
{
    Q_UNUSED(manual);
    if (updateAddress().isEmpty())
        return;
}

} // namespace Kestmar
