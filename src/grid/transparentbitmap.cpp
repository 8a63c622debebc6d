// The transparent copy as the raster operations do it: a monochrome mask of the transparent
// colour, its inverse, then AND and OR of colour pixels; done per pixel on 32-bit images.
#include "transparentbitmap.h"

#include <vector>

namespace TRANSPAR32 {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// A monochrome pixel copied into colour: 1 the background (white), 0 the text colour (black).
QRgb monoToColour(bool bit)
{
    return bit ? kRgbMask : 0;
}

QRgb fromBgr(std::uint32_t colour)
{
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

} // namespace

void DrawTransparentBitmap(
    QImage &destination, const QImage &bitmap, int x, int y, std::uint32_t transparentColour)
{
    if (destination.isNull() || bitmap.isNull())
        return;
    if (destination.format() != QImage::Format_RGB32)
        destination = destination.convertToFormat(QImage::Format_RGB32);
    // Scratch copy of the source: the caller's bitmap is never touched.
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    const QRgb transparent = fromBgr(transparentColour) & kRgbMask;

    // Colour to monochrome: 1 where the source has the background (transparent) colour.
    std::vector<bool> mask(std::size_t(w) * std::size_t(h));
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col)
            mask[std::size_t(row) * w + col] = (source.pixel(col, row) & kRgbMask) == transparent;
    }

    for (int row = 0; row < h; ++row) {
        const int dy = y + row;
        if (dy < 0 || dy >= destination.height())
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(destination.scanLine(dy));
        for (int col = 0; col < w; ++col) {
            const int dx = x + col;
            if (dx < 0 || dx >= destination.width())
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

} // namespace TRANSPAR32
