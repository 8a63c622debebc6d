// The ranges of an export around the selected day.
#include "exchange/exportrange.h"

#include <gtest/gtest.h>

using exchange::RangeKind;

// Checks dayRange and rangeTitle together, one table row at a time, since both take the same kind
// and selected day. A null day counts as the first year: Month gives January 1 to 31, 1988.
TEST(ExportRange, EachKindAroundTheSelectedDay)
{
    struct Case
    {
        RangeKind kind;
        QDate selected;
        QDate first, last;
        const char *title;
    } cases[] = {
        {RangeKind::AllDays, QDate(2002, 9, 22), QDate(1988, 1, 1), QDate(2038, 12, 31),
            "1988-2038"},
        {RangeKind::Year, QDate(2002, 9, 22), QDate(2002, 1, 1), QDate(2002, 12, 31), "2002"},
        {RangeKind::Month, QDate(2004, 2, 10), QDate(2004, 2, 1), QDate(2004, 2, 29),
            "February 2004"},
        {RangeKind::Month, QDate(2003, 2, 10), QDate(2003, 2, 1), QDate(2003, 2, 28),
            "February 2003"},
        // A day outside the table's years is brought into them.
        {RangeKind::Year, QDate(2050, 5, 1), QDate(2038, 1, 1), QDate(2038, 12, 31), "2038"},
        {RangeKind::Month, QDate(), QDate(1988, 1, 1), QDate(1988, 1, 31), "January 1988"},
    };
    for (const Case &c : cases) {
        // The end of a month comes from the calendar: February 10, 2004 must give the 29th, and
        // the same day in 2003 the 28th.
        const exchange::DayRange r = exchange::dayRange(c.kind, c.selected);
        EXPECT_EQ(r.first, c.first) << c.title;
        EXPECT_EQ(r.last, c.last) << c.title;
        EXPECT_EQ(exchange::rangeTitle(c.kind, c.selected), QString::fromUtf8(c.title));
    }
}
