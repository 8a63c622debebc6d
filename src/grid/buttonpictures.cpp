// The triangle pictures and their re-colouring through three transparent copies.
#include "buttonpictures.h"

#include "platform/themecolour.h"
#include "transparentbitmap.h"

#include <QCoreApplication>

namespace Calendar3 {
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

QImage filled(QSize size, platform::ThemeColour colour, const QPalette &palette)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour.resolved(palette));
    return image;
}

} // namespace

QImage previousMonthPicture()
{
    return trianglePicture(true);
}
QImage nextMonthPicture()
{
    return trianglePicture(false);
}

QImage mapButtonColours(const QImage &picture, const QPalette &palette)
{
    // Each surface starts filled with the colour its step puts in, then receives the
    // previous result with one classic colour left out.
    QImage face = filled(picture.size(), QPalette::Button, palette);
    TRANSPAR32::DrawTransparentBitmap(face, picture, 0, 0, 0xC0C0C0);
    QImage highlight = filled(picture.size(), QPalette::Light, palette);
    TRANSPAR32::DrawTransparentBitmap(highlight, face, 0, 0, 0xFFFFFF);
    QImage shadow = filled(picture.size(), QPalette::Dark, palette);
    TRANSPAR32::DrawTransparentBitmap(shadow, highlight, 0, 0, 0x808080);
    return shadow;
}

void MapButtonPicture(platform::PictureButton &button)
{
    button.setPicture(mapButtonColours(button.picture(), button.palette()));
    // Lets the button repaint with its new picture before start-up goes on.
    QCoreApplication::processEvents();
}

} // namespace Calendar3
