// Twips per pixel of the primary screen, and the windows' font.
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

// Falls back to 96 DPI without a primary screen or with a resolution that is not positive, so the
// divisions below never divide by zero.
double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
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
    return kTwipsPerInch / logicalDpi(true);
}
double twipsPerPixelY()
{
    return kTwipsPerInch / logicalDpi(false);
}

} // namespace platform
