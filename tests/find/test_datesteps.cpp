// Month and year steps, and the first and last day of the month.
#include "find/datesteps.h"

#include <gtest/gtest.h>

// A year step keeps month and day where the target year has them: February 29, 2000 becomes
// February 28 one year on, but stays the 29th four years on. A step that would leave 1988 to 2038
// returns the date unchanged and does not clamp it to the nearest end.
TEST(DateSteps, YearStepKeepsTheDayAndStopsAtTheRange)
{
    const struct
    {
        QDate from;
        int step;
        QDate to;
    } cases[] = {
        {QDate(2002, 9, 22), 1, QDate(2003, 9, 22)},
        {QDate(2002, 9, 22), -1, QDate(2001, 9, 22)},
        {QDate(2000, 2, 29), 1, QDate(2001, 2, 28)},
        {QDate(2000, 2, 29), -1, QDate(1999, 2, 28)},
        {QDate(2000, 2, 29), 4, QDate(2004, 2, 29)},
        {QDate(2038, 6, 1), 1, QDate(2038, 6, 1)},
        {QDate(1988, 6, 1), -1, QDate(1988, 6, 1)},
        {QDate(2037, 12, 31), 1, QDate(2038, 12, 31)},
        {QDate(1989, 1, 1), -1, QDate(1988, 1, 1)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(find::yearStep(c.from, c.step), c.to) << c.from.toString().toStdString();
}

// The one rule of the month buttons, PgUp and PgDown and Go > Previous and Next Month.
TEST(DateSteps, MonthStepGoesToTheFirstOrToTodayAndDoesNothingAtTheRangesEnds)
{
    // Today is handed to monthStep as an argument, so these rows do not depend on the clock.
    const QDate sep22(2002, 9, 22);
    // The target month decides the day. August 31, 2002 plus one month lands in September, which
    // holds today, so the result is the 22nd and not the 1st. The year counts too: with today on
    // October 9, 2003, a step into October 2002 gives October 1.
    const struct
    {
        QDate from;
        int step;
        QDate today;
        QDate to;
    } cases[] = {
        {QDate(2002, 1, 31), 1, sep22, QDate(2002, 2, 1)},
        {QDate(2002, 1, 15), -1, sep22, QDate(2001, 12, 1)},
        {QDate(2002, 12, 5), 1, sep22, QDate(2003, 1, 1)},
        {QDate(2003, 3, 31), -1, sep22, QDate(2003, 2, 1)},
        {QDate(2002, 8, 31), 1, sep22, sep22},
        {QDate(2002, 10, 5), -1, sep22, sep22},
        {QDate(2002, 9, 1), 0, sep22, sep22},
        {QDate(2002, 9, 22), 1, QDate(2003, 10, 9), QDate(2002, 10, 1)},
        // The last month: a step forward does nothing, wherever in it, whatever today is.
        {QDate(2038, 12, 15), 1, sep22, QDate(2038, 12, 15)},
        {QDate(2038, 12, 1), 1, sep22, QDate(2038, 12, 1)},
        {QDate(2038, 12, 31), 1, QDate(2038, 12, 20), QDate(2038, 12, 31)},
        {QDate(2038, 12, 31), -1, sep22, QDate(2038, 11, 1)},
        {QDate(2038, 11, 30), 1, sep22, QDate(2038, 12, 1)},
        {QDate(2038, 11, 30), 1, QDate(2038, 12, 20), QDate(2038, 12, 20)},
        // The first month, the same backwards.
        {QDate(1988, 1, 15), -1, sep22, QDate(1988, 1, 15)},
        {QDate(1988, 1, 1), -1, sep22, QDate(1988, 1, 1)},
        {QDate(1988, 1, 20), -1, QDate(1988, 1, 5), QDate(1988, 1, 20)},
        {QDate(1988, 2, 29), -1, sep22, QDate(1988, 1, 1)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(find::monthStep(c.from, c.step, c.today), c.to)
            << c.from.toString(Qt::ISODate).toStdString() << " " << c.step;
        // The expected answer comes from the same row: true just where a real step leaves the date
        // alone, as for December 15, 2038 forwards, and false for November 30, 2038, which can
        // still move.
        EXPECT_EQ(find::monthStepStays(c.from, c.step), c.from == c.to && c.step != 0)
            << c.from.toString(Qt::ISODate).toStdString() << " " << c.step;
    }
}

TEST(DateSteps, HomeAndEndInMonthsOf28To31Days)
{
    // One row for each month length: 28 days in 1999, 29 in the leap year 2000, then 30 and 31.
    // April 30 is its own last day and must stay.
    const struct
    {
        QDate day;
        QDate last;
    } cases[] = {
        {QDate(1999, 2, 14), QDate(1999, 2, 28)},
        {QDate(2000, 2, 1), QDate(2000, 2, 29)},
        {QDate(2002, 4, 30), QDate(2002, 4, 30)},
        {QDate(2038, 12, 25), QDate(2038, 12, 31)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(find::firstDayOfMonth(c.day), QDate(c.day.year(), c.day.month(), 1));
        EXPECT_EQ(find::lastDayOfMonth(c.day), c.last);
    }
}
