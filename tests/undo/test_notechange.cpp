// Undo and redo of annual events added to and removed from the calendar's notes, and of a
// change of the notes and the To Do list together (an import).
#include "events/annualevent.h"
#include "undo/notechangecommand.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

using notes::CellIndex;
using notes::NoteTable;

namespace {

// Checks that a recorded change can be pushed, undone and redone without touching anything but its
// own cells. recordChange compares the notes before and after a change and returns a command, or
// null if nothing differs; the stack then owns and runs it. Most tests keep a copy of the table
// from before and hold the calendar's live table against it cell by cell. Cells edited between
// push and undo or redo must keep their typing and be counted as skipped. The last tests cover the
// stack's limit and the names shown for commands.
const QString kCrLf = QStringLiteral("\r\n");

// Every cell in which two tables differ, walked independently of the code under test.
std::vector<CellIndex> differingCells(const NoteTable &a, const NoteTable &b)
{
    std::vector<CellIndex> cells;
    // Goes through all day slots of a month, including those with no date such as September 31, so
    // a stray write there shows too. The fixed order of month, day and year lets two results be
    // compared directly.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= notes::kDaySlots; ++d)
            for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
                if (a.text(m, d, y) != b.text(m, d, y))
                    cells.push_back({m, d, y});
    return cells;
}

// A table with notes in and around September: on days an event lands on, on days it does
// not, in the slot of a day September lacks, and in the months on either side.
NoteTable septemberNotes()
{
    NoteTable t;
    // A note without the event's text: removing "Birthday" has to leave it alone.
    t.setNote(QDate(1988, 9, 22), QStringLiteral("Dentist"));
    t.setNote(QDate(2002, 9, 22), QStringLiteral("Birthday\r\nCake"));
    t.setNote(QDate(2002, 9, 21), QStringLiteral("Birthday"));
    // The event's text twice in one line and once more in the next, for the removal of repeated
    // occurrences.
    t.setNote(QDate(2038, 9, 30), QStringLiteral("Birthday Birthday\r\nBirthday"));
    // Written by slot numbers, because a QDate for September 31 would be invalid.
    t.setCell(9, 31, 1999, QStringLiteral("Birthday in a slot September lacks"));
    t.setNote(QDate(2002, 8, 31), QStringLiteral("Birthday"));
    t.setNote(QDate(2002, 10, 1), QStringLiteral("Birthday"));
    return t;
}

// A calendar holding `notes`, as read from a file.
std::unique_ptr<calendar::Calendar> calendarOf(NoteTable notes, const QString &toDo = {})
{
    auto c = std::make_unique<calendar::Calendar>();
    // The false leaves the calendar unmodified, as after opening a file.
    c->reload(std::move(notes), toDo, false);
    return c;
}

// Runs the change on the calendar through a stack, as the window does.
undo::NoteChangeCommand *push(QUndoStack &stack, calendar::Calendar &calendar, const QString &text,
    const std::function<void(NoteTable &)> &change)
{
    auto command = undo::recordChange(calendar, text, change);
    // Kept before the release, because the tests go on asking the command about its days. The
    // stack owns it from the push on, so the pointer holds only as long as the stack keeps the
    // command.
    undo::NoteChangeCommand *pushed = command.get();
    // A change that alters nothing gives no command; then nothing is pushed and the caller gets
    // null.
    if (command)
        stack.push(command.release());
    return pushed;
}

} // namespace

TEST(NoteChangeCommand, AddAndRemoveRestoreExactlyTheChangedDaysAndRedoAsFirstApplied)
{
    struct Case
    {
        const char *name;
        std::function<void(NoteTable &)> change;
        // Cells whose text differs afterwards, not occurrences of the event: a note holding it
        // three times counts once.
        size_t changedDays;
    };
    const QString event = QStringLiteral("Birthday");
    // An event on an ordinary date changes one day in each year of the table. February 29 exists
    // in 13 of them, the leap years from 1988 to 2036. The removal changes four cells: September
    // 21 and 22 of 2002, September 30 of 2038 and the slot of September 31, 1999. The notes of
    // August 31 and October 1 hold the same text but lie outside the month.
    const Case cases[] = {
        {"add on a date",
            [&](NoteTable &t) {
                events::addAnnualEvent(t, events::EventKind::SameDate, QDate(2002, 9, 22), event);
            },
            size_t(notes::kYears)},
        {"add on February 29",
            [&](NoteTable &t) {
                events::addAnnualEvent(t, events::EventKind::SameDate, QDate(2000, 2, 29), event);
            },
            13},
        {"add on the last Monday",
            [&](NoteTable &t) {
                events::addAnnualEvent(
                    t, events::EventKind::NthLastWeekday, QDate(2026, 9, 28), event);
            },
            size_t(notes::kYears)},
        // Repeated and overlapping occurrences, and the slot of September 31.
        {"remove from September", [&](NoteTable &t) { events::removeAnnualEvent(t, 9, event); }, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto cal = calendarOf(septemberNotes());
        // A reference to the calendar's own table, so it follows each push, undo and redo; the two
        // tables below are copies that stay as they are.
        const NoteTable &table = cal->notes();
        const NoteTable original = table;
        NoteTable appliedDirectly = table;
        // The same change made on a plain copy without a command gives the result that the push
        // and the redo have to match.
        c.change(appliedDirectly);
        // The window follows one signal per command run, however many days it changes.
        QSignalSpy told(cal.get(), &calendar::Calendar::notesChanged);

        QUndoStack stack;
        const auto *command = push(stack, *cal, QStringLiteral("x"), c.change);
        // A null command would end the test here, before the pointer is used.
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->changedDays(), int(c.changedDays));
        // The first check compares which cells changed, the next one what they now hold. Both are
        // needed, since the right cells could hold a wrong text.
        EXPECT_EQ(differingCells(original, table), differingCells(original, appliedDirectly));
        EXPECT_TRUE(differingCells(table, appliedDirectly).empty());
        EXPECT_EQ(differingCells(original, table).size(), c.changedDays);

        stack.undo();
        EXPECT_TRUE(differingCells(table, original).empty());
        // Nothing was typed in between, so no cell may be taken for edited.
        EXPECT_EQ(command->skippedDays(), 0);
        stack.redo();
        EXPECT_TRUE(differingCells(table, appliedDirectly).empty());
        EXPECT_EQ(command->skippedDays(), 0);
        EXPECT_TRUE(undo::skippedDaysMessage(*command, false).isEmpty());
        // One signal each for the push, the undo and the redo.
        EXPECT_EQ(told.count(), 3);
    }
}

TEST(NoteChangeCommand, RecordingChangesNothingUntilPushedAndNoChangeGivesNoCommand)
{
    const auto cal = calendarOf(septemberNotes());
    const NoteTable &table = cal->notes();
    const NoteTable original = table;
    // The lambda gets a table to write to that is not the calendar's own, which is why the live
    // table still equals the original below.
    auto command = undo::recordChange(*cal, QStringLiteral("x"), [](NoteTable &t) {
        events::addAnnualEvent(t, events::EventKind::SameDate, QDate(2002, 9, 22), "Party");
    });
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(differingCells(table, original).empty());

    // Removing an event that no note holds leaves the table as it was, so there is nothing to
    // undo.
    EXPECT_EQ(undo::recordChange(*cal, QStringLiteral("x"),
                  [](NoteTable &t) { events::removeAnnualEvent(t, 9, "Not there"); }),
        nullptr);
    // A change that writes a cell's own text again has changed nothing either.
    EXPECT_EQ(
        undo::recordChange(*cal, QStringLiteral("x"),
            [](NoteTable &t) { t.setNote(QDate(1988, 9, 22), QString::fromUtf8("Dentist")); }),
        nullptr);
}

TEST(NoteChangeCommand, DaysEditedSinceAreLeftAloneAndCounted)
{
    const auto cal = calendarOf(septemberNotes());
    const NoteTable &table = cal->notes();
    const NoteTable original = table;
    QUndoStack stack;
    // The event writes to this day, so typing here collides with the command; the day after is
    // outside it.
    const QDate typedIn(2010, 9, 22);
    const QDate typedElsewhere(2010, 9, 23);
    const auto *command = push(stack, *cal, QStringLiteral("x"), [](NoteTable &t) {
        events::addAnnualEvent(t, events::EventKind::SameDate, QDate(2002, 9, 22), "Party");
    });
    ASSERT_NE(command, nullptr);
    // Taken between push and typing, to tell at the end what the redo did not bring back.
    const NoteTable afterAdd = table;
    // Extends the text the event wrote, so the cell no longer holds exactly what the command left
    // there.
    cal->setNote(typedIn, QStringLiteral("Party\r\nbring wine"));
    cal->setNote(typedElsewhere, QStringLiteral("typed"));

    stack.undo();
    // An undo takes back a cell only if it still holds the command's text. September 22, 2010 does
    // not, so it is skipped; the 23rd was never part of the command and is not counted.
    EXPECT_EQ(command->skippedDays(), 1);
    // The flag picks the wording: true for an undo, false for a redo.
    EXPECT_EQ(undo::skippedDaysMessage(*command, true),
        QStringLiteral("Undo x: 1 day was edited since, so its note was left as it is."));
    EXPECT_EQ(table.note(typedIn), QStringLiteral("Party\r\nbring wine"));
    EXPECT_EQ(table.note(typedElsewhere), QStringLiteral("typed"));
    // The notes from before the event plus the two typed ones: all the undo may leave behind.
    NoteTable expected = original;
    expected.setNote(typedIn, QStringLiteral("Party\r\nbring wine"));
    expected.setNote(typedElsewhere, QStringLiteral("typed"));
    EXPECT_TRUE(differingCells(table, expected).empty());

    // Redo writes the event again everywhere but on the day that still keeps the typing.
    cal->setNote(QDate(1990, 9, 22), QStringLiteral("typed after the undo"));
    stack.redo();
    // The redo expects the text from before the event in each cell. Two days fail that: 2010,
    // which still keeps its typing, and 1990, typed in after the undo.
    EXPECT_EQ(command->skippedDays(), 2);
    EXPECT_EQ(undo::skippedDaysMessage(*command, false),
        QStringLiteral("Redo x: 2 days were edited since, so their notes were left as they are."));
    EXPECT_EQ(table.note(typedIn), QStringLiteral("Party\r\nbring wine"));
    EXPECT_EQ(table.note(QDate(1990, 9, 22)), QStringLiteral("typed after the undo"));
    // The two days typed in and the day typed in that the event never touched.
    EXPECT_EQ(differingCells(table, afterAdd).size(), 3u);
}

TEST(NoteChangeCommand, AChangeOfTheToDoListTooIsUndoneAndRedoneWithItsDays)
{
    const auto cal = calendarOf(septemberNotes(), QStringLiteral("Buy milk"));
    const NoteTable &table = cal->notes();
    const NoteTable original = table;
    // Refers to the calendar's own list, so it shows the current text after each step without
    // being fetched again.
    const QString &toDo = cal->toDo();
    const auto change = [](NoteTable &t, QString &list) {
        t.setNote(QDate(2002, 9, 22), QStringLiteral("Birthday\r\nCake\r\nParty"));
        list += QStringLiteral("\r\nCall Ben");
    };
    QUndoStack stack;
    // Recorded directly, because the push helper above takes changes of the notes alone.
    auto recorded = undo::recordChange(*cal, QStringLiteral("x"), change);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(toDo, QStringLiteral("Buy milk")) << "nothing changes before the push";
    const auto *command = recorded.get();
    stack.push(recorded.release());
    EXPECT_EQ(toDo, QStringLiteral("Buy milk\r\nCall Ben"));
    // The To Do list is not counted as a day.
    EXPECT_EQ(command->changedDays(), 1);

    stack.undo();
    EXPECT_EQ(toDo, QStringLiteral("Buy milk"));
    EXPECT_TRUE(differingCells(table, original).empty());
    EXPECT_FALSE(command->skippedToDo());
    stack.redo();
    EXPECT_EQ(toDo, QStringLiteral("Buy milk\r\nCall Ben"));
    EXPECT_EQ(table.note(QDate(2002, 9, 22)), QStringLiteral("Birthday\r\nCake\r\nParty"));

    // A list typed in since keeps its typing; the days are still taken back.
    cal->setToDo(toDo + QStringLiteral("\r\nPost letter"));
    // The list ends in "Post letter" and so is no longer the text the command wrote. List and days
    // are judged apart: the one is kept, the other restored.
    stack.undo();
    EXPECT_EQ(toDo, QStringLiteral("Buy milk\r\nCall Ben\r\nPost letter"));
    EXPECT_TRUE(differingCells(table, original).empty());
    EXPECT_TRUE(command->skippedToDo());
    EXPECT_EQ(undo::skippedDaysMessage(*command, true),
        QStringLiteral("Undo x: the To Do list was edited since, so it was left as it is."));
    // Now both parts differ from what the redo expects, the day by this note and the list by its
    // typing, so the message joins the two sentences.
    cal->setNote(QDate(2002, 9, 22), QStringLiteral("typed"));
    stack.redo();
    EXPECT_EQ(undo::skippedDaysMessage(*command, false),
        QStringLiteral("Redo x: 1 day was edited since, so its note was left as it is. The To Do "
                       "list was edited since, so it was left as it is."));

    // A change of the list alone is a command; a change of neither is none.
    cal->setToDo(QStringLiteral("Buy milk"));
    // This command is never pushed, so the list must still read "Buy milk" at the end.
    EXPECT_NE(undo::recordChange(*cal, QStringLiteral("x"),
                  [](NoteTable &, QString &list) { list = QStringLiteral("Call Ben"); }),
        nullptr);
    EXPECT_EQ(
        undo::recordChange(*cal, QStringLiteral("x"), [](NoteTable &, QString &) {}), nullptr);
    EXPECT_EQ(toDo, QStringLiteral("Buy milk"));
}

TEST(NoteChangeCommand, TheStackKeepsTheHundredMostRecentCommands)
{
    calendar::Calendar cal;
    const NoteTable &table = cal.notes();
    QUndoStack stack;
    // Set before the first push, since Qt ignores a new limit once the stack holds commands.
    stack.setUndoLimit(undo::kUndoLimit);
    const QDate day(2000, 1, 1);
    // One command more than the limit, so exactly the oldest is dropped. Each adds a text of its
    // own, so each changes the notes and gives a command.
    for (int i = 1; i <= undo::kUndoLimit + 1; ++i) {
        push(stack, cal, QString::number(i), [i](NoteTable &t) {
            events::addAnnualEvent(t, events::EventKind::SameDate, QDate(2000, 1, 1),
                QStringLiteral("event %1").arg(i));
        });
    }
    EXPECT_EQ(stack.count(), undo::kUndoLimit);
    while (stack.canUndo())
        stack.undo();
    // The first event's command was dropped, so the first event stays.
    EXPECT_EQ(table.note(day), QStringLiteral("event 1"));
    EXPECT_EQ(table.note(QDate(2038, 1, 1)), QStringLiteral("event 1"));
}

TEST(NoteChangeCommand, NamesShowTheEventAndKeepItsAmpersandsInTheMenu)
{
    struct Case
    {
        // One string carries both names: QUndoCommand splits its text at a newline into the text
        // for lists and the action text for menus.
        QString name;
        QString text;
        QString actionText;
    };
    // In a menu a single ampersand marks the shortcut letter, so it is doubled there. The action
    // text also stops after 40 characters or at the first line break and ends in an ellipsis. In
    // the full text the carriage return and the newline each become a blank, which keeps the
    // newline free as the separator of the two names.
    const Case cases[] = {
        {undo::addEventCommandText(QStringLiteral("Mum's birthday!!!!")),
            QStringLiteral("Add Annual Event “Mum's birthday!!!!”"),
            QStringLiteral("Add Annual Event “Mum's birthday!!!!”")},
        {undo::removeEventCommandText(QStringLiteral("x")),
            QStringLiteral("Remove Annual Event “x”"), QStringLiteral("Remove Annual Event “x”")},
        {undo::addEventCommandText(QStringLiteral("Tom & Jerry")),
            QStringLiteral("Add Annual Event “Tom & Jerry”"),
            QStringLiteral("Add Annual Event “Tom && Jerry”")},
        {undo::removeEventCommandText(QString(50, u'a')),
            QStringLiteral("Remove Annual Event “%1”").arg(QString(50, u'a')),
            QStringLiteral("Remove Annual Event “%1…”").arg(QString(40, u'a'))},
        {undo::addEventCommandText(QStringLiteral("two\r\nlines")),
            QStringLiteral("Add Annual Event “two  lines”"),
            QStringLiteral("Add Annual Event “two…”")},
        {undo::importCommandText(QStringLiteral("Tom & Jerry.ics")),
            QStringLiteral("Import “Tom & Jerry.ics”"),
            QStringLiteral("Import “Tom && Jerry.ics”")},
    };
    calendar::Calendar cal;
    for (const Case &c : cases) {
        // Built on an empty change and never pushed; only its names are read.
        const undo::NoteChangeCommand command(cal, undo::NoteChange(), c.name);
        EXPECT_EQ(command.text(), c.text);
        EXPECT_EQ(command.actionText(), c.actionText);
    }
}
