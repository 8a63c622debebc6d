// Copying an image onto another while leaving out every pixel of one colour.
#pragma once

#include <QImage>
#include <QPoint>

namespace grid {

// Draws source onto target with its top-left corner at `at` (pixels), leaving out the pixels
// whose colour is `transparent` (alpha ignored). Pixels falling outside are clipped. The
// pixels are those of the classic mask-and-combine raster sequence.
void drawSkippingColour(QImage &target, const QImage &source, QPoint at, QRgb transparent);

} // namespace grid
