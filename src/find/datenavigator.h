// DateNavigator: the ways of moving the grid's selected date beyond its arrow keys: today, a
// typed date, the month and year steps (the Go menu, the month buttons and the grid's PgUp,
// PgDown, Home and End) and On This Day. It offers slots; the window builds the menu.
#pragma once

#include <QDate>
#include <QObject>

class QAbstractButton;
class QWidget;

namespace calendar {
class Calendar;
}

namespace grid {
class MonthGrid;
}

namespace find {

class DateNavigator : public QObject
{
    Q_OBJECT
public:
    // The dialogs open over `window`; On This Day reads the calendar's notes.
    DateNavigator(grid::MonthGrid &grid, const calendar::Calendar &calendar, QWidget &window);

    // The buttons step the month as Go > Previous and Next Month do, hand the keyboard to the
    // grid, and look disabled where the step would leave the range.
    void attachMonthButtons(QAbstractButton &previous, QAbstractButton &next);

public slots:
    void goToToday();
    void goToDate();
    void showOnThisDay();
    void stepMonth(int step);
    void stepYear(int step);
    void previousMonth() { stepMonth(-1); }
    void nextMonth() { stepMonth(1); }
    void previousYear() { stepYear(-1); }
    void nextYear() { stepYear(1); }

protected:
    // PgUp and PgDown step the month, Home and End go to the first and last day of the month,
    // while the grid has focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Selects the day unless it is selected already: a step that changes nothing does not
    // draw the grid again.
    void select(QDate day);
    void enableMonthButtons(QDate selected);

    grid::MonthGrid &m_grid;
    const calendar::Calendar &m_calendar;
    QWidget &m_window;
    QAbstractButton *m_previousMonth = nullptr;
    QAbstractButton *m_nextMonth = nullptr;
};

} // namespace find
