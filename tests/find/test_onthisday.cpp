// On This Day: the other years' notes of the selected day, newest first.
#include "find/onthisday.h"

#include <gtest/gtest.h>

// The selected day's own year is left out: five years have a note, and choosing 2002 or 1988
// leaves four.
TEST(OnThisDay, OtherYearsWithANoteNewestFirst)
{
    notes::NoteTable table;
    for (const int year : {1988, 1995, 2002, 2010, 2038})
        table.setNote(QDate(year, 9, 22), QStringLiteral("Note of %1").arg(year));
    // A note of nothing but spaces and line breaks counts as no note, so 1999 is missing from the
    // list below.
    table.setNote(QDate(1999, 9, 22), QStringLiteral("  \r\n "));
    table.setNote(QDate(2002, 9, 21), QStringLiteral("the day before"));
    EXPECT_EQ(find::onThisDay(table, QDate(2002, 9, 22)),
        (std::vector<QDate>{
            QDate(2038, 9, 22), QDate(2010, 9, 22), QDate(1995, 9, 22), QDate(1988, 9, 22)}));
    EXPECT_EQ(find::onThisDay(table, QDate(1988, 9, 22)).size(), 4u);
    // September 21 has a note in 2002 alone, the selected year itself, so nothing remains.
    EXPECT_TRUE(find::onThisDay(table, QDate(2002, 9, 21)).empty());
}

TEST(OnThisDay, February29HasOnlyLeapYears)
{
    notes::NoteTable table;
    table.setNote(QDate(1996, 2, 29), QStringLiteral("leap"));
    // setCell takes month, day and year without a QDate, so it can fill a slot that is no real
    // day; the result must not contain it.
    table.setCell(2, 29, 1999, QStringLiteral("a slot February 1999 lacks"));
    table.setNote(QDate(2001, 2, 28), QStringLiteral("not the same day"));
    EXPECT_EQ(find::onThisDay(table, QDate(2000, 2, 29)), (std::vector<QDate>{QDate(1996, 2, 29)}));
}

TEST(OnThisDay, FirstLinesSkipBlankOnes)
{
    // Lines are trimmed, and the limit counts only those with text: "One " loses its space, the
    // blank line is skipped, "Two" is the second, and "Three" is dropped.
    EXPECT_EQ(find::firstLines(u"\r\nOne \r\n  \r\nTwo\r\nThree", 2), QStringLiteral("One / Two"));
    EXPECT_EQ(find::firstLines(u"Only", 3), QStringLiteral("Only"));
    EXPECT_EQ(find::firstLines(u"", 3), QString());
}
