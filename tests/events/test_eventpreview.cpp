// The preview of annual events against what adding and removing them writes.
#include "events/eventpreview.h"

#include <gtest/gtest.h>

using events::EventKind;
using notes::NoteTable;

namespace {

// Reads UTF-8, because some expected texts below hold curly quotes and an ellipsis, which take
// several bytes each.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The days whose notes differ between two tables, by year and then day slot, walked
// independently of the code under test.
std::vector<notes::CellIndex> changedCells(const NoteTable &before, const NoteTable &after)
{
    std::vector<notes::CellIndex> cells;
    // Year is the outer loop, then month, then day. The tests compare the result with the preview
    // element by element, so this order also fixes the order in which the preview must list its
    // days.
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= notes::kDaySlots; ++d)
                if (before.text(m, d, y) != after.text(m, d, y))
                    cells.push_back({m, d, y});
    return cells;
}

} // namespace

// The preview gets only the kind and the date, never a table, so its days are checked against a
// real addition to an empty table.
TEST(EventPreview, AddedDaysAreTheDaysThatAddingWrites)
{
    struct Case
    {
        EventKind kind;
        QDate selected;
        // 51 is one day in each year from 1988 to 2038.
        size_t days;
    };
    // September 2026 begins on a Tuesday and has 30 days.
    const Case cases[] = {
        {EventKind::NthWeekday, {2026, 9, 1}, 51}, // 1st Tuesday
        {EventKind::NthWeekday, {2026, 9, 8}, 51}, // 2nd
        {EventKind::NthWeekday, {2026, 9, 15}, 51}, // 3rd
        {EventKind::FourthWeekday, {2026, 9, 22}, 51}, // 4th
        {EventKind::FourthWeekday, {2026, 9, 28}, 51}, // 4th Monday, also the last
        {EventKind::NthLastWeekday, {2026, 9, 30}, 51}, // Last Wednesday
        {EventKind::NthLastWeekday, {2026, 9, 23}, 51}, // 2nd Last
        {EventKind::NthLastWeekday, {2026, 9, 16}, 51}, // 3rd Last
        {EventKind::SameDate, {2026, 1, 29}, 51},
        {EventKind::SameDate, {2026, 1, 30}, 51},
        {EventKind::SameDate, {2026, 1, 31}, 51},
        {EventKind::SameDate, {2026, 9, 30}, 51},
        {EventKind::SameDate, {2000, 2, 29}, 13}, // the leap years only
        {EventKind::NthLastWeekday, {2000, 2, 29}, 51}, // the last Tuesday of every February
        {EventKind::SameDate, {2026, 2, 28}, 51},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected.toString(Qt::ISODate).toStdString());
        const NoteTable empty;
        NoteTable added;
        events::addAnnualEvent(added, c.kind, c.selected, s("x"));
        // The changed slots are turned into dates to match the preview's type; a slot that no
        // calendar month has would give an invalid QDate here.
        std::vector<QDate> written;
        for (const notes::CellIndex &cell : changedCells(empty, added))
            written.emplace_back(cell.year, cell.month, cell.day);

        const std::vector<QDate> preview = events::addedEventDays(c.kind, c.selected);
        EXPECT_EQ(preview, written);
        // Comparing the two lists alone would pass if both were wrong in the same way, or both
        // empty, so the number is pinned as well.
        EXPECT_EQ(preview.size(), c.days);
    }
}

TEST(EventPreview, RemovalCountsTheDaysAndCopiesThatRemovingDeletes)
{
    struct Case
    {
        notes::CellIndex cell;
        const char *note;
        int copies; // 0: the day keeps its note
        const char *line;
        // Counted from the start of the shown line, not of the note. In "Lunch\r\nCall Bob
        // now\r\nTea" the event is at 12 in the note but at 5 in its line.
        qsizetype start;
    };
    // In "BoBobb" the first copy starts at 2; taking it out leaves "Bob", which is the second
    // copy, so the day counts two although only one can be seen at first.
    const Case cases[] = {
        {{5, 1, 1988}, "Bob", 1, "Bob", 0},
        {{5, 2, 1988}, "Lunch\r\nCall Bob now\r\nTea", 1, "Call Bob now", 5},
        {{5, 3, 1988}, "Bob Bob\r\nBob", 3, "Bob Bob", 0}, // repeated
        {{5, 4, 1988}, "BoBobb", 2, "BoBobb", 2}, // a removal joins a second copy
        {{5, 5, 1988}, "bob BOB", 0, "", 0}, // the case differs
        {{5, 31, 2001}, "Bobby", 1, "Bobby", 0},
        {{2, 30, 2001}, "Bob", 0, "", 0}, // another month
        {{5, 31, 2038}, "x\r\nBob", 1, "Bob", 0},
    };
    NoteTable table;
    for (const Case &c : cases)
        table.setCell(c.cell, s(c.note));
    // Removing works on a copy, so that the preview below still sees the notes as they were
    // before.
    NoteTable removed = table;
    events::removeAnnualEvent(removed, 5, s("Bob"));

    const events::RemovalPreview preview = events::previewRemoval(table, 5, s("Bob"));
    std::vector<notes::CellIndex> previewed;
    for (const events::RemovedFromDay &day : preview.days)
        previewed.push_back(day.cell);
    // This also covers the cases with no copies: a day that keeps its note is not among the
    // changed cells, so the preview may not list it either.
    EXPECT_EQ(previewed, changedCells(table, removed));
    // The copies of the cases above: 1 + 1 + 3 + 2 + 1 + 1.
    EXPECT_EQ(preview.copies, 9);
    for (const Case &c : cases) {
        if (c.copies == 0)
            continue;
        const auto day = std::find_if(preview.days.begin(), preview.days.end(),
            [&](const events::RemovedFromDay &d) { return d.cell == c.cell; });
        // An ASSERT, because the iterator is dereferenced in the lines that follow.
        ASSERT_NE(day, preview.days.end()) << c.note;
        EXPECT_EQ(day->copies, c.copies) << c.note;
        EXPECT_EQ(day->line, s(c.line)) << c.note;
        EXPECT_EQ(day->eventStart, c.start) << c.note;
        // The length of "Bob", also on days with several copies: just the first one is marked in
        // the line.
        EXPECT_EQ(day->eventLength, 3) << c.note;
    }
}

TEST(EventPreview, MultiLineEventIsShownOnItsFirstLine)
{
    NoteTable table;
    table.setCell(4, 1, 2001, s("Gym\r\nPay rent\r\nCall bank"));
    // The same two lines in the opposite order are no match, since the event is searched for as
    // one text with its line break.
    table.setCell(4, 2, 2001, s("Call bank\r\nPay rent"));
    const events::RemovalPreview preview
        = events::previewRemoval(table, 4, s("Pay rent\r\nCall bank"));
    ASSERT_EQ(preview.days.size(), 1u);
    EXPECT_EQ(preview.days[0].cell, (notes::CellIndex{4, 1, 2001}));
    EXPECT_EQ(preview.days[0].line, s("Pay rent"));
    EXPECT_EQ(preview.days[0].eventStart, 0);
    // The marked part ends with the shown line: 8 characters for "Pay rent", not the 19 of the
    // whole event.
    EXPECT_EQ(preview.days[0].eventLength, 8);
}

// A plain search finds an empty text at every position, so this case needs its own answer. The
// blank lines at both ends of the note must not count as copies.
TEST(EventPreview, EmptyTextRemovesNothing)
{
    NoteTable table;
    table.setCell(4, 1, 2001, s("\r\nGym\r\n"));
    const events::RemovalPreview preview = events::previewRemoval(table, 4, QString());
    EXPECT_EQ(preview.copies, 0);
    EXPECT_TRUE(preview.days.empty());
}

TEST(EventPreview, TextsCountInWordsAndShowTheEventInBold)
{
    NoteTable table;
    table.setCell(9, 22, 2002, s("Call <Bob> & Ann"));
    // Two copies on one day bring the total to 4 copies on 3 days. Only the first is shown in bold
    // in the list below.
    table.setCell(9, 23, 2002, s("<Bob><Bob>"));
    // September has no 31st, but the table has a slot for it. The day is counted and listed like
    // the others, only without a weekday.
    table.setCell(9, 31, 1999, s("<Bob>"));
    const QString event = s("<Bob>");
    const events::RemovalPreview removal = events::previewRemoval(table, 9, event);
    const events::PreviewText shown = events::removalPreviewText(removal, 9, event);
    EXPECT_EQ(shown.summary, s("Deletes 4 copies from 3 days:"));
    // The note's own angle brackets and ampersand are escaped, so they show as text, and only the
    // tags added by the preview act as markup. The oldest day comes first, not the one entered
    // first.
    EXPECT_EQ(shown.listHtml,
        s("Sep 31, 1999: <b>&lt;Bob&gt;</b><br>"
          "Sun, Sep 22, 2002: Call <b>&lt;Bob&gt;</b> &amp; Ann<br>"
          "Mon, Sep 23, 2002: <b>&lt;Bob&gt;</b>&lt;Bob&gt;"));
    EXPECT_EQ(events::removeButtonText(removal), s("Remove from 3 days"));

    const events::RemovalPreview none = events::previewRemoval(table, 9, s("Ann!"));
    EXPECT_EQ(events::removalPreviewText(none, 9, s("Ann!")).summary,
        s("No day in September holds “Ann!”"));
    EXPECT_EQ(events::removeButtonText(none), s("Remove"));
    // With no text entered there is nothing to report, so the summary is empty rather than saying
    // that no day holds it.
    EXPECT_TRUE(events::removalPreviewText(none, 9, QString()).summary.isEmpty());

    // One copy on one day checks the singular wording in both the summary and the button.
    const events::RemovalPreview one = events::previewRemoval(table, 9, s("Ann"));
    EXPECT_EQ(
        events::removalPreviewText(one, 9, s("Ann")).summary, s("Deletes 1 copy from 1 day:"));
    EXPECT_EQ(events::removeButtonText(one), s("Remove from 1 day"));

    const auto leapDays = events::addedEventDays(EventKind::SameDate, {2000, 2, 29});
    const events::PreviewText added = events::addPreviewText(leapDays);
    EXPECT_EQ(added.summary, s("Goes in front of the notes of 13 days:"));
    EXPECT_TRUE(added.listHtml.startsWith(s("Mon, Feb 29, 1988<br>Sat, Feb 29, 1992<br>")));
    // The breaks stand between the lines, so 13 days have 12 of them and none comes at the end.
    EXPECT_EQ(added.listHtml.count(s("<br>")), 12);
}

TEST(EventPreview, LongLinesShowThePartAroundTheEvent)
{
    NoteTable table;
    table.setCell(9, 22, 2002, QString(100, u'a') + s("Bob") + QString(100, u'c'));
    const events::RemovalPreview removal = events::previewRemoval(table, 9, s("Bob"));
    const QString html = events::removalPreviewText(removal, 9, s("Bob")).listHtml;
    // Of the 203 characters in the line, 30 before the event and 50 after it are kept, and an
    // ellipsis marks each end that was cut.
    EXPECT_EQ(html,
        s("Sun, Sep 22, 2002: …") + QString(30, u'a') + s("<b>Bob</b>") + QString(50, u'c')
            + s("…"));
}
