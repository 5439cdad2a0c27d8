#pragma once
// Fixed texts of the program that stand for platform fonts.
#include <QString>

namespace fixedstrings {

// The family of ordinary control text: "Nimbus Sans" (Helvetica metrics, from
// fonts-urw-base35) when installed, else the first installed of a few
// look-alikes, else the platform's general font. Never empty.
QString MainTextFont();
// The family of small help and note texts; the same family as MainTextFont,
// drawn at SmallTextSize().
QString SmallTextFont();

// The standard sizes of the two, in pixels (QFont::setPixelSize), for controls
// that give no size of their own.
int MainTextSize();
int SmallTextSize();

} // namespace fixedstrings
