#pragma once
// The program's one clock. Ages, tax years, fees and "Today" all read the
// present moment from here, so a test can fix it and get the same answers
// on any day.
#include <QDateTime>

namespace Kestmar {

// The present moment, in local time.
QDateTime now();
// Today's date (the date part of now()).
QDate today();

// Fixes the clock at the given moment until resetClock() is called.
void setNow(const QDateTime& moment);
// Lets the clock follow the system clock again.
void resetClock();

// Fixes the clock for the lifetime of the object (tests).
class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment) { setNow(moment); }
    ~FixedClock() { resetClock(); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};

} // namespace Kestmar
