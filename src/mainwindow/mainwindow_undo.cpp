// MainWindow: the annual events and the undo stack: each Add, Remove or import is one command,
// and the days a command's undo or redo left alone, told.
#include "editor/bulletedtextedit.h"
#include "events/annualeventdialog.h"
#include "mainwindow.h"
#include "undo/notechangecommand.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QUndoStack>
#include <utility>

void MainWindow::runAnnualEventCommand(events::AnnualEventCommand command)
{
    // A removal looks for the event in the day's whole text.
    const QString dayText = command == events::AnnualEventCommand::Remove
        ? m_calendar.note(selectedDate())
        : QString();
    const auto change
        = events::runAnnualEventDialog(this, command, selectedDate(), dayText, m_calendar.notes());
    if (!change)
        return;
    // Every day of the years may change, which takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    applyAnnualEvent(*change);
    QApplication::restoreOverrideCursor();
}

void MainWindow::applyAnnualEvent(const events::AnnualEventChange &change)
{
    const QString name = change.isRemoval() ? undo::removeEventCommandText(change.event)
                                            : undo::addEventCommandText(change.event);
    auto command = undo::recordChange(
        m_calendar, name, [&change](notes::NoteTable &table) { change.applyTo(table); });
    // A removal of a text that no day holds changes nothing and leaves nothing to undo.
    pushNoteChange(std::move(command));
}

void MainWindow::pushNoteChange(std::unique_ptr<undo::NoteChangeCommand> command)
{
    if (command)
        m_undoStack->push(command.release());
}

void MainWindow::tellSkippedDays(int index)
{
    // The grid, the day and the To Do list follow the calendar's own signals.
    bool undone = false;
    const undo::NoteChangeCommand *command
        = undo::commandRun(*m_undoStack, std::exchange(m_undoIndex, index), index, undone);
    const QString skipped = command ? undo::skippedDaysMessage(*command, undone) : QString();
    if (skipped.isEmpty())
        return;
    // Told without stopping the work: the box waits beside the window until it is closed.
    auto *box = new QMessageBox(
        QMessageBox::Information, tr("Dendra Calendar"), skipped, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("skippedDaysMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
