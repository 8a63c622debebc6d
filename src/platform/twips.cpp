// Screen twips and the 0xBBGGRR colour values with their system colours.
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

double twipsPerPixelX()
{
    return kTwipsPerInch / logicalDpi(true);
}
double twipsPerPixelY()
{
    return kTwipsPerInch / logicalDpi(false);
}

QColor toQColor(std::uint32_t colour, const QPalette &palette)
{
    if (colour & kSystemColourFlag) {
        switch (colour & ~kSystemColourFlag) {
        case 5:
            return palette.color(QPalette::Base);
        case 8:
            return palette.color(QPalette::Text);
        case 15:
            return palette.color(QPalette::Button);
        case 16:
            return palette.color(QPalette::Dark);
        case 20:
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::WindowText);
        }
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

std::uint32_t fromQColor(const QColor &colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8)
        | (std::uint32_t(colour.blue()) << 16);
}

} // namespace platform
