// Month geometry: rows and first weekday of every month of the range, cells, hits and the
// cell styles of the colour marks.
#include "grid/monthgeometry.h"
#include "platform/monthshape.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace grid;

// The expected values come from stepping through the calendar day by day, so they do not repeat
// the arithmetic of monthShape.
TEST(MonthShape, EveryMonthOfTheRangeMatchesAWalkOverItsDays)
{
    // Walk every day from January 1, 1988, a Friday, keeping the weekday by counting.
    int weekday = 6; // Sunday = 1
    int months = 0;
    for (int year = 1988; year <= 2038; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int firstWeekday = weekday;
            int days = 0;
            int weeks = 1;
            for (QDate d(year, month, 1); d.month() == month; d = d.addDays(1)) {
                // A Sunday opens a new row unless it is the first of the month, whose row is
                // already counted. February 1998 starts on a Sunday: the 8th, 15th and 22nd add
                // three rows to the first, giving 4.
                if (days > 0 && weekday == 1)
                    ++weeks;
                ++days;
                // Saturday wraps round: 7 % 7 + 1 = 1, while 6 % 7 + 1 = 7.
                weekday = weekday % 7 + 1;
            }
            const platform::MonthShape f = platform::monthShape(year, month);
            EXPECT_EQ(f.firstWeekday, firstWeekday) << year << "-" << month;
            EXPECT_EQ(f.days, days) << year << "-" << month;
            EXPECT_EQ(f.rows, weeks) << year << "-" << month;
            ++months;
        }
    }
    // 51 years of 12 months, which shows that the walk covered the whole range.
    EXPECT_EQ(months, 612);
}

TEST(MonthShape, NamedMonths)
{
    // The rows are the blank cells before the 1st plus the days, divided by 7 and rounded up.
    // January 1999 has 5 + 31 = 36 cells and needs 6 rows.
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

TEST(MonthCells, DaysCellsAndHits)
{
    // September 2002 starts on a Sunday, September 2001 on a Saturday.
    EXPECT_EQ(cellOfDay(1, 1), (Cell{0, 0}));
    EXPECT_EQ(cellOfDay(1, 22), (Cell{0, 3}));
    EXPECT_EQ(cellOfDay(1, 30), (Cell{1, 4}));
    EXPECT_EQ(cellOfDay(7, 1), (Cell{6, 0}));
    EXPECT_EQ(cellOfDay(7, 30), (Cell{0, 5}));

    // Seven columns share the width, 2100 / 7 = 300, and the five rows share what the header
    // leaves, (1860 - 240) / 5 = 324.
    const GridMetrics m = gridMetrics(2100, 1860, 192, 5);
    EXPECT_FLOAT_EQ(m.headerHeight, 240);
    EXPECT_FLOAT_EQ(m.columnWidth, 300);
    EXPECT_FLOAT_EQ(m.rowHeight, 324);
    const CellRect r = cellRect(m, {2, 3});
    EXPECT_FLOAT_EQ(r.left, 600);
    EXPECT_FLOAT_EQ(r.top, 240 + 3 * 324);
    EXPECT_FLOAT_EQ(r.width, 300);
    EXPECT_FLOAT_EQ(r.height, 324);

    EXPECT_EQ(cellAt(m, 650, 240 + 3 * 324 + 1), (Cell{2, 3}));
    EXPECT_EQ(cellAt(m, 599.9f, 240.5f), (Cell{1, 0}));
    EXPECT_EQ(cellAt(m, 0, 240 + 5 * 324 + 1), (Cell{0, 5})) << "below the month: no day";
    EXPECT_FALSE(cellAt(m, 650, 240)) << "the header's bottom edge is the header";
    EXPECT_FALSE(cellAt(m, 650, 10));
}

TEST(CellStyles, ColourMarksAndWeekends)
{
    // The longest unbroken run of exclamation marks decides: two give yellow, three red, four or
    // more green. A line break ends a run, and a mark goes before the weekend colour.
    const struct
    {
        int column;
        const char *note;
        CellStyle style;
    } cases[] = {
        {1, "", CellStyle::Plain},
        {0, "", CellStyle::PaleYellow},
        {6, "lunch", CellStyle::PaleYellow},
        {3, "call!! now", CellStyle::PaleYellow},
        {3, "!!! first\r\nthen !!", CellStyle::Red},
        {3, "a !! b !!!! c", CellStyle::Green},
        {2, "!!!!!", CellStyle::Green},
        {2, "one! two! three!", CellStyle::Plain},
        {6, "!!!", CellStyle::Red},
        {0, "!", CellStyle::PaleYellow},
        {4, "a!b!!c", CellStyle::PaleYellow},
        {4, "!!! ! then!!!!", CellStyle::Green},
        {5, "!!\r\n!", CellStyle::PaleYellow},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellStyleFor(c.column, QString::fromLatin1(c.note)), c.style) << c.note;
}
