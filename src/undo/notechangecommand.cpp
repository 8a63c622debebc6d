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

void NoteChangeCommand::undo()
{
    m_skipped = m_change.revert(m_table);
    if (m_applied)
        m_applied(*this, true);
}

void NoteChangeCommand::redo()
{
    m_skipped = m_change.reapply(m_table);
    if (m_applied)
        m_applied(*this, false);
}

std::unique_ptr<NoteChangeCommand> recordChange(notes::NoteTable &table, const QString &text,
    const std::function<void(notes::NoteTable &)> &change)
{
    notes::NoteTable changed = table;
    change(changed);
    NoteChange recorded = NoteChange::between(table, changed);
    if (recorded.isEmpty())
        return nullptr;
    return std::make_unique<NoteChangeCommand>(table, std::move(recorded), text);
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

QString skippedDaysMessage(const NoteChangeCommand &command, bool undone)
{
    const int skipped = command.skippedDays();
    if (skipped == 0)
        return {};
    const auto translated = [](const char *text) {
        return QCoreApplication::translate("undo::NoteChangeCommand", text);
    };
    if (skipped == 1) {
        return translated(undone
                ? QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Undo %1: 1 day was edited since, so its note was left as it is.")
                : QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                    "Redo %1: 1 day was edited since, so its note was left as it is."))
            .arg(command.text());
    }
    return translated(undone
            ? QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                "Undo %1: %2 days were edited since, so their notes were left as they are.")
            : QT_TRANSLATE_NOOP("undo::NoteChangeCommand",
                "Redo %1: %2 days were edited since, so their notes were left as they are."))
        .arg(command.text(), QString::number(skipped));
}

} // namespace undo
