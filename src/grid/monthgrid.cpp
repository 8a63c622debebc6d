// MonthGrid: the selected date, its drawing and the ways of choosing it.
#include "monthgrid.h"

#include "monthdrawing.h"
#include "navigation.h"
#include "platform/clock.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace grid {

MonthGrid::MonthGrid(const notes::NoteTable &notes, QWidget *parent)
    : RetainedCanvas(parent)
    , m_notes(notes)
{
    setFocusPolicy(Qt::StrongFocus);
}

void MonthGrid::setSelectedDate(QDate date)
{
    if (!date.isValid())
        return;
    date = qBound(QDate(notes::kFirstYear, 1, 1), date, QDate(notes::kLastYear, 12, 31));
    const bool changed = date != m_selected;
    m_selected = date;
    redraw();
    if (changed)
        emit selectedDateChanged(m_selected);
}

void MonthGrid::redraw()
{
    drawMonth(*this, m_selected, m_notes);
}

void MonthGrid::stepMonth(int months)
{
    setSelectedDate(dateAfterMonthStep(m_selected, months, platform::today()));
    // The month buttons hand the keyboard to the grid, so the arrows go on from there.
    setFocus(Qt::OtherFocusReason);
}

void MonthGrid::showPreviousMonth()
{
    stepMonth(-1);
}

void MonthGrid::showNextMonth()
{
    stepMonth(+1);
}

void MonthGrid::mousePressEvent(QMouseEvent *event)
{
    // Accepted here: the base class would ignore it and pass the press on to the parent.
    event->accept();
    const QPointF twips(
        platform::twipsX(event->position().x()), platform::twipsY(event->position().y()));
    setSelectedDate(dateAt(*this, m_selected, twips).value_or(m_selected));
}

void MonthGrid::keyPressEvent(QKeyEvent *event)
{
    // Every key stops here, as it always has: none reaches the window from the grid.
    const auto moved = dateAfterArrowKey(m_selected, Qt::Key(event->key()), event->modifiers());
    if (!moved)
        redraw();
    else if (*moved != m_selected)
        setSelectedDate(*moved);
}

} // namespace grid
