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
    // Cell outlines and the header's background in the button shadow, its names in the 3-D
    // highlight.
    const CellRect tuesday = f.rectOfDay(10);
    EXPECT_EQ(f.pixelAtTwips({tuesday.left, tuesday.top + tuesday.height / 2}),
        rgb(dark.color(QPalette::Dark)));
    EXPECT_EQ(f.box.image().pixelColor(2, 1), rgb(dark.color(QPalette::Dark)));
    const int headerRows = int(f.metrics().headerHeight / platform::twipsPerPixelY());
    int highlight = 0;
    for (int y = 0; y < headerRows; ++y)
        for (int x = 0; x < f.box.image().width(); ++x)
            highlight += f.box.image().pixelColor(x, y) == rgb(dark.color(QPalette::Light));
    EXPECT_GT(highlight, 0);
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
