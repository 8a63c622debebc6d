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
            [this] { return m_todoEditor->storedText(); }, [this] { return m_dayEditor; },
            [this] { return m_todoEditor; }},
        *this, before);
    m_findAndGo->watchGridKeys(m_monthGrid);
    for (editor::BulletedTextEdit *editor : {m_dayEditor, m_todoEditor})
        connect(editor, &editor::BulletedTextEdit::storedTextChanged, m_findAndGo,
            &find::FindAndGo::notesChanged);
}
