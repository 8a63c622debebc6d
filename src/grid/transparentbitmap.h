// Copying a bitmap onto an image while leaving out every pixel of one colour.
#pragma once

#include <QImage>
#include <cstdint>

namespace TRANSPAR32 {

// Draws bitmap onto destination with its top-left corner at x, y (pixels), leaving out the
// pixels whose colour is transparentColour (0xBBGGRR). Pixels falling outside are clipped.
// The pixels are those of the classic mask-and-combine raster sequence.
void DrawTransparentBitmap(
    QImage &destination, const QImage &bitmap, int x, int y, std::uint32_t transparentColour);

} // namespace TRANSPAR32
