// MainWindow: the Calendar menu's Export and Import, over the calendar document.
#include "mainwindow.h"
#include "recovery/folders.h"
#include "safekeeping.h"
#include "undo/notechangecommand.h"

#include <QFileInfo>

namespace {

// Kept beside the recovery files, under the hash of the data file's full path.
modules::DiaryKey diaryKeyOf(const QString &dataFile)
{
    return {recovery::stateFolder(), recovery::pathHash(dataFile, 16)};
}

} // namespace

void MainWindow::exportNotes()
{
    m_safeKeeping->passwords().tellResultNotEncrypted();
    if (modules::ExchangeFeature *exchange = m_exchange.get(this))
        exchange->runExport(this, m_calendar.notes(), m_calendar.toDo(), selectedDate(),
            diaryKeyOf(dataFilePath()));
}

void MainWindow::importNotes()
{
    modules::ExchangeFeature *exchange = m_exchange.get(this);
    if (!exchange)
        return;
    exchange->runImport(this, m_calendar.notes(), m_calendar.toDo(), diaryKeyOf(dataFilePath()),
        [this](const modules::ImportChange &change, const QString &path) {
            // One command for the whole import: Ctrl+Z takes back its notes and its To Do items.
            pushNoteChange(undo::recordChange(
                m_calendar, undo::importCommandText(QFileInfo(path).fileName()), change));
        });
}
