// PictureBox: persistent drawing in twips, colours resolved when drawn, text measuring, and
// the mouse and key events with twips and virtual-key codes; PictureButton's picture.
#include "platform/picturebox.h"
#include "platform/picturebutton.h"
#include "platform/twips.h"
#include "platform/virtualkeys.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::PictureBox;

namespace {

// Draws into a PictureBox and reads the pixels of its image back, catches its mouse and key
// signals with QSignalSpy, and compares a PictureButton's icon with the picture it was given.
// Drawing calls and signals use twips while the image is in pixels, so the tests convert between
// them. Colours, font and current position stay set in the box from one call to the next, so the
// order of calls matters: the back colour is set before cls, and a fill is drawn before its
// outline.
QColor pixelAt(const PictureBox &box, int x, int y)
{
    return box.image().pixelColor(x, y);
}

} // namespace

TEST(PictureBox, BoxesLandOnTheirPixelsAndStayAcrossAResize)
{
    PictureBox box;
    box.resize(40, 30);
    box.setBackColor(QColor(255, 255, 255));
    box.cls();
    const double tx = platform::twipsPerPixelX();
    const double ty = platform::twipsPerPixelY();
    EXPECT_DOUBLE_EQ(box.scaleWidth(), 40 * tx);
    EXPECT_DOUBLE_EQ(box.scaleHeight(), 30 * ty);

    box.fillBox(10 * tx, 5 * ty, 20 * tx, 15 * ty, QColor(255, 0, 0)); // red
    // Drawn second so that the blue edge lies over the red fill. Both corners belong to the box:
    // columns 10 and 20 are blue, while 9 and 21 stay white.
    box.box(10 * tx, 5 * ty, 20 * tx, 15 * ty, QColor(0, 0, 255)); // blue outline
    EXPECT_EQ(pixelAt(box, 15, 10), QColor(255, 0, 0));
    for (const QPoint corner : {QPoint(10, 5), QPoint(20, 5), QPoint(10, 15), QPoint(20, 15)})
        EXPECT_EQ(pixelAt(box, corner.x(), corner.y()), QColor(0, 0, 255)) << corner.x();
    EXPECT_EQ(pixelAt(box, 21, 10), QColor(255, 255, 255));
    EXPECT_EQ(pixelAt(box, 9, 10), QColor(255, 255, 255));

    // Growing keeps the drawing and shows the background in the new area.
    box.resize(60, 50);
    // An assertion, because the pixel at 55, 45 read below would lie outside the old 40 by 30
    // image.
    ASSERT_EQ(box.image().size(), QSize(60, 50));
    EXPECT_EQ(pixelAt(box, 15, 10), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(box, 55, 45), QColor(255, 255, 255));
}

TEST(PictureBox, SystemColoursComeFromThePaletteAtDrawingTime)
{
    PictureBox box;
    box.resize(20, 20);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    box.setPalette(palette);
    // Passes a palette role instead of a colour; the role is looked up during this call.
    box.fillBox(0, 0, box.scaleWidth(), box.scaleHeight(), QPalette::Button);
    EXPECT_EQ(pixelAt(box, 5, 5), QColor(10, 20, 30));

    palette.setColor(QPalette::Button, QColor(200, 100, 50));
    // Changing the palette must not recolour finished pixels; only the next fillBox picks up the
    // new Button colour.
    box.setPalette(palette);
    EXPECT_EQ(pixelAt(box, 5, 5), QColor(10, 20, 30)) << "what was drawn stays";
    box.fillBox(0, 0, box.scaleWidth(), box.scaleHeight(), QPalette::Button);
    EXPECT_EQ(pixelAt(box, 5, 5), QColor(200, 100, 50));
}

TEST(PictureBox, PrintsAtTheCurrentPositionAndMeasuresInTheDrawingFont)
{
    PictureBox box;
    box.resize(200, 60);
    box.setBackColor(QColor(255, 255, 255));
    box.cls();
    EXPECT_EQ(box.drawFont().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(box.drawFont().pointSizeF(), 8.25);

    const QString text = QStringLiteral("Wednesday");
    // The metrics are built for the box's own image, so they use the resolution that the text is
    // drawn at.
    const QFontMetrics fm(box.drawFont(), &box.image());
    EXPECT_DOUBLE_EQ(box.textWidth(text), platform::twipsX(fm.horizontalAdvance(text)));
    EXPECT_DOUBLE_EQ(box.textHeight(text), platform::twipsY(fm.height()));
    const double regular = box.textWidth(text);
    box.setFontBold(true);
    EXPECT_GT(box.textWidth(text), regular);
    // Back to regular, since fm was made from the regular font and the ink limits below depend on
    // its widths.
    box.setFontBold(false);

    box.setForeColor(QColor(0, 0, 0));
    box.setCurrentX(platform::twipsX(50));
    box.setCurrentY(platform::twipsY(20));
    box.print(text);
    // Printing ends the line: x returns to 0, not to column 50, and y moves down by one text
    // height.
    EXPECT_EQ(box.currentX(), 0);
    EXPECT_DOUBLE_EQ(box.currentY(), platform::twipsY(20 + fm.height()));

    // The ink lies in the text's box to the right of and below the position, nowhere else.
    QRect ink;
    // Collects the bounding rectangle of every pixel that isn't pure white, so the pale edges of
    // smoothed letters count as ink too.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (pixelAt(box, x, y) != QColor(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    // A null rectangle means nothing was drawn, and the limits below would then say nothing about
    // the text.
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 50);
    // QRect::right() is the last inked column, so this allows one pixel beyond the text's advance.
    EXPECT_LE(ink.right(), 50 + fm.horizontalAdvance(text));
    EXPECT_GE(ink.top(), 20);
    EXPECT_LE(ink.bottom(), 20 + fm.height());
}

TEST(PictureBox, MouseDownGivesButtonShiftAndPointInTwips)
{
    PictureBox box;
    box.resize(100, 100);
    box.show();
    QSignalSpy spy(&box, &PictureBox::mouseDown);
    // The shift value combines the held keys in one number: 1 for Shift alone, 6 for Control and
    // Alt together.
    const struct
    {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int code;
        int shift;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, 1, 0},
        {Qt::RightButton, Qt::ShiftModifier, 2, 1},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6},
    };
    for (const auto &c : cases) {
        spy.clear();
        QTest::mousePress(&box, c.button, c.modifiers, QPoint(30, 40));
        QTest::mouseRelease(&box, c.button, c.modifiers, QPoint(30, 40));
        // The release has already been sent too, so a count of one also shows that it raises no
        // second mouseDown.
        ASSERT_EQ(spy.count(), 1) << c.code;
        EXPECT_EQ(spy[0][0].toInt(), c.code);
        EXPECT_EQ(spy[0][1].toInt(), c.shift);
        // The signal's arguments are button, shift, x and y; the expected twips are narrowed to
        // float before the comparison.
        EXPECT_FLOAT_EQ(spy[0][2].toFloat(), float(platform::twipsX(30)));
        EXPECT_FLOAT_EQ(spy[0][3].toFloat(), float(platform::twipsY(40)));
    }
}

TEST(PictureBox, TakesFocusAndReportsVirtualKeyCodes)
{
    EXPECT_EQ(PictureBox().focusPolicy(), Qt::StrongFocus);
    PictureBox box;
    box.resize(50, 50);
    box.show();
    QSignalSpy spy(&box, &PictureBox::keyDown);
    // Letters and digits have their ASCII values as codes, such as 65 for A and 53 for 5; the
    // other keys have codes of their own.
    const struct
    {
        Qt::Key key;
        int code;
    } cases[] = {{Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
        {Qt::Key_A, 65}, {Qt::Key_5, 53}, {Qt::Key_Return, 13}, {Qt::Key_Escape, 27},
        {Qt::Key_F2, 113}, {Qt::Key_Home, 36}, {Qt::Key_Delete, 46}};
    for (const auto &c : cases) {
        spy.clear();
        // With Shift held, the Shift key itself comes first (16), then the key.
        QTest::keyClick(&box, c.key, Qt::ShiftModifier);
        ASSERT_EQ(spy.count(), 2) << c.code;
        EXPECT_EQ(spy[0][0].toInt(), 16);
        EXPECT_EQ(spy[1][0].toInt(), c.code);
        // Shift is reported as 1, the same value as in mouseDown.
        EXPECT_EQ(spy[1][1].toInt(), 1);
    }
    // A key without a virtual-key code gives 0.
    EXPECT_EQ(platform::virtualKeyCode(Qt::Key_unknown), 0);
}

TEST(PictureButton, ShowsItsPictureAtItsOwnSize)
{
    platform::PictureButton button;
    QImage picture(9, 9, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    // One black pixel in the middle of the 9 by 9 picture makes scaling or shifting visible, which
    // a flat colour would hide.
    picture.setPixel(4, 4, qRgb(0, 0, 0));
    button.setPicture(picture);
    EXPECT_EQ(button.picture(), picture);
    EXPECT_EQ(button.iconSize(), QSize(9, 9));
    // The pixmap may come back in another pixel format, so it is converted to the picture's format
    // before the two are compared.
    EXPECT_EQ(button.icon().pixmap(9, 9).toImage().convertToFormat(QImage::Format_RGB32), picture);
}

TEST(PictureBox, ACopyOfTheImageKeepsItsPixelsWhileDrawingGoesOn)
{
    PictureBox box;
    box.resize(20, 20);
    box.fillBox(0, 0, box.scaleWidth(), box.scaleHeight(), QColor(255, 0, 0));
    // Copying a QImage shares its pixels until one side writes. The drawing that follows must
    // therefore detach the box's image, or this copy would turn green as well.
    const QImage copy = box.image();
    box.fillBox(0, 0, box.scaleWidth(), box.scaleHeight(), QColor(0, 255, 0));
    box.print(QStringLiteral("x"));
    EXPECT_EQ(copy.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(box.image().pixelColor(10, 10), QColor(0, 255, 0));
}
