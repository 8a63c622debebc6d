// The undo command of a bulk change of the calendar document (an annual event added or
// removed, an import, which may add to the To Do list too), the helpers that record one from a
// change function, and the commands' texts.
#pragma once

#include "calendar/calendar.h"
#include "notechange.h"

#include <QUndoCommand>

class QUndoStack;
#include <functional>
#include <memory>
#include <optional>

namespace undo {

// How many commands the window's undo stack keeps; older ones are dropped.
constexpr int kUndoLimit = 100;

// A command of the undo stack acts on the calendar document; the window follows the
// document's signals, and learns from the stack's index which command ran.
class NoteChangeCommand : public QUndoCommand
{
public:
    // `text` is the command's name as the Edit menu shows it after "Undo" or "Redo".
    NoteChangeCommand(calendar::Calendar &calendar, NoteChange change, const QString &text);

    // The command changes the To Do list from `before` to `after` as well, with the same rule
    // as the days: only while the list still holds what the command left there.
    void setToDoChange(const QString &before, const QString &after);

    // Puts back the before-texts on the days (and the To Do list) that still hold what the
    // command wrote.
    void undo() override;
    // Writes the after-texts again on the days (and the To Do list) that still hold what the
    // undo put back.
    void redo() override;

    const NoteChange &change() const { return m_change; }
    int changedDays() const { return int(m_change.cells().size()); }
    // The days that the last undo or redo left alone because they were edited since.
    int skippedDays() const { return m_skipped; }
    // Whether the last undo or redo left the To Do list alone because it was edited since.
    bool skippedToDo() const { return m_skippedToDo; }

private:
    struct ToDoChange
    {
        QString before;
        QString after;
        // What the list held when the command last wrote it.
        QString left;
    };
    // Writes `text` into the To Do list if it still holds what the command left there; false
    // when it was edited since.
    bool rewriteToDo(const QString &text);

    calendar::Calendar &m_calendar;
    NoteChange m_change;
    std::optional<ToDoChange> m_toDo;
    int m_skipped = 0;
    bool m_skippedToDo = false;
};

// Runs `change` on a copy of the calendar's notes and returns the command that makes the
// same change, or nullptr when it changes no day. The calendar itself is changed only when the
// command is pushed onto a stack (QUndoStack::push runs redo()).
std::unique_ptr<NoteChangeCommand> recordChange(calendar::Calendar &calendar, const QString &text,
    const std::function<void(notes::NoteTable &)> &change);

// The same for a change of the notes and of the To Do list (an import); nullptr when it
// changes neither. The list is part of the command only when it changes.
std::unique_ptr<NoteChangeCommand> recordChange(calendar::Calendar &calendar, const QString &text,
    const std::function<void(notes::NoteTable &, QString &)> &change);

// The command that ran last on `stack` when its index moved from `before` to `after`: the one
// undone when the index went down, else the one done or redone; `undone` says which. Null when
// the stack holds no command there.
const NoteChangeCommand *commandRun(const QUndoStack &stack, int before, int after, bool &undone);

// The names of the annual-event commands: Add Annual Event “Mum's birthday!!!!”.
QString addEventCommandText(const QString &event);
QString removeEventCommandText(const QString &event);
// The name of an import: Import “holidays.ics”.
QString importCommandText(const QString &fileName);

// What the window tells after an undo or redo of the command that left days, or the To Do
// list, alone because they were edited since; empty when it left nothing alone.
QString skippedDaysMessage(const NoteChangeCommand &command, bool undone);

} // namespace undo
