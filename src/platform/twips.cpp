// Twips per pixel of the primary screen, and the windows' font.
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0.0; // unknown: the arithmetic counts it as 96 DPI
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

} // namespace

QFont arialFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    // The size may be fractional, such as 8.25 points; setPointSize would take only whole points.
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

double twipsPerPixelX()
{
    return twipsPerPixelAt(logicalDpi(true));
}
double twipsPerPixelY()
{
    return twipsPerPixelAt(logicalDpi(false));
}

} // namespace platform
