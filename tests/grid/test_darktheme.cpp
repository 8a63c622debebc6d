// The grid on a dark theme: its system colours come from the palette, and every day's number
// stands out from its own cell's fill.
#include "gridfixture.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace grid;

namespace {

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 48));
    p.setColor(QPalette::WindowText, QColor(235, 235, 235));
    p.setColor(QPalette::Base, QColor(30, 30, 32));
    p.setColor(QPalette::Text, QColor(225, 225, 225));
    p.setColor(QPalette::Button, QColor(60, 60, 64));
    p.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    p.setColor(QPalette::Dark, QColor(18, 18, 20));
    p.setColor(QPalette::Light, QColor(110, 110, 116));
    return p;
}

int channelDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
        std::abs(a.blue() - b.blue())});
}

// How far the pixels of the day's number, inside the cell's outline, get from the cell's fill.
int numberContrast(const GridFixture &f, int day)
{
    const CellRect r = f.rectOfDay(day);
    const QImage cell = GridFixture::interior(f.box, r);
    const QColor fill = f.pixelAtTwips(GridFixture::centre(r));
    const QString text = u' ' + QString::number(day) + u' ';
    const int w
        = std::min(cell.width(), int(f.box.textWidthInTwips(text) / platform::twipsPerPixelX()));
    const int h
        = std::min(cell.height(), int(f.box.lineHeightInTwips() / platform::twipsPerPixelY()));
    int most = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            most = std::max(most, channelDistance(cell.pixelColor(x, y), fill));
    return most;
}

} // namespace

TEST(DarkTheme, ThemeColoursComeFromThePalette)
{
    GridFixture f(QSize(700, 560), QDate(2002, 9, 22));
    const QPalette dark = darkPalette();
    f.box.setPalette(dark);
    f.draw();
    const auto rgb = [](const QColor &c) { return QColor::fromRgb(c.rgb()); };

    // A plain weekday on the window background, a blank cell on the button face.
    EXPECT_EQ(
        f.pixelAtTwips(GridFixture::centre(f.rectOfDay(10))), rgb(dark.color(QPalette::Base)));
    EXPECT_EQ(
        f.pixelAtTwips(GridFixture::centre(f.rectOf({4, 4}))), rgb(dark.color(QPalette::Button)));
    // Cell outlines and the header's background in the button shadow, its names in white: the
    // 3-D highlight is too close to the shadow to read.
    const CellRect tuesday = f.rectOfDay(10);
    EXPECT_EQ(f.pixelAtTwips({tuesday.left, tuesday.top + tuesday.height / 2}),
        rgb(dark.color(QPalette::Dark)));
    EXPECT_EQ(f.box.image().pixelColor(2, 1), rgb(dark.color(QPalette::Dark)));
    const int headerRows = int(f.metrics().headerHeight / platform::twipsPerPixelY());
    int highlight = 0;
    for (int y = 0; y < headerRows; ++y)
        for (int x = 0; x < f.box.image().width(); ++x)
            highlight += f.box.image().pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_GT(highlight, 0);
}

TEST(DarkTheme, HeaderNamesAndTheSelectedNumberReadAtWcagContrastFromTheDrawnPixels)
{
    // Qt's palette made from a dark window colour, as a desktop's dark theme gives it.
    GridFixture f(QSize(700, 560), QDate(2002, 9, 22));
    f.box.setPalette(QPalette(QColor(45, 45, 48)));
    f.draw();
    const QImage image = f.box.image();
    // The best contrast between the fill at `fillAt` and any pixel of the area.
    const auto contrastIn = [&](const QRect &area, QPoint fillAt) {
        const QColor fill = image.pixelColor(fillAt);
        double best = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                best = std::max(best, contrastRatio(image.pixelColor(x, y), fill));
        return best;
    };

    for (int column = 0; column < 7; ++column) {
        const QRect header = f.box.headerGeometry(column).adjusted(2, 1, -2, -1);
        EXPECT_GE(contrastIn(header, header.topLeft()), 4.5) << "column " << column;
    }
    const QRect selected = f.box.cellGeometry(*f.box.selectedCell()).adjusted(2, 2, -2, -2);
    EXPECT_GE(contrastIn(selected, selected.bottomRight()), 4.5);
    // The selected cell stands apart from the plain days' background.
    const QRect plain = f.box.cellGeometry(grid::cellOfDay(f.shape().firstWeekday, 10));
    EXPECT_GE(contrastRatio(image.pixelColor(selected.bottomRight()),
                  image.pixelColor(plain.center() + QPoint(0, plain.height() / 4))),
        10.0);
}

TEST(DarkTheme, NoDayDrawsItsNumberInItsOwnFillColour)
{
    // September 2002 with every style: plain weekdays with and without a note, weekends,
    // "!!", "!!!", "!!!!" and the selected day.
    GridFixture f(QSize(700, 560), QDate(2002, 9, 22));
    f.box.setPalette(darkPalette());
    f.notes.setCell(9, 3, 2002, QStringLiteral("dentist"));
    f.notes.setCell(9, 4, 2002, QStringLiteral("Labor Day!!"));
    f.notes.setCell(9, 5, 2002, QStringLiteral("Our Anniversary!!!"));
    f.notes.setCell(9, 6, 2002, QStringLiteral("Bob's Birthday!!!!"));
    f.notes.setCell(9, 14, 2002, QStringLiteral("party"));
    f.notes.setCell(9, 22, 2002, QStringLiteral("today"));
    f.draw();

    for (int day = 1; day <= 30; ++day)
        EXPECT_GE(numberContrast(f, day), 128) << "day " << day;
}
