// The calendar document as the window drives it, with its undo stack: which signals each kind
// of change sends, and when the one modified flag turns.
#include "calendar/calendar.h"
#include "events/annualevent.h"
#include "undo/notechangecommand.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives one calendar and its undo stack through a table of steps and compares the signals of each
// step with the expected counts. Typing goes straight to the calendar, while events and imports
// are recorded as commands and pushed on the stack. The stack's clean state reaches the calendar
// through the connection made here, so isModified() answers for both kinds of change. The steps
// share one document and build on each other, so their order matters.
struct Document
{
    Document()
    {
        // Qt takes an undo limit only while the stack is empty, so it is set before the first
        // push.
        stack.setUndoLimit(undo::kUndoLimit);
        // As the window has it.
        QObject::connect(
            &stack, &QUndoStack::cleanChanged, &calendar, &calendar::Calendar::setCommandsSaved);
    }
    // Declared before the stack and so destroyed after it: the commands the stack owns go before
    // the calendar they were recorded on.
    calendar::Calendar calendar;
    QUndoStack stack;
};

// The signals one step sends, counted.
struct Told
{
    int note = 0;
    int notes = 0;
    int toDo = 0;
    int reloaded = 0;
    // The values modifiedChanged carried, in order. Empty means that the flag did not turn,
    // whatever its state.
    QList<bool> modified;
};

} // namespace

TEST(CalendarDocument, EachChangeSendsItsSignalsAndTurnsTheModifiedFlag)
{
    const QDate day(2002, 9, 22);
    // The push takes ownership of the released command and runs it at once, so the event is in the
    // notes when this returns.
    const auto addEvent = [day](Document &d) {
        d.stack.push(
            undo::recordChange(d.calendar, QStringLiteral("add"), [day](notes::NoteTable &t) {
                events::addAnnualEvent(
                    t, events::EventKind::SameDate, day, QStringLiteral("Party"));
            }).release());
    };
    const struct Step
    {
        const char *name;
        std::function<void(Document &)> run;
        Told told;
        // The state after the step, checked apart from the signals: typing the same text again
        // sends nothing and yet leaves the calendar modified.
        bool modifiedAfter;
    } steps[] = {
        {"typing", [day](Document &d) { d.calendar.setNote(day, QStringLiteral("Dentist")); },
            {1, 0, 0, 0, {true}}, true},
        {"typing the same text",
            [day](Document &d) { d.calendar.setNote(day, QStringLiteral("Dentist")); }, {}, true},
        {"save", [](Document &d) { d.stack.setClean(), d.calendar.markSaved(); },
            {0, 0, 0, 0, {false}}, false},
        {"an annual event", addEvent, {0, 1, 0, 0, {true}}, true},
        {"undo back to the saved state", [](Document &d) { d.stack.undo(); }, {0, 1, 0, 0, {false}},
            false},
        {"redo", [](Document &d) { d.stack.redo(); }, {0, 1, 0, 0, {true}}, true},
        {"undo again", [](Document &d) { d.stack.undo(); }, {0, 1, 0, 0, {false}}, false},
        {"an import of days and To Do items",
            [day](Document &d) {
                d.stack.push(undo::recordChange(d.calendar, QStringLiteral("import"),
                    [day](notes::NoteTable &t, QString &toDo) {
                        t.setNote(day.addDays(1), QStringLiteral("Imported"));
                        toDo += QStringLiteral("Call Ben");
                    }).release());
            },
            {0, 1, 1, 0, {true}}, true},
        {"save after the import", [](Document &d) { d.stack.setClean(), d.calendar.markSaved(); },
            {0, 0, 0, 0, {false}}, false},
        {"typing the To Do list",
            [](Document &d) { d.calendar.setToDo(QStringLiteral("Call Ben\r\nmilk")); },
            {0, 0, 1, 0, {true}}, true},
        // Typing is not on the stack: an undo back to the saved state leaves it unsaved.
        {"an event and its undo after typing",
            [&](Document &d) {
                // Push and undo send one notesChanged each, hence the 2. The flag was already on
                // from the typing before and stays on, hence no modifiedChanged.
                addEvent(d);
                d.stack.undo();
            },
            {0, 2, 0, 0, {}}, true},
        {"the file read again",
            [](Document &d) { d.calendar.reload({}, QStringLiteral("eggs"), false); },
            {0, 0, 0, 1, {false}}, false},
        {"a recovery", [](Document &d) { d.calendar.reload({}, QStringLiteral("eggs"), true); },
            {0, 0, 0, 1, {true}}, true},
    };
    Document d;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        // New spies for each step, so that the counts start at zero and leave out the signals of
        // earlier steps.
        QSignalSpy note(&d.calendar, &calendar::Calendar::noteChanged);
        QSignalSpy notes(&d.calendar, &calendar::Calendar::notesChanged);
        QSignalSpy toDo(&d.calendar, &calendar::Calendar::toDoChanged);
        QSignalSpy reloaded(&d.calendar, &calendar::Calendar::reloaded);
        QSignalSpy modified(&d.calendar, &calendar::Calendar::modifiedChanged);
        s.run(d);
        EXPECT_EQ(note.count(), s.told.note);
        EXPECT_EQ(notes.count(), s.told.notes);
        EXPECT_EQ(toDo.count(), s.told.toDo);
        EXPECT_EQ(reloaded.count(), s.told.reloaded);
        QList<bool> turned;
        // Each entry of a spy is the argument list of one emission; the flag is its first
        // argument.
        for (const QList<QVariant> &args : modified)
            turned << args.at(0).toBool();
        EXPECT_EQ(turned, s.told.modified);
        EXPECT_EQ(d.calendar.isModified(), s.modifiedAfter);
    }
    // Both reloads brought this list, replacing the two lines typed before them.
    EXPECT_EQ(d.calendar.toDo(), QStringLiteral("eggs"));
}
