// Twips and the primary screen's pixels, and the windows' font: the twips arithmetic at the
// screen's logical resolution.
#pragma once

#include "platform/twipsarithmetic.h"

#include <QFont>
#include <QRect>
#include <QtGlobal>

namespace platform {

// 1440 / the primary screen's logical DPI: 15 at 96 DPI.
double twipsPerPixelX();
double twipsPerPixelY();

inline int pixelsX(double twips)
{
    return pixelsOf(twips, twipsPerPixelX());
}
inline int pixelsY(double twips)
{
    return pixelsOf(twips, twipsPerPixelY());
}
inline double twipsX(double pixels)
{
    return twipsOf(pixels, twipsPerPixelX());
}
inline double twipsY(double pixels)
{
    return twipsOf(pixels, twipsPerPixelY());
}

// A fixed place in a window, given in twips, in pixels.
inline QRect pixelRect(int left, int top, int width, int height)
{
    return QRect(pixelsX(left), pixelsY(top), pixelsX(width), pixelsY(height));
}

// Arial (Liberation Sans where Arial is missing) at a point size: the font of the windows.
QFont arialFont(double points, bool bold = false, bool italic = false);

} // namespace platform
