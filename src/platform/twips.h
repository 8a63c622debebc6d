// Twips (1/1440 inch) and the screen's pixels: the unit of the data file's window geometry and
// of the fixed places of the windows.
#pragma once

#include <QFont>
#include <QRect>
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

// A fixed place in a window, given in twips, in pixels.
inline QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(pixelsX(left), pixelsY(top), pixelsX(width), pixelsY(height));
}

// Arial (Liberation Sans where Arial is missing) at a point size: the font of the windows.
QFont arialFont(double points, bool bold = false, bool italic = false);

} // namespace platform
