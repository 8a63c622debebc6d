// Month geometry: rows and first weekday of every month of the range, cells, hits and the
// cell styles of the colour marks.
#include "grid/monthgeometry.h"
#include "platform/dates.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace grid;

TEST(MonthFacts, EveryMonthOfTheRangeMatchesAWalkOverItsDays)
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
                if (days > 0 && weekday == 1)
                    ++weeks;
                ++days;
                weekday = weekday % 7 + 1;
            }
            const QString text
                = QLocale::c().monthName(month) + QStringLiteral(" 17, ") + QString::number(year);
            const auto f = monthFacts(text);
            ASSERT_TRUE(f) << text.toStdString();
            EXPECT_EQ(f->firstWeekday, firstWeekday) << text.toStdString();
            EXPECT_EQ(f->daysInMonth, days) << text.toStdString();
            EXPECT_EQ(f->rows, weeks) << text.toStdString();
            ++months;
        }
    }
    EXPECT_EQ(months, 612);
}

TEST(MonthFacts, NamedMonths)
{
    const struct
    {
        const char *date;
        int firstWeekday, days, rows;
    } cases[] = {
        {"February 3, 1998", 1, 28, 4},
        {"January 9, 1999", 6, 31, 6},
        {"September 30, 2001", 7, 30, 6},
        {"September 22, 2002", 1, 30, 5},
        {"February 29, 2000", 3, 29, 5},
    };
    for (const auto &c : cases) {
        const auto f = monthFacts(QString::fromLatin1(c.date));
        ASSERT_TRUE(f) << c.date;
        EXPECT_EQ(f->firstWeekday, c.firstWeekday) << c.date;
        EXPECT_EQ(f->daysInMonth, c.days) << c.date;
        EXPECT_EQ(f->rows, c.rows) << c.date;
    }
    const auto f = monthFacts(u"Sep 22, 2002");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->monthName, QStringLiteral("September"));
    EXPECT_EQ(f->yearText, QStringLiteral("2002"));
    EXPECT_EQ(f->month, 9);
    EXPECT_EQ(f->year, 2002);
    EXPECT_EQ(f->selectedDay, 22);
    EXPECT_FALSE(monthFacts(u"February 29, 1999"));
}

TEST(MonthCells, DaysCellsAndHits)
{
    // September 2002 starts on a Sunday, September 2001 on a Saturday.
    EXPECT_EQ(cellOfDay(1, 1), (Cell{0, 0}));
    EXPECT_EQ(cellOfDay(1, 22), (Cell{0, 3}));
    EXPECT_EQ(cellOfDay(1, 30), (Cell{1, 4}));
    EXPECT_EQ(cellOfDay(7, 1), (Cell{6, 0}));
    EXPECT_EQ(cellOfDay(7, 30), (Cell{0, 5}));

    const GridMetrics m = gridMetrics(2100, 1860, 192, 5);
    EXPECT_FLOAT_EQ(m.headerHeight, 240);
    EXPECT_FLOAT_EQ(m.columnWidth, 300);
    EXPECT_FLOAT_EQ(m.rowHeight, 324);
    const CellRect r = cellRect(m, {2, 3});
    EXPECT_FLOAT_EQ(r.left, 600);
    EXPECT_FLOAT_EQ(r.top, 240 + 3 * 324);
    EXPECT_FLOAT_EQ(r.width, 300);
    EXPECT_FLOAT_EQ(r.height, 324);

    EXPECT_EQ(hitCell(m, 650, 240 + 3 * 324 + 1), (Cell{2, 3}));
    EXPECT_EQ(hitCell(m, 599.9f, 240.5f), (Cell{1, 0}));
    EXPECT_EQ(hitCell(m, 0, 240 + 5 * 324 + 1), (Cell{0, 5})) << "below the month: no day";
    EXPECT_FALSE(hitCell(m, 650, 240)) << "the header's bottom edge is the header";
    EXPECT_FALSE(hitCell(m, 650, 10));
}

TEST(CellStyles, ColourMarksAndWeekends)
{
    const struct
    {
        int column;
        const char *note;
        int style;
    } cases[] = {
        {1, "", kStyleWeekday},
        {0, "", kStylePaleYellow},
        {6, "lunch", kStylePaleYellow},
        {3, "call!! now", kStylePaleYellow},
        {3, "!!! first\r\nthen !!", kStyleRed},
        {3, "a !! b !!!! c", kStyleGreen},
        {2, "!!!!!", kStyleGreen},
        {2, "one! two! three!", kStyleWeekday},
        {6, "!!!", kStyleRed},
        {0, "!", kStylePaleYellow},
        {4, "a!b!!c", kStylePaleYellow},
        {4, "!!! ! then!!!!", kStyleGreen},
        {5, "!!\r\n!", kStylePaleYellow},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellStyle(c.column, QString::fromLatin1(c.note)), c.style) << c.note;
}
