// The month buttons' triangle pictures and their re-colouring from the classic button
// colours to the current palette's.
#pragma once

#include <QImage>
#include <QPalette>

class QToolButton;

namespace grid {

// 9 x 9 pictures, a black triangle on light grey 0xC0C0C0, pointing left and right.
QImage leftTriangle();
QImage rightTriangle();

// Light grey becomes the button face, then white the 3-D highlight (Light), then dark grey
// 0x808080 the button shadow (Dark), each replacement applied to the result of the one before.
QImage recolouredForPalette(const QImage &picture, const QPalette &palette);

// Makes the button a raised one that shows the picture, centred at its own size, re-coloured
// with the button's palette.
void showRecolouredPicture(QToolButton &button, const QImage &picture);

} // namespace grid
