#pragma once
// Small helpers shared by the tests.
#include "case/clock.h"
#include "case/dictionary.h"

#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace testsupport {

// A local date-time, for fixing the clock: at(2026, 12, 17) is midnight,
// at(2026, 12, 17, 9, 30) half past nine.
QDateTime at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0);

// A record from key/value pairs, in order.
Dictionary record(std::initializer_list<std::pair<QString, CaseValue>> pairs);

// Key/value pairs for building records in table tests.
using Pairs = std::vector<std::pair<QString, CaseValue>>;
// A record from the pairs of base, then of extra, in order; an absent value
// removes its key, so a row can take out an answer of a shared base.
Dictionary make(const Pairs& base, const Pairs& extra = {});

// Folder of the generated resources of this build.
QString resourcesDir();

} // namespace testsupport
