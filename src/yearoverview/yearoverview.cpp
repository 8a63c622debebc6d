// YearOverview: the window's one instance and the way back to the grid.
#include "yearoverview.h"

#include "grid/monthgrid.h"
#include "smallmonth.h"
#include "yearoverviewwindow.h"

namespace yearoverview {

YearOverview::YearOverview(
    const calendar::Calendar &calendar, grid::MonthGrid &grid, QWidget &window)
    : QObject(&window)
    , m_calendar(calendar)
    , m_grid(grid)
    , m_mainWindow(window)
{
    setObjectName(QStringLiteral("yearOverview"));
}

YearOverviewWindow *YearOverview::window() const
{
    return m_window;
}

void YearOverview::open()
{
    if (!m_window) {
        // Kept when the window closes, and declared here because the window holds only a reference
        // to it.
        if (!m_counts)
            m_counts.emplace();
        m_window
            = new YearOverviewWindow(m_calendar, *m_counts, m_grid.firstDayOfWeek(), &m_mainWindow);
        // Closing deletes the window, which sets the QPointer to null, so the next open() builds a
        // new one.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_window, &YearOverviewWindow::daySelected, this, &YearOverview::selectInGrid);
    }
    // Comes before show(), as a new window has no year until a day is selected.
    m_window->setSelectedDate(m_grid.selectedDate());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // The month is taken from the window and not from the grid, because the window may have moved
    // the day into its range.
    m_window->month(m_window->selectedDate().month())->setFocus(Qt::OtherFocusReason);
}

void YearOverview::selectInGrid(QDate day)
{
    m_grid.setSelectedDate(day);
    m_mainWindow.raise();
    m_mainWindow.activateWindow();
}

} // namespace yearoverview
