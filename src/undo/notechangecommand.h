// The undo command of a bulk change of the note table (an annual event added or removed, an
// import), the helper that records one from a change function, and the commands' texts.
#pragma once

#include "notechange.h"

#include <QUndoCommand>
#include <functional>
#include <memory>

namespace undo {

// How many commands the window's undo stack keeps; older ones are dropped.
constexpr int kUndoLimit = 100;

class NoteChangeCommand : public QUndoCommand
{
public:
    // `text` is the command's name as the Edit menu shows it after "Undo" or "Redo".
    NoteChangeCommand(notes::NoteTable &table, NoteChange change, const QString &text);

    // Puts back the before-texts on the days that still hold what the command wrote.
    void undo() override;
    // Writes the after-texts again on the days that still hold what the undo put back.
    void redo() override;

    // Runs after every undo (`undone` true) and redo, the redo of the push included: where the
    // window shows the changed notes and tells of the days left alone.
    using Applied = std::function<void(const NoteChangeCommand &command, bool undone)>;
    void setWhenApplied(Applied applied) { m_applied = std::move(applied); }

    const NoteChange &change() const { return m_change; }
    int changedDays() const { return int(m_change.cells().size()); }
    // The days that the last undo or redo left alone because they were edited since.
    int skippedDays() const { return m_skipped; }

private:
    notes::NoteTable &m_table;
    NoteChange m_change;
    int m_skipped = 0;
    Applied m_applied;
};

// Runs `change` on a copy of the table and returns the command that makes the same change,
// or nullptr when it changes no day. The table itself is changed only when the command is
// pushed onto a stack (QUndoStack::push runs redo()).
std::unique_ptr<NoteChangeCommand> recordChange(notes::NoteTable &table, const QString &text,
    const std::function<void(notes::NoteTable &)> &change);

// The names of the annual-event commands: Add Annual Event “Mum's birthday!!!!”.
QString addEventCommandText(const QString &event);
QString removeEventCommandText(const QString &event);

// What the window tells after an undo or redo of the command that left days alone because they
// were edited since; empty when it left none.
QString skippedDaysMessage(const NoteChangeCommand &command, bool undone);

} // namespace undo
