// MainWindow: the Calendar menu's Export and Import, over the open calendar and the To Do pane.
#include "exchange/exchangecommands.h"
#include "grid/monthgrid.h"
#include "mainwindow.h"
#include "find/findandgo.h"
#include "platform/bulletedtextedit.h"
#include "safekeeping.h"

#include <QFileInfo>

void MainWindow::exportNotes()
{
    // The data file's path names the calendar: its entries keep their UIDs across exports.
    exchange::runExport(this, m_calendar.notes(), m_todoEditor->storedText(), selectedDate(),
        QFileInfo(dataFilePath()).absoluteFilePath(), m_exchangeSession);
}

void MainWindow::importNotes()
{
    exchange::runImport(this, m_calendar.notes(), m_todoEditor->storedText(), m_exchangeSession,
        [this](const exchange::ImportPlan &plan) {
            QString toDo = m_todoEditor->storedText();
            exchange::applyImport(plan, m_calendar.notes(), toDo);
            m_todoEditor->setStoredText(toDo);
            // New notes show at once: their days in the grid, the selected one in its editor.
            m_monthGrid->redraw();
            refreshSelectedDay();
            m_findAndGo->notesChanged();
            m_safeKeeping->changed();
        });
}
