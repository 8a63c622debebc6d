// DrawMonth and DrawCell on the pixels of the persistent image: cell styles and bold numbers,
// blank cells, header names at the measured widths, and picking a day by a click.
#include "gridfixture.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// The same cell drawn alone by DrawCell on a box like the fixture's.
QImage referenceCell(const GridFixture &f, const CellRect &r, int day, int style, bool bold)
{
    platform::PictureBox reference;
    reference.resize(f.box.size());
    Calendar3::DrawCell(reference, r.left, r.top, r.width, r.height, day, style, bold);
    return GridFixture::interior(reference, r);
}

// Whether some pixel of the number's corner is near the text colour: glyph edges are
// smoothed, so an exact match is not guaranteed for thin strokes.
bool numberHasColour(const GridFixture &f, const CellRect &r, int day, const QColor &colour)
{
    const QString text = u' ' + QString::number(day) + u' ';
    const int x0 = int(r.left / platform::twipsPerPixelX());
    const int y0 = int(r.top / platform::twipsPerPixelY());
    const int w = int(f.box.textWidth(text) / platform::twipsPerPixelX());
    const int h = int(f.box.textHeight(text) / platform::twipsPerPixelY());
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const QColor p = f.box.image().pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) <= 64 && std::abs(p.green() - colour.green()) <= 64
                && std::abs(p.blue() - colour.blue()) <= 64)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(DrawMonth, CellStylesFromWeekdaysAndColourMarks)
{
    // September 2002: the 1st is a Sunday; the 22nd is selected.
    GridFixture f(QSize(700, 560), QStringLiteral("September 22, 2002"));
    const struct
    {
        int day;
        const char *note;
        platform::ThemeColour fill;
        int style;
        platform::ThemeColour text;
    } cases[] = {
        {2, "", QPalette::Base, kStyleWeekday, QPalette::Text},
        {7, "", QColor(255, 255, 128), kStylePaleYellow, QColor(0, 0, 0)},
        {1, "dinner", QColor(255, 255, 128), kStylePaleYellow, QColor(0, 0, 0)},
        {3, "call!! now", QColor(255, 255, 128), kStylePaleYellow, QColor(0, 0, 0)},
        {4, "!!! first\r\nthen !!", QColor(255, 0, 0), kStyleRed, QColor(0, 0, 0)},
        {5, "!!!!", QColor(0, 128, 0), kStyleGreen, QColor(255, 255, 255)},
        {6, "go!!!!! now", QColor(0, 128, 0), kStyleGreen, QColor(255, 255, 255)},
        {9, "one! two! three!", QPalette::Base, kStyleWeekday, QPalette::Text},
        {14, "!!!", QColor(255, 0, 0), kStyleRed, QColor(0, 0, 0)},
        {10, "", QPalette::Base, kStyleWeekday, QPalette::Text},
        {22, "!!!!", QColor(0, 0, 0), kStyleSelected, QColor(255, 255, 255)},
    };
    for (const auto &c : cases)
        f.notes.setCell(9, c.day, 2002, QString::fromLatin1(c.note));
    f.draw();

    for (const auto &c : cases) {
        const CellRect r = f.rectOfDay(c.day);
        const bool bold = c.note[0] != '\0';
        EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(r)), f.colour(c.fill)) << "day " << c.day;
        EXPECT_TRUE(numberHasColour(f, r, c.day, f.colour(c.text))) << "day " << c.day;
        const QImage drawn = GridFixture::interior(f.box, r);
        EXPECT_EQ(drawn, referenceCell(f, r, c.day, c.style, bold)) << "day " << c.day;
        EXPECT_NE(drawn, referenceCell(f, r, c.day, c.style, !bold)) << "day " << c.day;
    }
    EXPECT_FALSE(f.box.fontBold());
    EXPECT_FALSE(f.box.fontItalic());
}

TEST(DrawMonth, BlankCellsBeforeAndAfterTheMonth)
{
    // September 2002: 5 rows, the 29th and 30th open the last row, five blank cells follow.
    GridFixture sep(QSize(700, 560), QStringLiteral("September 22, 2002"));
    sep.draw();
    const QColor face = sep.colour(QPalette::Button);
    for (int column = 0; column < 7; ++column) {
        const QColor c = sep.pixelAtTwips(GridFixture::centre(sep.rectOf({column, 4})));
        if (column < 2)
            EXPECT_NE(c, face) << column;
        else
            EXPECT_EQ(c, face) << column;
    }

    // January 1999 starts on a Friday: 6 rows; the 31st (a Sunday) alone in the last.
    GridFixture jan(QSize(700, 560), QStringLiteral("January 5, 1999"));
    jan.draw();
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({4, 0}))), face);
    EXPECT_EQ(
        jan.pixelAtTwips(GridFixture::centre(jan.rectOf({5, 0}))), jan.colour(QPalette::Base));
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({6, 0}))),
        jan.colour(QColor(255, 255, 128)));
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({0, 5}))),
        jan.colour(QColor(255, 255, 128)));
    EXPECT_EQ(jan.pixelAtTwips(GridFixture::centre(jan.rectOf({1, 5}))), face);

    // February 1998: 4 full rows, no blank cell; the last row reaches the bottom.
    GridFixture feb(QSize(700, 560), QStringLiteral("February 1, 1998"));
    feb.draw();
    for (int column = 0; column < 7; ++column) {
        EXPECT_NE(feb.pixelAtTwips(GridFixture::centre(feb.rectOf({column, 0}))), face);
        EXPECT_NE(feb.box.image().pixelColor(column * 100 + 50, 550), face);
    }
}

TEST(DrawMonth, HeaderNamesAtTheMeasuredWidths)
{
    platform::PictureBox probe;
    const auto px = [&](const char *text) {
        return int(
            std::lround(probe.textWidth(QString::fromLatin1(text)) / platform::twipsPerPixelX()));
    };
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
        GridFixture f(QSize(7 * c.columnPixels, 200), QStringLiteral("September 22, 2002"));
        f.draw();
        // The ink of the Wednesday column, inside its separators, spans its name's advance.
        const QColor shadow = f.colour(QPalette::Dark);
        const int left = 3 * c.columnPixels + 1;
        const int right = 4 * c.columnPixels - 2;
        const int textRows
            = int(f.box.textHeight(QStringLiteral("W")) / platform::twipsPerPixelY());
        int inkLeft = right, inkRight = left;
        for (int y = 0; y < textRows; ++y) {
            for (int x = left; x <= right; ++x) {
                if (f.box.image().pixelColor(x, y) != shadow) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        EXPECT_NEAR(inkRight - inkLeft + 1, px(c.shown), 3) << c.columnPixels << " " << c.shown;
    }
}

TEST(DrawMonth, ClickPicksADayOfTheMonthOnly)
{
    GridFixture f(QSize(700, 560), QStringLiteral("September 22, 2002"));
    const QColor black(0, 0, 0);
    const QColor paleYellow = f.colour(QColor(255, 255, 128));

    f.draw(GridFixture::centre(f.rectOfDay(5)));
    EXPECT_EQ(f.box.tag(), QStringLiteral("September 5, 2002"));
    EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(5))), black);
    EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(22))), paleYellow);

    // A later day than the selection, then a blank cell and the header: no change.
    f.draw(GridFixture::centre(f.rectOfDay(27)));
    EXPECT_EQ(f.box.tag(), QStringLiteral("September 27, 2002"));
    EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(5))), f.colour(QPalette::Base));
    const QPointF blank = GridFixture::centre(f.rectOf({4, 4}));
    const QPointF header(f.box.scaleWidth() / 2, f.metrics().headerHeight / 2);
    for (const QPointF &p : {blank, header}) {
        f.draw(p);
        EXPECT_EQ(f.box.tag(), QStringLiteral("September 27, 2002"));
        EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(27))), black);
    }
}

TEST(DrawMonth, EveryMouseButtonSelectsThroughTheWidget)
{
    GridFixture f(QSize(700, 560), QStringLiteral("September 22, 2002"));
    QObject::connect(&f.box, &platform::PictureBox::mouseDown,
        [&](int, int, float x, float y) { f.draw(QPointF(x, y)); });
    f.box.show();
    const struct
    {
        Qt::MouseButton button;
        int day;
    } cases[] = {{Qt::RightButton, 12}, {Qt::MiddleButton, 13}, {Qt::LeftButton, 1}};
    for (const auto &c : cases) {
        const QPointF centre = GridFixture::centre(f.rectOfDay(c.day));
        QTest::mousePress(&f.box, c.button, Qt::NoModifier,
            QPoint(platform::pixelsX(centre.x()), platform::pixelsY(centre.y())));
        EXPECT_EQ(f.box.tag(), QStringLiteral("September %1, 2002").arg(c.day));
        EXPECT_EQ(f.pixelAtTwips(centre), QColor(0, 0, 0));
    }
}

TEST(DrawCell, PrintsTheNumberInTheTopLeftAndRestoresTheFont)
{
    platform::PictureBox box;
    box.resize(100, 100);
    box.setBackColor(QColor(255, 255, 255));
    box.cls();
    const float tx = float(platform::twipsPerPixelX());
    const float ty = float(platform::twipsPerPixelY());
    Calendar3::DrawCell(box, 10 * tx, 10 * ty, 60 * tx, 60 * ty, 0, kStyleRed, true);
    EXPECT_FALSE(box.fontBold());
    EXPECT_EQ(box.image().pixelColor(40, 40), QColor(255, 0, 0));
    EXPECT_EQ(box.image().pixelColor(12, 15), QColor(255, 0, 0)) << "day 0 prints nothing";
    EXPECT_EQ(box.image().pixel(10, 40), box.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(box.image().pixelColor(75, 40), QColor(255, 255, 255));

    Calendar3::DrawCell(box, 10 * tx, 10 * ty, 60 * tx, 60 * ty, 28, kStyleGreen, true);
    EXPECT_FALSE(box.fontBold());
    EXPECT_FALSE(box.fontItalic());
    int white = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 70; ++x)
            white += box.image().pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
    EXPECT_GT(white, 0);
    for (int y = 30; y < 70; ++y)
        EXPECT_EQ(box.image().pixelColor(50, y), QColor(0, 128, 0)) << y;
}
