// The undo command of a bulk change of the note table and the names of the event commands.
#include "notechangecommand.h"

#include <QCoreApplication>

namespace undo {
namespace {

// The event as it stands in a menu item: its first line, shortened when long, with each '&'
// doubled so that it is shown rather than taken for a mnemonic.
QString eventForMenu(const QString &event)
{
    constexpr qsizetype kMaxShown = 40;
    QString shown = event.section(u'\n', 0, 0).section(u'\r', 0, 0);
    if (shown.size() > kMaxShown || shown.size() < event.size())
        shown = shown.left(kMaxShown) + u'…';
    return shown.replace(u'&', QStringLiteral("&&"));
}

// QUndoCommand takes the part before '\n' as text() and the part after as actionText(), the
// one that the stack's actions show.
QString commandText(const char *pattern, const QString &event)
{
    const QString name = QCoreApplication::translate("undo::NoteChangeCommand", pattern);
    QString oneLine = event;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    return name.arg(oneLine) + u'\n' + name.arg(eventForMenu(event));
}

} // namespace

NoteChangeCommand::NoteChangeCommand(
    notes::NoteTable &table, NoteChange change, const QString &text)
    : m_table(table)
    , m_change(std::move(change))
{
    setText(text);
}

void NoteChangeCommand::setToDoChange(TextPlace place, const QString &before, const QString &after)
{
    m_toDo = ToDoChange{std::move(place), before, after, before};
}

bool NoteChangeCommand::rewriteToDo(const QString &text)
{
    // The editor that keeps the list may give back its text in its own form; what it reads
    // back after the write is what the command left.
    if (m_toDo->place.read() != m_toDo->left)
        return false;
    m_toDo->place.write(text);
    m_toDo->left = m_toDo->place.read();
    return true;
}

void NoteChangeCommand::undo()
{
    m_skipped = m_change.revert(m_table);
    m_skippedToDo = m_toDo && !rewriteToDo(m_toDo->before);
    if (m_applied)
        m_applied(*this, true);
}

void NoteChangeCommand::redo()
{
    m_skipped = m_change.reapply(m_table);
    m_skippedToDo = m_toDo && !rewriteToDo(m_toDo->after);
    if (m_applied)
        m_applied(*this, false);
}

std::unique_ptr<NoteChangeCommand> recordChange(notes::NoteTable &table, const QString &text,
    const std::function<void(notes::NoteTable &)> &change)
{
    return recordChange(
        table, TextPlace{}, text, [&change](notes::NoteTable &t, QString &) { change(t); });
}

std::unique_ptr<NoteChangeCommand> recordChange(notes::NoteTable &table, const TextPlace &toDo,
    const QString &text, const std::function<void(notes::NoteTable &, QString &)> &change)
{
    notes::NoteTable changed = table;
    // Without a place for the To Do list the change sees an empty one and the list stays out.
    const QString toDoBefore = toDo.read ? toDo.read() : QString();
    QString toDoAfter = toDoBefore;
    change(changed, toDoAfter);
    NoteChange recorded = NoteChange::between(table, changed);
    if (recorded.isEmpty() && toDoAfter == toDoBefore)
        return nullptr;
    auto command = std::make_unique<NoteChangeCommand>(table, std::move(recorded), text);
    if (toDoAfter != toDoBefore)
        command->setToDoChange(toDo, toDoBefore, toDoAfter);
    return command;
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
        message = translated(undone
                ? QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Undo %1: 1 day was edited since, so its note was left as it is.")
                : QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Redo %1: 1 day was edited since, so its note was left as it is."))
                      .arg(command.text());
    } else if (skipped > 1) {
        message = translated(undone
                ? QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Undo %1: %2 days were edited since, so their notes were left as they are.")
                : QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Redo %1: %2 days were edited since, so their notes were left as they are."))
                      .arg(command.text(), QString::number(skipped));
    }
    if (!command.skippedToDo())
        return message;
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
