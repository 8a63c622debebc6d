// The ranges of an export around the selected day.
#include "exchange/exportrange.h"

#include <gtest/gtest.h>

using exchange::RangeKind;

TEST(ExportRange, EachKindAroundTheSelectedDay)
{
    // The title is what rangeTitle() gives for the same kind and day, so range and title are
    // checked to agree with each other.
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
        // The selected day is moved to the nearest end of 1988-2038 before the range is formed:
        // May 1, 2050 gives the whole of 2038. A null date counts as too early and gives January
        // 1988.
        const exchange::DayRange r = exchange::dayRange(c.kind, c.selected);
        EXPECT_EQ(r.first, c.first) << c.title;
        EXPECT_EQ(r.last, c.last) << c.title;
        EXPECT_EQ(exchange::rangeTitle(c.kind, c.selected), QString::fromUtf8(c.title));
    }
}

TEST(ExportRange, AllDaysAlsoHoldTheKeptDaysBeforeAndAfterTheTablesYears)
{
    notes::NoteTable table;
    // Records are a date text with its lines, here out of order. Two share January 1, 1985; one
    // has an unknown month, one a day that does not exist, and one has no lines and so no note.
    table.setKeptRecords({{QStringLiteral("Jan 1, 2040"), {QStringLiteral("after")}},
        {QStringLiteral("Jan 1, 1985"), {QStringLiteral("before"), QStringLiteral("two lines")}},
        {QStringLiteral("Foo 3, 2002"), {QStringLiteral("no day to put it on")}},
        {QStringLiteral("Feb 30, 1985"), {QStringLiteral("no such day")}},
        {QStringLiteral("Dec 31, 1980"), {}},
        {QStringLiteral("Jan 1, 1985"), {QStringLiteral("again")}}});
    const auto all = exchange::dayRange(RangeKind::AllDays, QDate(2002, 9, 22));
    const QList<exchange::DayNote> before = exchange::keptDaysBefore(table, all);
    // Fatal, because the entry is indexed right after. Of the five records dated before 1988 or
    // unreadable as dates, just one day remains.
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before[0].day, QDate(1985, 1, 1));
    // The lines of a record are joined with CR LF, and the second record for the same day is added
    // below the first instead of replacing it.
    EXPECT_EQ(before[0].note, QStringLiteral("before\r\ntwo lines\r\nagain"));
    const QList<exchange::DayNote> after = exchange::keptDaysAfter(table, all);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].day, QDate(2040, 1, 1));
    EXPECT_EQ(after[0].note, QStringLiteral("after"));
    // A year of the table or a month holds none of them.
    for (const RangeKind kind : {RangeKind::Year, RangeKind::Month}) {
        // January 1, 1988 is the edge of the table, yet neither its year nor its month reaches
        // back to the kept days.
        const auto range = exchange::dayRange(kind, QDate(1988, 1, 1));
        EXPECT_TRUE(exchange::keptDaysBefore(table, range).isEmpty());
        EXPECT_TRUE(exchange::keptDaysAfter(table, range).isEmpty());
    }
}
