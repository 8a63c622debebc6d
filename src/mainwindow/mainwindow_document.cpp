// MainWindow: the editors bound to the calendar document (typing goes into it at once, and
// what changes in it otherwise comes back into them), Save, the closing and the session's end.
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "mainwindow.h"
#include "safekeeping.h"
#include "syncfolder.h"

#include <QCloseEvent>
#include <QSessionManager>
#include <QUndoStack>

void MainWindow::keepBulleted(editor::BulletedTextEdit &editor)
{
    // Bullets stay on in both editors: typing into an emptied editor, or a paste, must not
    // take them away.
    if (editor.selectionBullets() != editor::BulletedTextEdit::BulletState::On) {
        editor.setSelectionBulleted(true);
        editor.setBulletIndent(10);
    }
}

void MainWindow::bindEditorsToCalendar()
{
    // The editors are bound to the calendar: typing goes into it at once, and what changes
    // in it otherwise (a command, a reload) comes back into them.
    connect(
        m_dayEditor, &editor::BulletedTextEdit::storedTextChanged, this, &MainWindow::storeDayNote);
    connect(m_todoEditor, &editor::BulletedTextEdit::storedTextChanged, this, [this] {
        if (m_syncingToDo)
            return;
        m_syncingToDo = true;
        m_calendar.setToDo(m_todoEditor->storedText());
        m_syncingToDo = false;
        keepBulleted(*m_todoEditor);
    });
    // The editor's own typing coming back is passed over: its stored text is read once a key.
    connect(&m_calendar, &calendar::Calendar::noteChanged, this, [this](QDate day) {
        if (!m_syncingDayNote && day == selectedDate()
            && m_calendar.note(day) != m_dayEditor->storedText())
            loadDayNote();
    });
    connect(&m_calendar, &calendar::Calendar::notesChanged, this, [this] {
        m_monthGrid->redraw();
        if (m_calendar.note(selectedDate()) != m_dayEditor->storedText())
            loadDayNote();
    });
    connect(&m_calendar, &calendar::Calendar::toDoChanged, this, &MainWindow::showToDo);
    connect(&m_calendar, &calendar::Calendar::reloaded, this, &MainWindow::showReloaded);
    connect(&m_calendar, &calendar::Calendar::geometryRestored, this,
        [this] { applyStoredGeometry(m_calendar.restoredGeometry()); });
}

void MainWindow::loadDayNote()
{
    m_syncingDayNote = true;
    m_dayEditor->setStoredText(m_calendar.notes().note(selectedDate()));
    m_syncingDayNote = false;
}

void MainWindow::showToDo()
{
    if (m_syncingToDo || m_calendar.toDo() == m_todoEditor->storedText())
        return;
    m_syncingToDo = true;
    m_todoEditor->setStoredText(m_calendar.toDo());
    m_syncingToDo = false;
}

void MainWindow::showReloaded()
{
    showToDo();
    // At start-up the grid has no day yet: it is drawn when it gets one.
    if (!selectedDate().isValid())
        return;
    if (m_calendar.note(selectedDate()) != m_dayEditor->storedText())
        loadDayNote();
    m_monthGrid->redraw();
}

void MainWindow::storeDayNote()
{
    if (m_syncingDayNote)
        return;
    m_syncingDayNote = true;
    m_calendar.setNote(selectedDate(), m_dayEditor->storedText());
    m_syncingDayNote = false;
    keepBulleted(*m_dayEditor);
}

bool MainWindow::save()
{
    storeGeometry();
    // The file service marks the calendar saved; the undo stack's saved state is the window's.
    const bool saved = m_safeKeeping->save();
    if (saved) {
        m_undoStack->setClean();
        m_syncFolder->saved();
    }
    return saved;
}

void MainWindow::startSave()
{
    storeGeometry();
    m_safeKeeping->startSave();
}

bool MainWindow::maybeClose()
{
    // The file complete and what came of its Save told before the question, which may follow it.
    m_safeKeeping->waitForSave();
    if (m_safeKeeping->closesWithoutAsking())
        return true;
    if (m_safeKeeping->askToSaveChanges())
        return save(); // a failed save keeps the window open
    m_safeKeeping->discardChanges();
    return true;
}

void MainWindow::commitData(QSessionManager &manager)
{
    if (!manager.allowsInteraction()) {
        (void)m_file.writeRecoveryNow();
        return;
    }
    if (maybeClose())
        m_safeKeeping->sessionAnswered();
    else
        manager.cancel();
    manager.release();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (maybeClose())
        event->accept();
    else
        event->ignore();
}
