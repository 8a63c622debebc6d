// The month buttons' triangle pictures and their re-colouring from the classic button
// colours to the current palette's.
#pragma once

#include "platform/picturebutton.h"

#include <QImage>
#include <QPalette>

namespace Calendar3 {

// 9 x 9 pictures, a black triangle on light grey 0xC0C0C0, pointing left and right.
QImage previousMonthPicture();
QImage nextMonthPicture();

// Light grey becomes the button face, then white the 3-D highlight, then dark grey
// 0x808080 the button shadow, each replacement applied to the result of the one before.
QImage mapButtonColours(const QImage &picture, const QPalette &palette);

// Re-colours the button's picture with the button's palette.
void MapButtonPicture(platform::PictureButton &button);

} // namespace Calendar3
