// MainWindow: the annual events and the undo stack: each Add, Remove or import is one command,
// Undo and Redo in the Edit menu, and what the window shows after a command.
#include "editor/bulletedtextedit.h"
#include "events/annualeventdialog.h"
#include "find/findandgo.h"
#include "grid/monthgrid.h"
#include "mainwindow.h"
#include "safekeeping.h"
#include "undo/notechangecommand.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QUndoStack>

void MainWindow::addUndoActions(QMenu *edit)
{
    // The actions name the command: "&Undo Add Annual Event “Choir”". Their keys are window
    // shortcuts, which an editor with the focus takes for its own undo of typing first. They
    // come first in the Edit menu, as in other programs.
    QAction *first = edit->actions().value(0);
    QAction *undoAction = m_undoStack->createUndoAction(edit, tr("&Undo"));
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setShortcuts(QKeySequence::Undo);
    edit->insertAction(first, undoAction);
    QAction *redoAction = m_undoStack->createRedoAction(edit, tr("&Redo"));
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setShortcuts(QKeySequence::Redo);
    edit->insertAction(first, redoAction);
    edit->insertSeparator(first);
}

void MainWindow::runAnnualEventCommand(events::AnnualEventCommand command)
{
    // A removal looks for the event in the day's whole text.
    const QString dayText
        = command == events::AnnualEventCommand::Remove ? m_dayEditor->storedText() : QString();
    events::runAnnualEventDialog(this, command, selectedDate(), dayText, m_calendar.notes(),
        [this](const events::AnnualEventChange &change) { applyAnnualEvent(change); });
}

void MainWindow::applyAnnualEvent(const events::AnnualEventChange &change)
{
    const QString name = change.isRemoval() ? undo::removeEventCommandText(change.event)
                                            : undo::addEventCommandText(change.event);
    auto command = undo::recordChange(
        m_calendar.notes(), name, [&change](notes::NoteTable &table) { change.applyTo(table); });
    // A removal of a text that no day holds changes nothing and leaves nothing to undo.
    pushNoteChange(std::move(command));
}

void MainWindow::pushNoteChange(std::unique_ptr<undo::NoteChangeCommand> command)
{
    if (!command)
        return;
    command->setWhenApplied([this](const undo::NoteChangeCommand &applied, bool undone) {
        showCommandApplied(applied, undone);
    });
    m_undoStack->push(command.release());
}

void MainWindow::showCommandApplied(const undo::NoteChangeCommand &command, bool undone)
{
    m_monthGrid->redraw();
    refreshSelectedDay();
    m_findAndGo->notesChanged();
    m_safeKeeping->changed();
    const QString skipped = undo::skippedDaysMessage(command, undone);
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
