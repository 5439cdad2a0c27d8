#pragma once
// Small helpers shared by the tests.
#include "case/clock.h"
#include "case/dictionary.h"

#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <utility>

namespace testsupport {

// A local date-time, for fixing the clock: at(2026, 12, 17) is midnight,
// at(2026, 12, 17, 9, 30) half past nine.
QDateTime at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0);

// A record from key/value pairs, in order.
Dictionary record(std::initializer_list<std::pair<QString, CaseValue>> pairs);

// Folder of the generated resources of this build.
QString resourcesDir();

} // namespace testsupport
