// The undo command of a bulk change of the calendar and the names of the event commands.
#include "notechangecommand.h"

#include <QCoreApplication>
#include <QUndoStack>

namespace undo {
namespace {

// The event as it stands in a menu item: its first line, shortened when long, with each '&'
// doubled so that it is shown rather than taken for a mnemonic.
QString eventForMenu(const QString &event)
{
    // Counted in UTF-16 units, before the ellipsis is added and before '&' is doubled.
    constexpr qsizetype kMaxShown = 40;
    QString shown = event.section(u'\n', 0, 0).section(u'\r', 0, 0);
    // The second test holds when line breaks were cut off, so "Dentist\nbring card" shows as
    // "Dentist…" though it is short. A single line of 41 characters shows its first 40 and the
    // ellipsis; one of 40 stays whole.
    if (shown.size() > kMaxShown || shown.size() < event.size())
        shown = shown.left(kMaxShown) + u'…';
    // Doubling comes after the shortening, so the cut can't fall between the two halves of a pair.
    return shown.replace(u'&', QStringLiteral("&&"));
}

// QUndoCommand takes the part before '\n' as text() and the part after as actionText(), the
// one that the stack's actions show.
QString commandText(const char *pattern, const QString &event)
{
    // The callers only mark their patterns for translation; the lookup happens here, and its
    // context has to be the one they are marked with.
    const QString name = QCoreApplication::translate("undo::NoteChangeCommand", pattern);
    QString oneLine = event;
    // A line break left in the event would be taken for the separator, and the rest of the event
    // would become the menu text.
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    // For the event "Tea & cake" the part before the break keeps "Tea & cake", at full length
    // however long it is, and the part after it has "Tea && cake".
    return name.arg(oneLine) + u'\n' + name.arg(eventForMenu(event));
}

} // namespace

// Only stores the change: the calendar stays as it is until the first redo().
NoteChangeCommand::NoteChangeCommand(
    calendar::Calendar &calendar, NoteChange change, const QString &text)
    : m_calendar(calendar)
    , m_change(std::move(change))
{
    setText(text);
}

void NoteChangeCommand::setToDoChange(const QString &before, const QString &after)
{
    // The command has not written yet, so the list is expected to hold `before`; this must be
    // called before the first redo(), which compares the list with it.
    m_toDo = ToDoChange{before, after, before};
}

// Needs m_toDo to be set; undo() and redo() test that first.
bool NoteChangeCommand::rewriteToDo(const QString &text)
{
    if (m_calendar.toDo() != m_toDo->left)
        return false;
    m_calendar.setToDoByCommand(text);
    // Updated only after a write. If the user edits the list after a redo, undo is refused and
    // `left` stays at the after-text, so the next redo is refused too unless the list holds that
    // text again.
    m_toDo->left = text;
    return true;
}

void NoteChangeCommand::undo()
{
    // Without a To Do part the flag becomes false, clearing what an earlier run left. A refused
    // list does not hold back the days: the two parts are checked separately.
    m_skippedToDo = m_toDo && !rewriteToDo(m_toDo->before);
    m_calendar.changeCells([this](notes::NoteTable &table) { m_skipped = m_change.revert(table); });
}

void NoteChangeCommand::redo()
{
    m_skippedToDo = m_toDo && !rewriteToDo(m_toDo->after);
    m_calendar.changeCells(
        [this](notes::NoteTable &table) { m_skipped = m_change.reapply(table); });
}

std::unique_ptr<NoteChangeCommand> recordChange(calendar::Calendar &calendar, const QString &text,
    const std::function<void(notes::NoteTable &)> &change)
{
    // `change` works on this copy, so the calendar can still serve as the before-state of the
    // comparison below.
    notes::NoteTable changed = calendar.notes();
    change(changed);
    NoteChange recorded = NoteChange::between(calendar.notes(), changed);
    // Callers have to test for null before pushing; it keeps a change without effect from becoming
    // an empty undo step.
    if (recorded.isEmpty())
        return nullptr;
    return std::make_unique<NoteChangeCommand>(calendar, std::move(recorded), text);
}

std::unique_ptr<NoteChangeCommand> recordChange(calendar::Calendar &calendar, const QString &text,
    const std::function<void(notes::NoteTable &, QString &)> &change)
{
    notes::NoteTable changed = calendar.notes();
    QString toDoAfter = calendar.toDo();
    change(changed, toDoAfter);
    NoteChange recorded = NoteChange::between(calendar.notes(), changed);
    if (recorded.isEmpty() && toDoAfter == calendar.toDo())
        return nullptr;
    // `recorded` may be empty here, when only the To Do list changed.
    auto command = std::make_unique<NoteChangeCommand>(calendar, std::move(recorded), text);
    // Left out when the list is unchanged; otherwise a later edit of the list would be reported as
    // skipped by a command that never touched it.
    if (toDoAfter != calendar.toDo())
        command->setToDoChange(calendar.toDo(), toDoAfter);
    return command;
}

const NoteChangeCommand *commandRun(const QUndoStack &stack, int before, int after, bool &undone)
{
    undone = after < before;
    // The stack's index counts the commands in effect. From 3 to 2 the command at 2 was undone;
    // from 2 to 3 the command at 2 was done. A jump from 5 to 2 gives the command at 2, the last
    // of the three undone. The cast gives null for a command of another class. The stack keeps
    // ownership.
    return dynamic_cast<const NoteChangeCommand *>(stack.command(undone ? after : after - 1));
}

QString addEventCommandText(const QString &event)
{
    return commandText(
        QT_TRANSLATE_NOOP("undo::NoteChangeCommand", "Add Annual Event “%1”"), event);
}

QString removeEventCommandText(const QString &event)
{
    return commandText(
        QT_TRANSLATE_NOOP("undo::NoteChangeCommand", "Remove Annual Event “%1”"), event);
}

QString importCommandText(const QString &fileName)
{
    return commandText(QT_TRANSLATE_NOOP("undo::NoteChangeCommand", "Import “%1”"), fileName);
}

QString skippedDaysMessage(const NoteChangeCommand &command, bool undone)
{
    const int skipped = command.skippedDays();
    const auto translated = [](const char *text) {
        return QCoreApplication::translate("undo::NoteChangeCommand", text);
    };
    QString message;
    if (skipped == 1) {
        // text() is used and not actionText(), so a '&' in the event's name appears once.
        message = translated(undone
                ? QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Undo %1: 1 day was edited since, so its note was left as it is.")
                : QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Redo %1: 1 day was edited since, so its note was left as it is."))
                      .arg(command.text());
    } else if (skipped > 1) {
        // Both values go into one arg() call, so a "%2" inside the event's name is not replaced by
        // the number.
        message = translated(undone
                ? QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Undo %1: %2 days were edited since, so their notes were left as they are.")
                : QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Redo %1: %2 days were edited since, so their notes were left as they are."))
                      .arg(command.text(), QString::number(skipped));
    }
    if (!command.skippedToDo())
        return message;
    // The sentence about the days has already named the command, so this one does not repeat it.
    if (!message.isEmpty())
        return message + u' '
            + translated(QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                "The To Do list was edited since, so it was left as it is."));
    return translated(undone
            ? QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                "Undo %1: the To Do list was edited since, so it was left as it is.")
            : QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                "Redo %1: the To Do list was edited since, so it was left as it is."))
        .arg(command.text());
}

} // namespace undo
