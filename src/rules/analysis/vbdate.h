#pragma once
// Visa-bulletin cut-off dates: petitions of a preference category filed
// before the cut-off date of the month are being processed.
#include "case/dictionary.h"

#include <QDateTime>
#include <QString>

namespace Kestmar {

// The cut-off date of the category ("1st", "2A", "2B", "3rd", "4th") for the
// beneficiary, from the preference entries "<area>_<category>_<YYYYMM>" (area
// "all" or a country-of-birth code; keys compare without regard to case).
// The month is the current one; when the preferences hold no entry of the
// category for it, the latest earlier month that has one (or, when every
// entry lies ahead, the latest month of all). The area is the beneficiary's
// country of birth when it has an entry; a married beneficiary whose spouse's
// country ("Spouse 0-CountryOfBirth") has one too gets the later of the two
// dates, and without it the all-areas date. Otherwise the all-areas date.
// The present moment only when no wanted entry exists at all.
QDateTime VBDate(const Dictionary& info, const QString& category, const Dictionary& prefs);
// The same with the program's preference record.
QDateTime VBDate(const Dictionary& info, const QString& category);

// The month ("YYYYMM") whose entries VBDate reads for the category, or the
// empty text when the preferences hold no entry of the category.
QString bulletinMonth(const QString& category, const Dictionary& prefs);

} // namespace Kestmar
