// Placement of annual events in every year and their removal from a month of every year.
#include "events/annualevent.h"
#include "events/weekdayordinal.h"

#include <gtest/gtest.h>

using events::EventKind;
using notes::NoteTable;

namespace {

// Checks on which day an annual event lands in a given year, how its text joins a note already
// there, and how a removal takes it out of one month across the years. Placement is compared with
// a plain day-by-day count and with picked dates. The add and remove tests each fill a NoteTable
// of their own, run the change and read the cells back, so none depends on another. The last test
// holds withEventRemoved against a small model that strips the event with a line break first and
// the bare text last.
const QString kCrLf = QStringLiteral("\r\n");

// Independent of the code under test: walks the month's days and counts the weekday,
// from the 1st (nth = 1, 2, 3) or from the last day (nth = -1, -2, -3).
int oracleDay(int year, int month, int weekday, int nth)
{
    const int length = QDate(year, month, 1).daysInMonth();
    int seen = 0;
    for (int i = 0; i < length; ++i) {
        // A positive nth reads the days upwards from 1, a negative one downwards from the last.
        // For the last Monday of May 1998 the walk goes 31, 30 and on, and stops at the 25th.
        const int day = nth > 0 ? 1 + i : length - i;
        if (QDate(year, month, day).dayOfWeek() == weekday && ++seen == std::abs(nth))
            return day;
    }
    // Zero means no such day, which cannot happen for the ordinals used here: even a 28-day month
    // has four of each weekday.
    return 0;
}

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(AnnualEventPlacement, EveryOrdinalOfEveryMonthAgreesWithTheOracle)
{
    // Every day 1 to 28 of every month of every year covers every weekday with every ordinal
    // that the menu offers, in months of every length.
    for (int selectedYear = notes::kFirstYear; selectedYear <= notes::kLastYear; ++selectedYear) {
        for (int month = 1; month <= 12; ++month) {
            const QDate start(selectedYear, month, 1);
            for (int day = 1; day <= start.daysInMonth(); ++day) {
                const QDate selected(selectedYear, month, day);
                const int weekday = selected.dayOfWeek();
                const int fromStart = events::ordinalFromStart(selected);
                const int fromEnd = events::ordinalFromEnd(selected);
                // Target years sampled every seventh year from a shifting start, so every
                // target year is met across the selected years.
                for (int year = notes::kFirstYear + selectedYear % 7; year <= notes::kLastYear;
                     year += 7) {
                    if (fromStart <= 3) {
                        ASSERT_EQ(events::eventDayInYear(EventKind::NthWeekday, selected, year),
                            oracleDay(year, month, weekday, fromStart))
                            << selected.toString(Qt::ISODate).toStdString() << " in " << year;
                    }
                    if (fromStart == 4) {
                        ASSERT_EQ(events::eventDayInYear(EventKind::FourthWeekday, selected, year),
                            oracleDay(year, month, weekday, 4))
                            << selected.toString(Qt::ISODate).toStdString() << " in " << year;
                    }
                    if (fromEnd > 0) {
                        ASSERT_EQ(events::eventDayInYear(EventKind::NthLastWeekday, selected, year),
                            oracleDay(year, month, weekday, -fromEnd))
                            << selected.toString(Qt::ISODate).toStdString() << " in " << year;
                    }
                }
            }
        }
    }
}

TEST(AnnualEventPlacement, ExampleDates)
{
    struct Case
    {
        EventKind kind;
        QDate selected;
        std::vector<QDate> lands;
    };
    const Case cases[] = {
        {EventKind::NthWeekday, {1998, 10, 12},
            {{1988, 10, 10}, {1998, 10, 12}, {1999, 10, 11}, {2000, 10, 9}, {2038, 10, 11}}},
        {EventKind::NthLastWeekday, {1998, 5, 25},
            {{1988, 5, 30}, {1998, 5, 25}, {1999, 5, 31}, {2000, 5, 29}, {2038, 5, 31}}},
        {EventKind::NthLastWeekday, {1999, 2, 22},
            {{1988, 2, 29}, {2016, 2, 29}, {2000, 2, 28}, {1992, 2, 24}}},
        {EventKind::NthLastWeekday, {2000, 2, 22},
            {{1988, 2, 16}, {1999, 2, 16}, {2001, 2, 20}, {2004, 2, 17}}},
        {EventKind::SameDate, {2002, 9, 22}, {{1988, 9, 22}, {2038, 9, 22}}},
        // The US Thanksgiving, chosen on November 22, 2012, lands on the 4th Thursday of every
        // year, also where that is the last one; the 2nd Last Thursday of the same day misses it
        // in those years.
        {EventKind::FourthWeekday, {2012, 11, 22},
            {{1988, 11, 24}, {1995, 11, 23}, {2002, 11, 28}, {2012, 11, 22}, {2019, 11, 28},
                {2024, 11, 28}, {2026, 11, 26}, {2038, 11, 25}}},
        {EventKind::NthLastWeekday, {2012, 11, 22}, {{2019, 11, 21}, {2024, 11, 21}}},
        // Chosen on a 4th Thursday that is the last one: still the 4th, not the 5th.
        {EventKind::FourthWeekday, {2026, 11, 26}, {{1995, 11, 23}, {2012, 11, 22}}},
    };
    for (const Case &c : cases) {
        for (const QDate &d : c.lands)
            EXPECT_EQ(events::eventDayInYear(c.kind, c.selected, d.year()), d.day())
                << c.selected.toString(Qt::ISODate).toStdString() << " in " << d.year();
    }
}

TEST(AnnualEventAdd, GoesInFrontOfEveryYearsNote)
{
    NoteTable t;
    t.setCell(9, 22, 2002, s("Lunch"));
    t.setCell(9, 23, 2002, s("next day"));
    events::addAnnualEvent(t, EventKind::SameDate, {2002, 9, 22}, s("Mom's birthday"));
    // 2002 is the one year with an earlier note, so there a line break follows the event; in the
    // empty cells it stands alone without one.
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
        EXPECT_EQ(
            *t.cell(9, 22, y), y == 2002 ? s("Mom's birthday\r\nLunch") : s("Mom's birthday"));
    EXPECT_EQ(*t.cell(9, 23, 2002), s("next day"));
    EXPECT_TRUE(t.cell(9, 21, 2002)->isEmpty());
    EXPECT_TRUE(t.cell(8, 22, 2002)->isEmpty());

    // A multi-line event keeps its lines, ahead of the earlier event.
    events::addAnnualEvent(t, EventKind::SameDate, {1990, 9, 22}, s("Call\r\nCard"));
    EXPECT_EQ(*t.cell(9, 22, 2002), s("Call\r\nCard\r\nMom's birthday\r\nLunch"));
}

TEST(AnnualEventAdd, FebruaryTwentyNinthOnlyInLeapYears)
{
    NoteTable t;
    events::addAnnualEvent(t, EventKind::SameDate, {2000, 2, 29}, s("Leap"));
    int filled = 0;
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y) {
        EXPECT_EQ(t.cell(2, 29, y)->isEmpty(), !QDate::isLeapYear(y)) << y;
        filled += !t.cell(2, 29, y)->isEmpty();
    }
    // The leap years run from 1988 to 2036, four years apart: 48 / 4 + 1 = 13.
    EXPECT_EQ(filled, 13);
    // In a year without Feb 29 the event must not slip to the next day.
    EXPECT_TRUE(t.cell(3, 1, 1999)->isEmpty());
}

TEST(AnnualEventAdd, EmptyEventPutsAnEmptyLineInFrontOfNotesOnly)
{
    NoteTable t;
    t.setCell(10, 12, 1998, s("Meeting"));
    events::addAnnualEvent(t, EventKind::NthWeekday, {1998, 10, 12}, QString());
    EXPECT_EQ(*t.cell(10, 12, 1998), s("\r\nMeeting"));
    // Oct 10, 1988 is the second Monday, where the event lands too, but an empty note gets no line
    // break.
    EXPECT_TRUE(t.cell(10, 10, 1988)->isEmpty());
}

TEST(AnnualEventRemove, TheBobTable)
{
    struct Case
    {
        const char *before, *after;
    };
    // Matching minds the letter case but not word limits, hence "by" from "Bobby". The line break
    // after the event goes with it, which joins "Call " and "Lunch"; at the end of a note the
    // break before it goes instead. In "BoBobb" deleting the inner Bob leaves another Bob, which
    // goes as well.
    const Case cases[] = {
        {"Bob\r\nLunch", "Lunch"},
        {"Lunch\r\nBob", "Lunch"},
        {"Bob", ""},
        {"bob", "bob"},
        {"Bobby", "by"},
        {"Call Bob\r\nLunch", "Call Lunch"},
        {"Lunch\r\nBob\r\nTea", "Lunch\r\nTea"},
        {"BoBobb", ""},
    };
    NoteTable t;
    int day = 1;
    for (const Case &c : cases)
        t.setCell(5, day++, 2010, s(c.before));
    t.setCell(5, 31, 1988, s("Bob")); // a slot whether or not the month has the day
    t.setCell(6, 1, 2010, s("Bob")); // another month stays
    events::removeAnnualEvent(t, 5, s("Bob"));
    day = 1;
    for (const Case &c : cases)
        EXPECT_EQ(*t.cell(5, day++, 2010), s(c.after)) << c.before;
    EXPECT_TRUE(t.cell(5, 31, 1988)->isEmpty());
    EXPECT_EQ(*t.cell(6, 1, 2010), s("Bob"));
}

TEST(AnnualEventRemove, AddedTwiceRemovedOnceWhereverItLanded)
{
    NoteTable t;
    t.setCell(9, 27, 2000, s("Party"));
    const QDate selected(1998, 9, 23); // 2nd Last Wednesday in September
    events::addAnnualEvent(t, EventKind::NthLastWeekday, selected, s("Choir"));
    events::addAnnualEvent(t, EventKind::NthLastWeekday, selected, s("Choir"));
    EXPECT_EQ(*t.cell(9, 20, 2000), s("Choir\r\nChoir"));
    EXPECT_EQ(*t.cell(9, 27, 2000), s("Party")); // the last Wednesday is not the 2nd last
    // One removal clears both copies: the first goes with its line break, the second, then alone,
    // as bare text.
    events::removeAnnualEvent(t, 9, s("Choir"));
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
        for (int d = 1; d <= 31; ++d)
            ASSERT_EQ(*t.cell(9, d, y), d == 27 && y == 2000 ? s("Party") : QString()) << d << y;
}

TEST(AnnualEventRemove, MultiLineEventOnlyWhereItsLinesStandTogether)
{
    NoteTable t;
    t.setCell(4, 1, 2001, s("Pay rent\r\nCall bank\r\nGym"));
    t.setCell(4, 2, 2001, s("Call bank\r\nPay rent"));
    t.setCell(4, 3, 2001, s("Pay rent\r\nGym\r\nCall bank"));
    events::removeAnnualEvent(t, 4, s("Pay rent\r\nCall bank"));
    EXPECT_EQ(*t.cell(4, 1, 2001), s("Gym"));
    EXPECT_EQ(*t.cell(4, 2, 2001), s("Call bank\r\nPay rent"));
    EXPECT_EQ(*t.cell(4, 3, 2001), s("Pay rent\r\nGym\r\nCall bank"));
}

TEST(AnnualEventRemove, EmptyEventChangesNothing)
{
    NoteTable t;
    // The breaks at both ends would reveal a removal that joined the empty event with a line break
    // and so searched for bare breaks.
    t.setCell(4, 1, 2001, s("\r\nGym\r\n"));
    events::removeAnnualEvent(t, 4, QString());
    EXPECT_EQ(*t.cell(4, 1, 2001), s("\r\nGym\r\n"));
}

TEST(AnnualEventRemove, EveryNoteOfTwoLettersAsIfSearchedFromTheStartAfterEachDeletion)
{
    // The oracle deletes a copy as soon as it is complete, reading the note once: the same as
    // searching from the start after each deletion, the removal's rule.
    const auto deleted = [](const QString &text, const QString &search) {
        QString out;
        for (const QChar c : text) {
            out += c;
            // Testing after each character also finds a copy that a deletion has joined. With "ab"
            // in "aabb", the third letter completes a copy and leaves "a"; the fourth completes
            // another and leaves nothing.
            if (out.endsWith(search))
                out.chop(search.size());
        }
        return out;
    };
    // The array's name does not hide the namespace below, because a lookup before :: skips
    // variables.
    const QString events[] = {s("a"), s("ab"), s("aba"), s("aab"), s("abab"), s("abb")};
    for (const QString &event : events) {
        for (int length = 0; length <= 10; ++length) {
            for (int bits = 0; bits < (1 << length); ++bits) {
                QString note;
                for (int i = 0; i < length; ++i)
                    note += bits & (1 << i) ? u'b' : u'a';
                // The innermost call runs first: event plus break, then break plus event, then the
                // bare event. These notes hold no line breaks, so here the last pass alone can
                // shorten them.
                const QString expected
                    = deleted(deleted(deleted(note, event + kCrLf), kCrLf + event), event);
                const events::EventRemoval removal = events::withEventRemoved(note, event);
                ASSERT_EQ(removal.note, expected)
                    << note.toStdString() << " - " << event.toStdString();
                // No line break goes with a copy here, so the characters lost divided by the
                // event's length give the copies: 4 / 2 = 2 for "ab" in "aabb".
                ASSERT_EQ(removal.copies, (note.size() - expected.size()) / event.size())
                    << note.toStdString() << " - " << event.toStdString();
            }
        }
    }
}
