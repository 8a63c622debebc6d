// Twips (1/1440 inch) and the screen's pixels: the unit of the data file's window geometry and
// of the fixed places of the windows.
#pragma once

#include <QtGlobal>

namespace platform {

constexpr double kTwipsPerInch = 1440.0;

// 1440 / the primary screen's logical DPI: 15 at 96 DPI.
double twipsPerPixelX();
double twipsPerPixelY();

inline int pixelsX(double twips)
{
    return qRound(twips / twipsPerPixelX());
}
inline int pixelsY(double twips)
{
    return qRound(twips / twipsPerPixelY());
}
inline double twipsX(double pixels)
{
    return pixels * twipsPerPixelX();
}
inline double twipsY(double pixels)
{
    return pixels * twipsPerPixelY();
}

} // namespace platform
