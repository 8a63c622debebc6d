// DateNavigator: the date steps, the dialogs and the grid's page keys.
#include "datenavigator.h"

#include "calendar/calendar.h"
#include "datesteps.h"
#include "gotodatedialog.h"
#include "grid/monthgrid.h"
#include "onthisdaywindow.h"
#include "platform/clock.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace find {

// Moves the grid's selected date by month, by year, to today or to a day picked in a dialog. The
// selected date is kept in the grid alone, so a step reads it there, works out a target day and
// passes it to select(), which writes it back only if it differs. The grid's change signal then
// refreshes the month buttons, once they are attached. The page keys arrive through an event
// filter on the grid and run the same steps.
DateNavigator::DateNavigator(
    grid::MonthGrid &grid, const calendar::Calendar &calendar, QWidget &window)
    : QObject(&window)
    , m_grid(grid)
    , m_calendar(calendar)
    , m_window(window)
{
    setObjectName(QStringLiteral("dateNavigator"));
    grid.installEventFilter(this);
}

void DateNavigator::attachMonthButtons(QAbstractButton &previous, QAbstractButton &next)
{
    m_previousMonth = &previous;
    m_nextMonth = &next;
    for (const auto &[button, step] : {std::pair{&previous, -1}, std::pair{&next, 1}}) {
        connect(button, &QAbstractButton::clicked, this, [this, step = step] {
            stepMonth(step);
            // The buttons hand the keyboard to the grid, so the arrows go on from there (and a
            // screen reader hears the new day as the focus arrives).
            m_grid.setFocus(Qt::OtherFocusReason);
        });
    }
    connect(
        &m_grid, &grid::MonthGrid::selectedDateChanged, this, &DateNavigator::enableMonthButtons);
    // The signal reports later changes only, so the buttons are set here for the day selected now.
    enableMonthButtons(m_grid.selectedDate());
}

void DateNavigator::enableMonthButtons(QDate selected)
{
    // Both pointers are set together in attachMonthButtons(), so testing one covers the two.
    if (!m_previousMonth || !selected.isValid())
        return;
    // With a day of December 2038 selected, a step of 1 leads to January 1, 2039, outside the
    // range, so Next is disabled.
    m_previousMonth->setEnabled(!monthStepStays(selected, -1));
    m_nextMonth->setEnabled(!monthStepStays(selected, 1));
}

void DateNavigator::select(QDate day)
{
    if (day != m_grid.selectedDate())
        m_grid.setSelectedDate(day);
}

void DateNavigator::goToToday()
{
    select(platform::today());
}

void DateNavigator::goToDate()
{
    GoToDateDialog dialog(m_grid.selectedDate(), &m_window, m_grid.firstDayOfWeek());
    // Cancelling the dialog leaves the selection as it was.
    if (dialog.exec() == QDialog::Accepted)
        select(dialog.chosenDate());
}

void DateNavigator::showOnThisDay()
{
    OnThisDayWindow window(m_calendar.notes(), m_grid.selectedDate(), &m_window);
    connect(&window, &OnThisDayWindow::daySelected, this, &DateNavigator::select);
    window.exec();
}

void DateNavigator::stepMonth(int step)
{
    select(monthStep(m_grid.selectedDate(), step, platform::today()));
}

void DateNavigator::stepYear(int step)
{
    select(yearStep(m_grid.selectedDate(), step));
}

bool DateNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_grid || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Shift, Ctrl or Alt go on to the grid untouched; the keypad modifier is let through
    // so that the numeric keypad's PgUp and PgDown work too.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    const QDate selected = m_grid.selectedDate();
    switch (key->key()) {
    case Qt::Key_PageUp:
        stepMonth(-1);
        return true;
    case Qt::Key_PageDown:
        stepMonth(1);
        return true;
    case Qt::Key_Home:
        select(firstDayOfMonth(selected));
        return true;
    case Qt::Key_End:
        select(lastDayOfMonth(selected));
        return true;
    default:
        return false;
    }
}

} // namespace find
