// RetainedCanvas: a kept drawing in twips, palette colours looked up when drawn, text
// measuring.
#include "grid/retainedcanvas.h"
#include "platform/twips.h"

#include <gtest/gtest.h>

using grid::RetainedCanvas;

namespace {

// Takes pixels, while the canvas's drawing calls take twips.
QColor pixelAt(const RetainedCanvas &box, int x, int y)
{
    return box.image().pixelColor(x, y);
}

} // namespace

TEST(RetainedCanvas, BoxesLandOnTheirPixelsAndStayAcrossAResize)
{
    RetainedCanvas box;
    box.resize(40, 30);
    box.setBackgroundColor(Qt::white);
    box.clear();
    // Positions are written as pixels times these factors, so the expected pixels hold whatever
    // the screen's resolution is.
    const double tx = platform::twipsPerPixelX();
    const double ty = platform::twipsPerPixelY();
    EXPECT_DOUBLE_EQ(box.widthInTwips(), 40 * tx);
    EXPECT_DOUBLE_EQ(box.heightInTwips(), 30 * ty);

    // The four numbers are two corners, not a corner and a size: the box runs from pixel (10, 5)
    // to pixel (20, 15). The outline comes second so that it lies on top of the fill.
    box.fillRect(10 * tx, 5 * ty, 20 * tx, 15 * ty, QColor(255, 0, 0));
    box.drawRectOutline(10 * tx, 5 * ty, 20 * tx, 15 * ty, QColor(0, 0, 255));
    EXPECT_EQ(pixelAt(box, 15, 10), QColor(255, 0, 0));
    // The far corner belongs to the outline: column 20 is blue, and column 21 is already
    // background.
    for (const QPoint corner : {QPoint(10, 5), QPoint(20, 5), QPoint(10, 15), QPoint(20, 15)})
        EXPECT_EQ(pixelAt(box, corner.x(), corner.y()), QColor(0, 0, 255)) << corner.x();
    EXPECT_EQ(pixelAt(box, 21, 10), QColor(255, 255, 255));
    EXPECT_EQ(pixelAt(box, 9, 10), QColor(255, 255, 255));

    // Growing keeps the drawing and shows the background in the new area.
    box.resize(60, 50);
    // Fatal, because the pixel at (55, 45) read below exists only if the image has really grown.
    ASSERT_EQ(box.image().size(), QSize(60, 50));
    EXPECT_EQ(pixelAt(box, 15, 10), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(box, 55, 45), QColor(255, 255, 255));
}

TEST(RetainedCanvas, PaletteColoursAreLookedUpAtDrawingTime)
{
    RetainedCanvas box;
    box.resize(20, 20);
    // This is a copy, so a changed colour reaches the canvas only through setPalette.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    box.setPalette(palette);
    box.fillRect(
        0, 0, box.widthInTwips(), box.heightInTwips(), box.palette().color(QPalette::Button));
    EXPECT_EQ(pixelAt(box, 5, 5), QColor(10, 20, 30));

    // The canvas keeps pixels and not the role they were drawn with. A new palette therefore
    // leaves the old colour standing until the caller fills the area again with the colour it
    // looks up then.
    palette.setColor(QPalette::Button, QColor(200, 100, 50));
    box.setPalette(palette);
    EXPECT_EQ(pixelAt(box, 5, 5), QColor(10, 20, 30)) << "what was drawn stays";
    box.fillRect(
        0, 0, box.widthInTwips(), box.heightInTwips(), box.palette().color(QPalette::Button));
    EXPECT_EQ(pixelAt(box, 5, 5), QColor(200, 100, 50));
}

TEST(RetainedCanvas, PrintsAtTheCurrentPositionAndMeasuresInTheDrawingFont)
{
    RetainedCanvas box;
    box.resize(200, 60);
    box.setBackgroundColor(Qt::white);
    box.clear();
    EXPECT_EQ(box.drawingFont().family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(box.drawingFont().pointSizeF(), 8.25);

    const QString text = QStringLiteral("Wednesday");
    // Made for the image as paint device, so the metrics use the same resolution as the drawing
    // and can be compared with the canvas's own measures.
    const QFontMetrics fm(box.drawingFont(), &box.image());
    EXPECT_DOUBLE_EQ(box.textWidthInTwips(text), platform::twipsX(fm.horizontalAdvance(text)));
    EXPECT_DOUBLE_EQ(box.lineHeightInTwips(), platform::twipsY(fm.height()));
    const double regular = box.textWidthInTwips(text);
    box.setDrawingFontBold(true);
    EXPECT_GT(box.textWidthInTwips(text), regular);
    // Back to regular, because `fm` was taken from the regular font and the position and ink
    // limits below are worked out from it.
    box.setDrawingFontBold(false);

    box.setPenColor(Qt::black);
    box.setCursorPosition(QPointF(platform::twipsX(50), platform::twipsY(20)));
    box.drawTextAtCursor(text);
    // Printing ends the line: x returns to 0, not to the 50 pixels where the text began, and y
    // moves down by one line height, from 20 to 20 + fm.height().
    EXPECT_EQ(box.cursorPosition().x(), 0);
    EXPECT_DOUBLE_EQ(box.cursorPosition().y(), platform::twipsY(20 + fm.height()));

    // The ink lies in the text's box to the right of and below the position, nowhere else.
    QRect ink;
    // Unites each pixel that isn't pure white, smoothed edges included, into the smallest
    // rectangle that holds them all. Uniting with the null rectangle at the start simply gives the
    // first pixel.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (pixelAt(box, x, y) != QColor(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 50);
    // QRect::right() is the last column inside the rectangle, so this limit leaves one pixel to
    // spare beyond the text's advance. The same goes for bottom() below.
    EXPECT_LE(ink.right(), 50 + fm.horizontalAdvance(text));
    EXPECT_GE(ink.top(), 20);
    EXPECT_LE(ink.bottom(), 20 + fm.height());
}

TEST(RetainedCanvas, ACopyOfTheImageKeepsItsPixelsWhileDrawingGoesOn)
{
    RetainedCanvas box;
    box.resize(20, 20);
    box.fillRect(0, 0, box.widthInTwips(), box.heightInTwips(), QColor(255, 0, 0));
    // QImage shares its data between copies until one is written to. Drawing on the canvas must
    // therefore detach its image first, or this copy would turn green too.
    const QImage copy = box.image();
    box.fillRect(0, 0, box.widthInTwips(), box.heightInTwips(), QColor(0, 255, 0));
    box.drawTextAtCursor(QStringLiteral("x"));
    EXPECT_EQ(copy.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(box.image().pixelColor(10, 10), QColor(0, 255, 0));
}
