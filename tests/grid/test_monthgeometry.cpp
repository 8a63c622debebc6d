// Month geometry: rows and first weekday of every month of the range, cells, hits and the
// cell styles of the colour marks.
#include "grid/monthgeometry.h"
#include "platform/monthshape.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace grid;

// The expected shape comes from counting days, not from the function's own arithmetic. The weekday
// is carried from each month into the next, so the loops have to run in order and skip nothing.
// September 2002 starts on a Sunday and has Sundays on the 8th, 15th, 22nd and 29th, which makes 1
// + 4 = 5 rows.
TEST(MonthShape, EveryMonthOfTheRangeMatchesAWalkOverItsDays)
{
    // Walk every day from January 1, 1988, a Friday, keeping the weekday by counting.
    int weekday = 6; // Sunday = 1
    int months = 0;
    for (int year = 1988; year <= 2038; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Taken before the inner loop, which moves the weekday on to the first day of the next
            // month.
            const int firstWeekday = weekday;
            int days = 0;
            int weeks = 1;
            // QDate decides where the month ends, so leap days come from the calendar and not from
            // a table here.
            for (QDate d(year, month, 1); d.month() == month; d = d.addDays(1)) {
                // A Sunday opens a new row, except on the first day, whose row is already counted.
                // Without the test on days, September 2002 would come out at six rows.
                if (days > 0 && weekday == 1)
                    ++weeks;
                ++days;
                // Saturday, 7, wraps to 1: 7 % 7 + 1. Friday, 6, goes to 7.
                weekday = weekday % 7 + 1;
            }
            const platform::MonthShape f = platform::monthShape(year, month);
            EXPECT_EQ(f.firstWeekday, firstWeekday) << year << "-" << month;
            EXPECT_EQ(f.days, days) << year << "-" << month;
            EXPECT_EQ(f.rows, weeks) << year << "-" << month;
            ++months;
        }
    }
    // 51 years of 12 months; this catches a loop that ends early and so checks too little.
    EXPECT_EQ(months, 612);
}

// Rows follow from the blank cells before the first day plus the days, in sevens rounded up.
// February 1998 fills 0 + 28 cells, exactly four rows; January 1999 needs 5 + 31 = 36 and
// September 2001 needs 6 + 30 = 36, one cell into a sixth row.
TEST(MonthShape, NamedMonths)
{
    const struct
    {
        int year, month;
        int firstWeekday, days, rows;
    } cases[] = {
        {1998, 2, 1, 28, 4},
        {1999, 1, 6, 31, 6},
        {2001, 9, 7, 30, 6},
        {2002, 9, 1, 30, 5},
        {2000, 2, 3, 29, 5},
    };
    for (const auto &c : cases) {
        const platform::MonthShape f = platform::monthShape(c.year, c.month);
        EXPECT_EQ(f.firstWeekday, c.firstWeekday) << c.year << "-" << c.month;
        EXPECT_EQ(f.days, c.days) << c.year << "-" << c.month;
        EXPECT_EQ(f.rows, c.rows) << c.year << "-" << c.month;
    }
}

// Cells are column first, then row, both from 0, while weekdays and days count from 1. With a
// Saturday start, the 30th is cell 6 + 29 = 35, which is column 0 of row 5.
TEST(MonthCells, DaysCellsAndHits)
{
    // September 2002 starts on a Sunday, September 2001 on a Saturday.
    EXPECT_EQ(cellOfDay(1, 1), (Cell{0, 0}));
    EXPECT_EQ(cellOfDay(1, 22), (Cell{0, 3}));
    EXPECT_EQ(cellOfDay(1, 30), (Cell{1, 4}));
    EXPECT_EQ(cellOfDay(7, 1), (Cell{6, 0}));
    EXPECT_EQ(cellOfDay(7, 30), (Cell{0, 5}));

    // Seven columns share the width, 2100 / 7 = 300. The header takes 240 of the height and the
    // five rows share the other 1620, 324 each.
    const GridMetrics m = gridMetrics(2100, 1860, 192, 5);
    EXPECT_FLOAT_EQ(m.headerHeight, 240);
    EXPECT_FLOAT_EQ(m.columnWidth, 300);
    EXPECT_FLOAT_EQ(m.rowHeight, 324);
    const CellRect r = cellRect(m, {2, 3});
    EXPECT_FLOAT_EQ(r.left, 600);
    EXPECT_FLOAT_EQ(r.top, 240 + 3 * 324);
    EXPECT_FLOAT_EQ(r.width, 300);
    EXPECT_FLOAT_EQ(r.height, 324);

    // The hit test undoes cellRect: 650 lies between 600 and 900, in column 2, and y is one unit
    // past the top of row 3.
    EXPECT_EQ(cellAt(m, 650, 240 + 3 * 324 + 1), (Cell{2, 3}));
    // Just left of column 2's edge at 600 and just under the header, so column 1 of the first row.
    EXPECT_EQ(cellAt(m, 599.9f, 240.5f), (Cell{1, 0}));
    // The row is not held to the month's five, 0 to 4, so a returned cell need not hold a day and
    // has to be checked before it is used as one.
    EXPECT_EQ(cellAt(m, 0, 240 + 5 * 324 + 1), (Cell{0, 5})) << "below the month: no day";
    EXPECT_FALSE(cellAt(m, 650, 240)) << "the header's bottom edge is the header";
    EXPECT_FALSE(cellAt(m, 650, 10));
}

// The longest unbroken run of exclamation marks decides: four or more give green, three red, two
// pale yellow. Shorter runs leave the weekday to choose, pale yellow for a weekend and plain
// otherwise. Marks parted by text, a blank or a line break don't add up, and a run of three wins
// over the weekend: Saturday with "!!!" is red.
TEST(CellStyles, ColourMarksAndWeekends)
{
    const struct
    {
        Qt::DayOfWeek weekday;
        const char *note;
        CellStyle style;
    } cases[] = {
        {Qt::Monday, "", CellStyle::Plain},
        {Qt::Sunday, "", CellStyle::PaleYellow},
        {Qt::Saturday, "lunch", CellStyle::PaleYellow},
        {Qt::Wednesday, "call!! now", CellStyle::PaleYellow},
        {Qt::Wednesday, "!!! first\r\nthen !!", CellStyle::Red},
        {Qt::Wednesday, "a !! b !!!! c", CellStyle::Green},
        {Qt::Tuesday, "!!!!!", CellStyle::Green},
        {Qt::Tuesday, "one! two! three!", CellStyle::Plain},
        {Qt::Saturday, "!!!", CellStyle::Red},
        {Qt::Sunday, "!", CellStyle::PaleYellow},
        {Qt::Thursday, "a!b!!c", CellStyle::PaleYellow},
        {Qt::Thursday, "!!! ! then!!!!", CellStyle::Green},
        {Qt::Friday, "!!\r\n!", CellStyle::PaleYellow},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellStyleFor(c.weekday, QString::fromLatin1(c.note)), c.style) << c.note;
}

// The ratio doesn't depend on the order of the colours and runs from 1, for equal ones, to 21.
TEST(CellColours, ContrastRatioAsWcagDefinesIt)
{
    const struct
    {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(119, 119, 119), Qt::white, 4.48}, // #777, just short of 4.5:1
        {QColor(118, 118, 118), Qt::white, 4.54}, // #767676, the lightest grey that passes
        {QColor(255, 0, 0), Qt::black, 5.25},
        {QColor(0, 128, 0), Qt::white, 5.14},
        {QColor(45, 45, 48), QColor(45, 45, 48), 1.0},
    };
    // The expected ratios are rounded to two decimals, hence the tolerance; it is still fine
    // enough to keep 4.48 below the 4.5 limit.
    for (const auto &c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

namespace {

// Button gets the window's colour. Roles not set here keep the default palette's values, so a
// check that reads another role needs it added.
QPalette paletteOf(QColor window, QColor base, QColor text, QColor dark, QColor light)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Dark, dark);
    p.setColor(QPalette::Light, light);
    return p;
}

} // namespace

TEST(CellColours, DarkPalettesKeepTheContrastOfTheLightTheme)
{
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const struct
    {
        const char *name;
        QPalette palette;
        // Picks the rules the loop applies as well as the expected answer of isDarkPalette. The
        // last two rows mark the border: lightness 127 is dark, 128 is not.
        bool dark;
    } cases[] = {
        {"light", paletteOf(QColor(239, 239, 239), white, black, QColor(159, 159, 159), white),
            false},
        // Qt's own palette made from a dark window colour: Light lies close to Dark.
        {"generated", QPalette(QColor(45, 45, 48)), true},
        // A mid-grey header under light-grey text.
        {"mid-grey header",
            paletteOf(QColor(50, 50, 50), QColor(35, 35, 35), QColor(220, 220, 220),
                QColor(128, 128, 128), QColor(180, 180, 180)),
            true},
        {"black header",
            paletteOf(QColor(30, 30, 30), QColor(20, 20, 20), QColor(230, 230, 230),
                QColor(0, 0, 0), QColor(70, 70, 70)),
            true},
        // Just dark: its Window's lightness is 127.
        {"grey window",
            paletteOf(QColor(127, 127, 127), QColor(60, 60, 60), QColor(240, 240, 240),
                QColor(90, 90, 90), QColor(200, 200, 200)),
            true},
        {"light grey window",
            paletteOf(
                QColor(128, 128, 128), white, black, QColor(100, 100, 100), QColor(230, 230, 230)),
            false},
    };
    for (const auto &c : cases) {
        // Puts the palette's name on each failure in this pass, the inner loop's included.
        SCOPED_TRACE(c.name);
        const QPalette &p = c.palette;
        EXPECT_EQ(isDarkPalette(p), c.dark);

        const HeaderColours header = headerColours(p);
        EXPECT_EQ(header.fill, p.color(QPalette::Dark));
        EXPECT_EQ(header.separator, p.color(QPalette::Button));
        // On a dark palette only the contrast is required, since Light may lie too near Dark to be
        // read. A light palette has to keep Light exactly, even where that falls short of 4.5:
        // white on the first row's grey of 159 gives about 2.6.
        if (c.dark)
            EXPECT_GE(contrastRatio(header.text, header.fill), 4.5);
        else
            EXPECT_EQ(header.text, p.color(QPalette::Light)) << "the light theme as it was";

        // The selected day stands out from the plain days around it as black does from white,
        // and its number reads at 4.5:1 or better.
        const CellColours selected = cellColours(CellStyle::Selected, p);
        const CellColours plain = cellColours(CellStyle::Plain, p);
        // The dark limit is lower because a dark background leaves less room: against the grey
        // window's base of 60, even white reaches only about 11.
        EXPECT_GE(contrastRatio(selected.fill, plain.fill), c.dark ? 10.0 : 17.0);
        EXPECT_GE(contrastRatio(selected.text, selected.fill), 4.5);
        EXPECT_EQ(selected.outline, selected.fill);

        // The colour marks keep their colours, and their numbers stay readable.
        const struct
        {
            CellStyle style;
            QColor fill;
        } marks[] = {{CellStyle::PaleYellow, QColor(255, 255, 128)},
            {CellStyle::Red, QColor(255, 0, 0)}, {CellStyle::Green, QColor(0, 128, 0)}};
        // The fills are the same on every palette, so the number's colour has to suit the fill and
        // not the theme. Black on the red gives 5.25 but white only 4.0; on the green, white gives
        // 5.14 and black about 4.1.
        for (const auto &mark : marks) {
            const CellColours colours = cellColours(mark.style, p);
            EXPECT_EQ(colours.fill, mark.fill);
            EXPECT_GE(contrastRatio(colours.text, colours.fill), 4.5);
        }
    }
}
