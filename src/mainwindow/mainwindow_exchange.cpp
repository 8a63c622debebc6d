// MainWindow: the Calendar menu's Export and Import, over the calendar document.
#include "exchange/exchangecommands.h"
#include "mainwindow.h"
#include "recovery/folders.h"
#include "safekeeping.h"
#include "undo/notechangecommand.h"

#include <QFileInfo>

namespace {

// Kept beside the recovery files, under the hash of the data file's full path.
exchange::DiaryIdentity identityOf(const QString &dataFile)
{
    return {recovery::stateFolder(), recovery::pathHash(dataFile, 16)};
}

} // namespace

void MainWindow::exportNotes()
{
    m_safeKeeping->passwords().tellResultNotEncrypted();
    exchange::runExport(this, m_calendar.notes(), m_calendar.toDo(), selectedDate(),
        identityOf(dataFilePath()), m_exchangeSession);
}

void MainWindow::importNotes()
{
    exchange::runImport(this, m_calendar.notes(), m_calendar.toDo(), identityOf(dataFilePath()),
        m_exchangeSession, [this](const exchange::ImportPlan &plan, const QString &path) {
            // One command for the whole import: Ctrl+Z takes back its notes and its To Do items.
            pushNoteChange(
                undo::recordChange(m_calendar, undo::importCommandText(QFileInfo(path).fileName()),
                    [&plan](notes::NoteTable &table, QString &toDoText) {
                        exchange::applyImport(plan, table, toDoText);
                    }));
        });
}
