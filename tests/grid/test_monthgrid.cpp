// drawMonth and drawDayCell on the pixels of the kept image: cell styles and bold numbers,
// blank cells, header names at the measured widths, and picking a day by a click.
#include "gridfixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// The same cell drawn alone by drawDayCell on a canvas like the fixture's.
QImage referenceCell(const GridFixture &f, const CellRect &r, int day, CellStyle style, bool bold)
{
    // The canvas has the fixture's size, so the cell can be drawn at the same coordinates and the
    // two pictures compared pixel by pixel. The cut keeps to the inside of the outline, where
    // neighbouring cells play no part.
    RetainedCanvas reference;
    reference.resize(f.box.size());
    drawDayCell(reference, r.left, r.top, r.width, r.height, day, style, bold);
    return GridFixture::interior(reference, r);
}

// Whether some pixel of the number's corner is near the text colour: glyph edges are
// smoothed, so an exact match is not guaranteed for thin strokes.
bool numberHasColour(const GridFixture &f, const CellRect &r, int day, const QColor &colour)
{
    // The number is measured with a space on either side, so the searched strip spans the number
    // together with its padding.
    const QString text = u' ' + QString::number(day) + u' ';
    const int x0 = int(r.left / platform::twipsPerPixelX());
    const int y0 = int(r.top / platform::twipsPerPixelY());
    const int w = int(f.box.textWidthInTwips(text) / platform::twipsPerPixelX());
    const int h = int(f.box.lineHeightInTwips() / platform::twipsPerPixelY());
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const QColor p = f.box.image().pixelColor(x, y);
            // A tolerance of 64 still tells text from fill on the coloured cells: black on red
            // differs by 255 in the red channel, and white on green by 255 in red and blue.
            if (std::abs(p.red() - colour.red()) <= 64 && std::abs(p.green() - colour.green()) <= 64
                && std::abs(p.blue() - colour.blue()) <= 64)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(MonthDrawing, CellStylesFromWeekdaysAndColourMarks)
{
    // September 2002: the 1st is a Sunday; the 22nd is selected.
    GridFixture f(QSize(700, 560), QDate(2002, 9, 22));
    const QColor base = f.colour(QPalette::Base);
    const QColor text = f.colour(QPalette::Text);
    const QColor paleYellow(255, 255, 128), red(255, 0, 0), green(0, 128, 0);
    const QColor black(0, 0, 0), white(255, 255, 255);
    // The cases also settle which rule wins. The 14th is a Saturday but its mark makes it red, and
    // the 22nd carries a green mark but is drawn as selected.
    const struct
    {
        int day;
        const char *note;
        QColor fill;
        CellStyle style;
        QColor text;
    } cases[] = {
        {2, "", base, CellStyle::Plain, text},
        {7, "", paleYellow, CellStyle::PaleYellow, black},
        {1, "dinner", paleYellow, CellStyle::PaleYellow, black},
        {3, "call!! now", paleYellow, CellStyle::PaleYellow, black},
        {4, "!!! first\r\nthen !!", red, CellStyle::Red, black},
        {5, "!!!!", green, CellStyle::Green, white},
        {6, "go!!!!! now", green, CellStyle::Green, white},
        {9, "one! two! three!", base, CellStyle::Plain, text},
        {14, "!!!", red, CellStyle::Red, black},
        {10, "", base, CellStyle::Plain, text},
        {22, "!!!!", black, CellStyle::Selected, white},
    };
    for (const auto &c : cases)
        f.notes.setNote(QDate(2002, 9, c.day), QString::fromLatin1(c.note));
    f.draw();

    for (const auto &c : cases) {
        const CellRect r = f.rectOfDay(c.day);
        // Any note makes the number bold, even one without a colour mark such as that of the 9th.
        const bool bold = c.note[0] != '\0';
        EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(r)), f.colour(c.fill)) << "day " << c.day;
        EXPECT_TRUE(numberHasColour(f, r, c.day, f.colour(c.text))) << "day " << c.day;
        const QImage drawn = GridFixture::interior(f.box, r);
        EXPECT_EQ(drawn, referenceCell(f, r, c.day, c.style, bold)) << "day " << c.day;
        // The opposite weight must give a different picture; otherwise the match above would hold
        // whether or not the number was bold.
        EXPECT_NE(drawn, referenceCell(f, r, c.day, c.style, !bold)) << "day " << c.day;
    }
    // Bold is set on the canvas's shared font for days with notes, so it has to be off again once
    // the month is drawn.
    EXPECT_FALSE(f.box.drawingFont().bold());
    EXPECT_FALSE(f.box.drawingFont().italic());
}

TEST(MonthDrawing, BlankCellsBeforeAndAfterTheMonth)
{
    // September 2002: 5 rows, the 29th and 30th open the last row, five blank cells follow.
    GridFixture sep(QSize(700, 560), QDate(2002, 9, 22));
    sep.draw();
    // Read once and compared with all three months, so the fixtures must share the same button
    // colour.
    const QColor face = sep.colour(QPalette::Button);
    for (int column = 0; column < 7; ++column) {
        const QColor c = sep.pixelAtTwips(GridFixture::centre(sep.rectOf({column, 4})));
        if (column < 2)
            EXPECT_NE(c, face) << column;
        else
            EXPECT_EQ(c, face) << column;
    }

    // January 1999 starts on a Friday: 6 rows; the 31st (a Sunday) alone in the last.
    GridFixture jan(QSize(700, 560), QDate(1999, 1, 5));
    jan.draw();
    // The 1st falls in column 5, so column 4 is the last blank cell before it; column 6 holds
    // Saturday the 2nd in the weekend colour.
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({4, 0}))), face);
    EXPECT_EQ(
        jan.pixelAtTwips(GridFixture::centre(jan.rectOf({5, 0}))), jan.colour(QPalette::Base));
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({6, 0}))),
        GridFixture::colour(QColor(255, 255, 128)));
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({0, 5}))),
        GridFixture::colour(QColor(255, 255, 128)));
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({1, 5}))), face);

    // February 1998: 4 full rows, no blank cell; the last row reaches the bottom.
    GridFixture feb(QSize(700, 560), QDate(1998, 2, 1));
    feb.draw();
    for (int column = 0; column < 7; ++column) {
        EXPECT_NE(feb.pixelAtTwips(GridFixture::centre(feb.rectOf({column, 0}))), face);
        // Columns are 700 / 7 = 100 pixels wide, so this is the middle of each column, 10 pixels
        // above the bottom edge of the picture.
        EXPECT_NE(feb.box.image().pixelColor(column * 100 + 50, 550), face);
    }
}

TEST(MonthDrawing, HeaderNamesAtTheMeasuredWidths)
{
    RetainedCanvas probe;
    const auto px = [&](const char *text) {
        return int(std::lround(
            probe.textWidthInTwips(QString::fromLatin1(text)) / platform::twipsPerPixelX()));
    };
    // A name is used only if the column is at least one pixel wider than it. At exactly the width
    // of "Wednesday" the header falls back to "Wed", and at exactly the width of "Wed" to "W".
    const struct
    {
        int columnPixels;
        const char *shown; // the Wednesday column's name
    } cases[] = {
        {px("Wednesday"), "Wed"},
        {px("Wednesday") + 1, "Wednesday"},
        {px("Wed"), "W"},
        {px("Wed") + 1, "Wed"},
    };
    for (const auto &c : cases) {
        // A width of seven times columnPixels gives each weekday column exactly the width under
        // test.
        GridFixture f(QSize(7 * c.columnPixels, 200), QDate(2002, 9, 22));
        f.draw();
        // The ink of the Wednesday column, inside its separators, spans its name's advance.
        const QColor shadow = f.colour(QPalette::Dark);
        // Wednesday is column 3, counted from 0. The bounds leave out the pixels at both edges of
        // the column, so that a separator is not taken for ink.
        const int left = 3 * c.columnPixels + 1;
        const int right = 4 * c.columnPixels - 2;
        const int textRows = int(f.box.lineHeightInTwips() / platform::twipsPerPixelY());
        // The range starts inside out, so the first ink pixel sets both ends. With no ink the
        // width would be 4 - columnPixels, far from any name's width.
        int inkLeft = right, inkRight = left;
        for (int y = 0; y < textRows; ++y) {
            for (int x = left; x <= right; ++x) {
                if (f.box.image().pixelColor(x, y) != shadow) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        // Glyphs do not fill their advance width exactly, hence the leeway of 3 pixels.
        EXPECT_NEAR(inkRight - inkLeft + 1, px(c.shown), 3) << c.columnPixels << " " << c.shown;
    }
}

TEST(MonthGrid, ClickPicksADayOfTheMonthOnly)
{
    GridFixture f(QSize(700, 560), QDate(2002, 9, 22));
    const QColor black(0, 0, 0);
    const QColor paleYellow(255, 255, 128);

    f.click(GridFixture::centre(f.rectOfDay(5)));
    EXPECT_EQ(f.box.selectedDate(), QDate(2002, 9, 5));
    EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(5))), black);
    // The 22nd is a Sunday, so losing the selection turns it from black to the weekend colour.
    // This shows that the old cell is redrawn too.
    EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(22))), paleYellow);

    // A later day than the selection, then a blank cell and the header: no change.
    f.click(GridFixture::centre(f.rectOfDay(27)));
    EXPECT_EQ(f.box.selectedDate(), QDate(2002, 9, 27));
    EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(5))), f.colour(QPalette::Base));
    // Column 4 of row 4 is the 33rd cell, past the 30 days of a month that starts in the first
    // cell.
    const QPointF blank = GridFixture::centre(f.rectOf({4, 4}));
    const QPointF header(f.box.widthInTwips() / 2, f.metrics().headerHeight / 2);
    for (const QPointF &p : {blank, header}) {
        f.click(p);
        EXPECT_EQ(f.box.selectedDate(), QDate(2002, 9, 27));
        EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(27))), black);
    }
}

TEST(MonthGrid, EveryMouseButtonSelects)
{
    GridFixture f(QSize(700, 560), QDate(2002, 9, 22));
    const struct
    {
        Qt::MouseButton button;
        int day;
    } cases[] = {{Qt::RightButton, 12}, {Qt::MiddleButton, 13}, {Qt::LeftButton, 1}};
    // Each day differs from the one selected before it, 22, 12, 13 and then 1, so a button that
    // did nothing would fail its case.
    for (const auto &c : cases) {
        const QPointF centre = GridFixture::centre(f.rectOfDay(c.day));
        f.click(centre, c.button);
        EXPECT_EQ(f.box.selectedDate(), QDate(2002, 9, c.day));
        EXPECT_EQ(f.pixelAtTwips(centre), QColor(0, 0, 0));
    }
}

TEST(DayCell, DrawsTheNumberInTheTopLeftAndRestoresTheFont)
{
    RetainedCanvas box;
    box.resize(100, 100);
    box.setBackgroundColor(Qt::white);
    box.clear();
    // drawDayCell takes twips while the checks read pixels. These factors place the cell at pixel
    // 10 with a size of 60 pixels.
    const float tx = float(platform::twipsPerPixelX());
    const float ty = float(platform::twipsPerPixelY());
    // Bold is asked for although day 0 has no number to print, so the font must be restored on
    // this path as well.
    drawDayCell(box, 10 * tx, 10 * ty, 60 * tx, 60 * ty, 0, CellStyle::Red, true);
    EXPECT_FALSE(box.drawingFont().bold());
    EXPECT_EQ(box.image().pixelColor(40, 40), QColor(255, 0, 0));
    EXPECT_EQ(box.image().pixelColor(12, 15), QColor(255, 0, 0)) << "day 0 prints nothing";
    EXPECT_EQ(box.image().pixel(10, 40), box.palette().color(QPalette::Dark).rgb());
    // Pixel 75 lies to the right of the cell, where the canvas keeps its white background.
    EXPECT_EQ(box.image().pixelColor(75, 40), QColor(255, 255, 255));

    drawDayCell(box, 10 * tx, 10 * ty, 60 * tx, 60 * ty, 28, CellStyle::Green, true);
    EXPECT_FALSE(box.drawingFont().bold());
    EXPECT_FALSE(box.drawingFont().italic());
    int white = 0;
    // The counted columns and rows lie within the cell, so the white canvas around it adds nothing
    // and the white found is the number's.
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 70; ++x)
            white += box.image().pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
    EXPECT_GT(white, 0);
    // From the middle of the cell downwards nothing but the fill may appear, which keeps the
    // number in the upper left.
    for (int y = 30; y < 70; ++y)
        EXPECT_EQ(box.image().pixelColor(50, y), QColor(0, 128, 0)) << y;
}
