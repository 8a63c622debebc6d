// The month buttons' triangles, the transparent copy and the re-colouring to the palette.
#include "grid/monthbuttons.h"
#include "grid/transparentcopy.h"

#include <QToolButton>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// The alpha byte is 0xFF because QImage::pixel returns alpha along with the colour, and the tests
// compare whole QRgb values.
constexpr QRgb kGrey = 0xFFC0C0C0;
constexpr QRgb kBlack = 0xFF000000;

// Setting a role without naming a colour group sets it for the active, inactive and disabled
// states alike, so the result does not depend on the state of the button that uses the palette.
QPalette buttonPalette(QColor face, QColor highlight, QColor shadow)
{
    QPalette palette;
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Light, highlight);
    palette.setColor(QPalette::Dark, shadow);
    return palette;
}

// The face equals kGrey, so recolouring a triangle with this palette has to give back the same
// picture.
const QPalette kClassic
    = buttonPalette(QColor(0xC0, 0xC0, 0xC0), Qt::white, QColor(0x80, 0x80, 0x80));

} // namespace

TEST(MonthButtons, TrianglesPointLeftAndRight)
{
    // First black column of each row in the left triangle; column 6 is its upright edge. Row 0 has
    // only column 6 black, row 4 has columns 2 to 6, which puts the tip at (2, 4).
    const int leftStart[9] = {6, 5, 4, 3, 2, 3, 4, 5, 6};
    const QImage left = leftTriangle();
    const QImage right = rightTriangle();
    ASSERT_EQ(left.size(), QSize(9, 9));
    ASSERT_EQ(right.size(), QSize(9, 9));
    for (int row = 0; row < 9; ++row) {
        // The right triangle is the left one mirrored about column 4. Row 4 ends at 8 - 2 = 6, and
        // row 0 at 8 - 6 = 2, a single black pixel.
        const int rightEnd = 8 - leftStart[row];
        for (int col = 0; col < 9; ++col) {
            EXPECT_EQ(left.pixel(col, row), col >= leftStart[row] && col <= 6 ? kBlack : kGrey)
                << row << "," << col;
            EXPECT_EQ(right.pixel(col, row), col >= 2 && col <= rightEnd ? kBlack : kGrey)
                << row << "," << col;
        }
    }
}

TEST(TransparentCopy, LeavesOutOneColourClipsAndKeepsTheSource)
{
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(0xFF102030);
    source.setPixel(1, 0, 0xFF808080); // transparent
    source.setPixel(2, 1, 0xFFFFFFFF);
    const QImage before = source.copy();

    QImage destination(4, 3, QImage::Format_RGB32);
    destination.fill(0xFF0000FF);
    // The source's top left lands on (2, 1). Its pixel (1, 0) would fall on (3, 1), which stays
    // blue, and its white pixel (2, 1) would fall on x = 4, outside the four columns.
    drawSkippingColour(destination, source, {2, 1}, qRgb(0x80, 0x80, 0x80));
    const QRgb expected[3][4] = {
        {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF},
        {0xFF0000FF, 0xFF0000FF, 0xFF102030, 0xFF0000FF}, // (1, 0) left out
        {0xFF0000FF, 0xFF0000FF, 0xFF102030, 0xFF102030}, // column 2 of the source clipped
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(destination.pixel(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(source, before);

    // The transparent colour is matched on red, green and blue.
    QImage untouched(3, 2, QImage::Format_RGB32);
    untouched.fill(0xFFABCDEF);
    QImage flat(3, 2, QImage::Format_RGB32);
    flat.fill(0xFF102030);
    drawSkippingColour(untouched, flat, {0, 0}, qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(untouched.pixel(0, 0), 0xFFABCDEFu);
}

TEST(RecolouredForPalette, ReplacesTheClassicColoursInOrder)
{
    const QColor paleBlue(0xCC, 0xE0, 0xFF);
    const QColor cream(0xFF, 0xF8, 0xE0);
    const QColor darkGrey(0x80, 0x80, 0x80);
    const QColor slate(0x40, 0x48, 0x50);
    const struct
    {
        const char *scheme;
        QPalette palette;
        // What the grey pixels are after all the steps. The dark grey face ends as slate because
        // the face step turns them into 0x808080, which the shadow step then replaces.
        QColor background;
    } cases[] = {
        {"classic", kClassic, QColor(0xC0, 0xC0, 0xC0)},
        {"pale blue face", buttonPalette(paleBlue, Qt::white, darkGrey), paleBlue},
        // A white face is white when the highlight step comes: it takes the highlight.
        {"white face", buttonPalette(Qt::white, cream, darkGrey), cream},
        {"dark grey face", buttonPalette(darkGrey, Qt::white, slate), slate},
    };
    for (const QImage &picture : {leftTriangle(), rightTriangle()}) {
        const QImage before = picture.copy();
        for (const auto &c : cases) {
            const QImage mapped = recolouredForPalette(picture, c.palette);
            ASSERT_EQ(mapped.size(), picture.size());
            for (int y = 0; y < 9; ++y) {
                for (int x = 0; x < 9; ++x) {
                    // The triangles hold just two colours, so whatever is not black counts as
                    // background. Black stays black in each scheme.
                    const QColor want = picture.pixel(x, y) == kBlack ? Qt::black : c.background;
                    EXPECT_EQ(mapped.pixelColor(x, y), want) << c.scheme << " " << x << "," << y;
                }
            }
            EXPECT_EQ(picture, before) << c.scheme;
        }
        EXPECT_EQ(recolouredForPalette(picture, kClassic), picture);
    }
}

TEST(ShowRecolouredPicture, GivesTheButtonItsPictureInItsPaletteColoursAtItsOwnSize)
{
    QToolButton button;
    const QColor paleBlue(0xCC, 0xE0, 0xFF);
    // The palette has to be in place before the call, which takes its colours from the button.
    button.setPalette(buttonPalette(paleBlue, Qt::white, QColor(0x80, 0x80, 0x80)));
    showRecolouredPicture(button, rightTriangle());
    EXPECT_FALSE(button.autoRaise());
    EXPECT_EQ(button.iconSize(), QSize(9, 9));
    const QImage shown = button.icon().pixmap(9, 9).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(0, 0), paleBlue);
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(7, 4), paleBlue);
}
