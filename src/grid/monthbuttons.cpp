// The triangle pictures and their re-colouring through three transparent copies.
#include "monthbuttons.h"

#include "transparentcopy.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

namespace grid {
namespace {

constexpr int kPictureSize = 9;
constexpr QRgb kLightGrey = 0xFFC0C0C0;

// The black span of each row of the left-pointing triangle, columns first to 6.
constexpr int kLeftSpanStart[kPictureSize] = {6, 5, 4, 3, 2, 3, 4, 5, 6};

QImage trianglePicture(bool pointsLeft)
{
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    image.fill(kLightGrey);
    for (int row = 0; row < kPictureSize; ++row) {
        const int start = kLeftSpanStart[row];
        for (int col = start; col <= 6; ++col) {
            // Mirrored about the centre column 4: columns 2 to 8 - start.
            image.setPixel(pointsLeft ? col : 8 - col, row, 0xFF000000);
        }
    }
    return image;
}

QImage filled(QSize size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

QImage leftTriangle()
{
    return trianglePicture(true);
}
QImage rightTriangle()
{
    return trianglePicture(false);
}

QImage recolouredForPalette(const QImage &picture, const QPalette &palette)
{
    // Each surface starts filled with the colour its step puts in, then receives the
    // previous result with one classic colour left out.
    QImage face = filled(picture.size(), palette.color(QPalette::Button));
    drawSkippingColour(face, picture, {0, 0}, qRgb(0xC0, 0xC0, 0xC0));
    QImage highlight = filled(picture.size(), palette.color(QPalette::Light));
    drawSkippingColour(highlight, face, {0, 0}, qRgb(0xFF, 0xFF, 0xFF));
    QImage shadow = filled(picture.size(), palette.color(QPalette::Dark));
    drawSkippingColour(shadow, highlight, {0, 0}, qRgb(0x80, 0x80, 0x80));
    return shadow;
}

void showRecolouredPicture(QToolButton &button, const QImage &picture)
{
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setAutoRaise(false); // keep the 3-D frame at rest, like a push button
    button.setIconSize(picture.size());
    button.setIcon(QIcon(QPixmap::fromImage(recolouredForPalette(picture, button.palette()))));
}

} // namespace grid
