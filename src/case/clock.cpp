#include "case/clock.h"

#include <optional>

namespace Kestmar {

namespace {
std::optional<QDateTime>& fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDateTime now()
{
    if (fixedMoment())
        return *fixedMoment();
    return QDateTime::currentDateTime();
}

QDate today() { return now().date(); }

void setNow(const QDateTime& moment) { fixedMoment() = moment; }

void resetClock() { fixedMoment().reset(); }

} // namespace Kestmar
