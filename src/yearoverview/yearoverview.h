// YearOverview: Go > Year Overview for the main window: one overview window at a time, opened
// on the grid's selected day, whose chosen day goes back to the grid. The counts of the notes
// stay with it while the program runs, so opening the window again counts only what changed.
#pragma once

#include "statistics/diarycounts.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace calendar {
class Calendar;
}

namespace grid {
class MonthGrid;
}

namespace yearoverview {

class YearOverviewWindow;

class YearOverview : public QObject
{
    Q_OBJECT
public:
    YearOverview(const calendar::Calendar &calendar, grid::MonthGrid &grid, QWidget &window);

    // The open window; none while closed.
    YearOverviewWindow *window() const;

public slots:
    // Opens the window on the grid's selected day, or brings the open one forward on it.
    void open();

private:
    void selectInGrid(QDate day);

    const calendar::Calendar &m_calendar;
    grid::MonthGrid &m_grid;
    QWidget &m_mainWindow;
    // Made when the window first opens: its entries for every day are a megabyte of memory
    // that the start-up need not touch.
    std::optional<statistics::DiaryCounts> m_counts;
    QPointer<YearOverviewWindow> m_window;
};

} // namespace yearoverview
