// The transparent copy as the raster operations do it: a monochrome mask of the transparent
// colour, its inverse, then AND and OR of colour pixels; done per pixel on 32-bit images.
#include "transparentcopy.h"

#include <vector>

namespace grid {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// A monochrome pixel copied into colour: 1 the background (white), 0 the text colour (black).
QRgb monoToColour(bool bit)
{
    return bit ? kRgbMask : 0;
}

} // namespace

void drawSkippingColour(
    QImage &target, const QImage &sourceImage, QPoint at, QRgb transparentColour)
{
    if (target.isNull() || sourceImage.isNull())
        return;
    if (target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    // Scratch copy of the source: the caller's image is never touched.
    const QImage source = sourceImage.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    const QRgb transparent = transparentColour & kRgbMask;

    // Colour to monochrome: 1 where the source has the background (transparent) colour.
    std::vector<bool> mask(std::size_t(w) * std::size_t(h));
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col)
            mask[std::size_t(row) * w + col] = (source.pixel(col, row) & kRgbMask) == transparent;
    }

    for (int row = 0; row < h; ++row) {
        const int dy = at.y() + row;
        if (dy < 0 || dy >= target.height())
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(target.scanLine(dy));
        for (int col = 0; col < w; ++col) {
            const int dx = at.x() + col;
            if (dx < 0 || dx >= target.width())
                continue;
            const bool maskBit = mask[std::size_t(row) * w + col];
            const bool inverseBit = !maskBit; // NOTSRCCOPY
            QRgb result = line[dx] & kRgbMask; // SRCCOPY
            result &= monoToColour(maskBit); // SRCAND
            const QRgb drawn = (source.pixel(col, row) & kRgbMask) & monoToColour(inverseBit);
            result |= drawn; // SRCPAINT
            line[dx] = 0xFF000000u | result; // SRCCOPY
        }
    }
}

} // namespace grid
