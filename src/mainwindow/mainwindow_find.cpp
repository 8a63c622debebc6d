// MainWindow: the find pane's controller and the date navigator, over the grid, the editors and
// the calendar document.
#include "editor/bulletedtextedit.h"
#include "find/datenavigator.h"
#include "find/findcontroller.h"
#include "grid/monthgrid.h"
#include "mainwindow.h"

#include <QToolButton>

void MainWindow::createFindAndDateNavigation()
{
    m_find = new find::FindController(m_calendar, *m_monthGrid, *m_dayEditor, *m_todoEditor, *this);
    // The stored geometry leaves the open pane's height out.
    connect(m_find, &find::FindController::heightAddedChanged, this, &MainWindow::storeGeometry);
    m_navigator = new find::DateNavigator(*m_monthGrid, m_calendar, *this);
    m_navigator->attachMonthButtons(*m_previousMonthButton, *m_nextMonthButton);
}
