// The counts of the days' notes: words of the paragraphs, the repeated-text rule, and the
// cache following the notes as they change.
#include "statistics/diarycounts.h"

#include <gtest/gtest.h>

using statistics::DayCount;
using statistics::DiaryCounts;

namespace {

void writeOnYears(notes::NoteTable &table, int month, int day, std::initializer_list<int> years,
    const QString &note)
{
    for (const int year : years)
        table.setNote(QDate(year, month, day), note);
}

} // namespace

TEST(DiaryCounts, WordsOfParagraphs)
{
    notes::NoteTable table;
    table.setNote(
        QDate(2002, 9, 22), QStringLiteral("Choir at eight\r\n\r\n  \r\nBring the music"));
    table.setNote(QDate(2002, 9, 23), QStringLiteral(" \r\n "));
    table.setNote(QDate(2002, 9, 24), QStringLiteral("!!!"));
    DiaryCounts counts;
    EXPECT_EQ(counts.dayCount(table, QDate(2002, 9, 22), false), (DayCount{6, true}));
    EXPECT_EQ(counts.dayCount(table, QDate(2002, 9, 23), false), (DayCount{0, false}));
    // A mark alone is no word, but the day was written.
    EXPECT_EQ(counts.dayCount(table, QDate(2002, 9, 24), false), (DayCount{0, true}));
    EXPECT_EQ(counts.dayCount(table, QDate(1987, 12, 31), true), DayCount{});
    EXPECT_EQ(counts.dayCounts(table, QDate(2002, 9, 21), QDate(2002, 9, 24), true),
        (std::vector<DayCount>{{}, {6, true}, {}, {0, true}}));
}

TEST(DiaryCounts, TextOnTheSameDayInFiveYearsIsRepeated)
{
    notes::NoteTable table;
    const QString birthday = QStringLiteral("Anna's birthday");
    // Four years with this one: not yet repeated.
    writeOnYears(table, 3, 14, {1990, 1995, 2000}, birthday);
    table.setNote(QDate(2010, 3, 14), QStringLiteral("  Anna's birthday \r\nCake in the garden"));
    // The same words on another day of the year are not the same day.
    table.setNote(QDate(2011, 3, 15), birthday);
    // Twice in one year counts one year.
    table.setNote(QDate(2012, 7, 1), QStringLiteral("Holiday\r\nHoliday"));
    writeOnYears(table, 7, 1, {2013, 2014, 2015}, QStringLiteral("Holiday"));

    DiaryCounts counts;
    EXPECT_EQ(counts.dayCount(table, QDate(2010, 3, 14), false), (DayCount{6, true}));
    EXPECT_EQ(counts.dayCount(table, QDate(2011, 3, 15), false), (DayCount{2, true}));
    EXPECT_EQ(counts.dayCount(table, QDate(2012, 7, 1), false), (DayCount{2, true}));

    table.setNote(QDate(2020, 3, 14), birthday);
    EXPECT_EQ(counts.dayCount(table, QDate(2010, 3, 14), false), (DayCount{4, true}))
        << "a fifth year (its line trimmed) makes the paragraph repeated; the garden stays";
    EXPECT_EQ(counts.dayCount(table, QDate(1990, 3, 14), false), (DayCount{0, false}));
    EXPECT_EQ(counts.dayCount(table, QDate(1990, 3, 14), true), (DayCount{2, true}));
    EXPECT_EQ(counts.dayCount(table, QDate(2010, 3, 14), true), (DayCount{6, true}));

    // Taken out of one year again, it falls back under five.
    table.setNote(QDate(2000, 3, 14), QStringLiteral("Anna's birthday!"));
    EXPECT_EQ(counts.dayCount(table, QDate(1990, 3, 14), false), (DayCount{2, true}));
}

TEST(DiaryCounts, LeapDayRepeatsOnlyInLeapYears)
{
    notes::NoteTable table;
    writeOnYears(table, 2, 29, {1988, 1992, 1996, 2000}, QStringLiteral("Leap day"));
    // A slot that February 2001 lacks is no fifth year.
    table.setCell(2, 29, 2001, QStringLiteral("Leap day"));
    DiaryCounts counts;
    EXPECT_EQ(counts.dayCount(table, QDate(2000, 2, 29), false), (DayCount{2, true}));
    table.setNote(QDate(2004, 2, 29), QStringLiteral("Leap day"));
    EXPECT_EQ(counts.dayCount(table, QDate(2000, 2, 29), false), DayCount{});
}

TEST(DiaryCounts, FollowsChangedNotesAfterPreparing)
{
    notes::NoteTable table;
    table.setNote(QDate(2002, 9, 22), QStringLiteral("one two"));
    DiaryCounts counts;
    counts.prepareMonth(table, 2002, 9);
    EXPECT_EQ(counts.dayCount(table, QDate(2002, 9, 22), true).words, 2);
    table.setNote(QDate(2002, 9, 22), QStringLiteral("one two three"));
    EXPECT_EQ(counts.dayCount(table, QDate(2002, 9, 22), true).words, 3);
    table.setNote(QDate(2002, 9, 22), QString());
    EXPECT_EQ(counts.dayCount(table, QDate(2002, 9, 22), true), DayCount{});
}
