#pragma once
// Whether the beneficiary already is a United States citizen.
#include "case/dictionary.h"

namespace Kestmar {

// 0 the answers show no citizenship (also without a date of birth); 1 a
// citizen; 2 a possible claim that needs professional evaluation; 3 can be
// naturalized through a citizen parent under INA 322. Sets kIntegerMessage to
// 0 and, for a citizen, to the reason: 1 birth in the United States or a
// territory; 2 acquired at birth through a citizen parent, a consular report of
// birth or a certificate of citizenship without permanent residence before 18;
// 3 derived after birth as a permanent-resident child; 4 a certificate of
// naturalization; it stays 0 when only an approved passport shows citizenship.
// The rules are listed in docs/citizenship-rules.md.
int USCitizenshipCheck(const Dictionary& info);

} // namespace Kestmar
