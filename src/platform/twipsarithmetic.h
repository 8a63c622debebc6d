// Twips (1/1440 inch) and pixels at a given resolution, without a screen: the unit of the data
// file's window geometry and of the windows' fixed places.
#pragma once

#include <QtGlobal>

namespace platform {

constexpr double kTwipsPerInch = 1440.0;

// 15 at 96 DPI. A resolution that a screen does not report (zero or less) counts as 96 DPI.
constexpr double twipsPerPixelAt(double dotsPerInch)
{
    return kTwipsPerInch / (dotsPerInch > 0 ? dotsPerInch : 96.0);
}

// Whole pixels: a fixed place lands on the nearest pixel.
inline int pixelsOf(double twips, double twipsPerPixel)
{
    return qRound(twips / twipsPerPixel);
}

constexpr double twipsOf(double pixels, double twipsPerPixel)
{
    return pixels * twipsPerPixel;
}

} // namespace platform
