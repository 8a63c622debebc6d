// MainWindow: the Edit and Go menus, the find pane and the grid's page keys, handed what the
// window owns.
#include "editor/bulletedtextedit.h"
#include "find/findandgo.h"
#include "grid/monthgrid.h"
#include "mainwindow.h"

void MainWindow::createFindAndGo(QMenu *before)
{
    m_findAndGo = new find::FindAndGo(m_calendar.notes(),
        {[this] { return selectedDate(); },
            [this](QDate day) { m_monthGrid->setSelectedDate(day); },
            [this] { return m_calendar.toDo(); }, [this] { return m_dayEditor; },
            [this] { return m_todoEditor; }},
        *this, before);
    m_findAndGo->watchGridKeys(m_monthGrid);
    for (auto signal : {&calendar::Calendar::notesChanged, &calendar::Calendar::toDoChanged,
             &calendar::Calendar::reloaded})
        connect(&m_calendar, signal, m_findAndGo, &find::FindAndGo::notesChanged);
    connect(
        &m_calendar, &calendar::Calendar::noteChanged, m_findAndGo, &find::FindAndGo::notesChanged);
}
