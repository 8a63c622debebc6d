// The note table's checked access.
#include "notes/notetable.h"

#include <gtest/gtest.h>

using notes::CellIndex;
using notes::NoteTable;

TEST(NoteTable, CornerCellsReadAndWrite)
{
    NoteTable t;
    EXPECT_TRUE(t.setCell(1, 1, 1988, QStringLiteral("first")));
    EXPECT_TRUE(t.setCell(12, 31, 2038, QStringLiteral("last")));
    // cell returns a pointer, null outside the table, so this dereference relies on the corner
    // being inside.
    EXPECT_EQ(*t.cell(1, 1, 1988), QStringLiteral("first"));
    EXPECT_EQ(*t.cell(12, 31, 2038), QStringLiteral("last"));
    // Neighbours in the storage order are untouched.
    EXPECT_TRUE(t.cell(1, 1, 1989)->isEmpty());
    EXPECT_TRUE(t.cell(12, 30, 2038)->isEmpty());
}

TEST(NoteTable, AccessOutsideTheTableFailsAndChangesNothing)
{
    NoteTable t;
    // Each index but the last is one step beyond a single limit: years 1988 to 2038, months 1 to
    // 12, days 1 to 31.
    const CellIndex outside[] = {{1, 1, 1987}, {1, 1, 2039}, {0, 1, 2000}, {13, 1, 2000},
        {1, 0, 2000}, {1, 32, 2000}, {0, 0, 0}};
    for (const CellIndex &c : outside) {
        EXPECT_FALSE(t.setCell(c, QStringLiteral("x"))) << c.month << "/" << c.day << "/" << c.year;
        EXPECT_EQ(t.cell(c), nullptr);
        EXPECT_TRUE(t.text(c.month, c.day, c.year).isEmpty());
    }
    // Visits all 12 * 31 * 51 = 18972 cells, since a refused index might still have been written
    // into some other day.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                ASSERT_TRUE(t.cell(m, d, y)->isEmpty());
}

TEST(NoteTable, DaysTheMonthLacksHoldText)
{
    NoteTable t;
    // The day is checked against 31 whatever the month, so 30 February is an ordinary cell.
    EXPECT_TRUE(t.setCell(2, 30, 1999, QStringLiteral("no such day")));
    EXPECT_EQ(t.text(2, 30, 1999), QStringLiteral("no such day"));
}
