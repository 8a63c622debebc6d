// MonthGrid: the selected date, its drawing and the ways of choosing it.
#include "monthgrid.h"

#include "daytexts.h"
#include "monthdrawing.h"
#include "monthgridaccessible.h"
#include "navigation.h"
#include "platform/monthshape.h"
#include "platform/twips.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

namespace grid {

// The notes are held by reference, so the table must outlive the grid.
MonthGrid::MonthGrid(const notes::NoteTable &notes, QWidget *parent)
    : RetainedCanvas(parent)
    , m_notes(notes)
{
    setFocusPolicy(Qt::StrongFocus);
}

void MonthGrid::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_firstDayOfWeek = day;
    redraw();
}

// weekRows(), dateInCell() and selectedCell() test m_selected before asking for the shape, since
// an invalid date has no year or month to lay out.
platform::MonthShape MonthGrid::shownMonthShape() const
{
    return monthShapeOnGrid(m_selected.year(), m_selected.month(), m_firstDayOfWeek);
}

void MonthGrid::setSelectedDate(QDate date)
{
    if (!date.isValid())
        return;
    // Clamped before the comparison, so a date past the end while the last day is selected counts
    // as no change and emits nothing.
    date = qBound(notes::firstDay(), date, notes::lastDay());
    const bool changed = date != m_selected;
    // An invalid QDate has month and year 0, so the first date set counts as a change of month
    // too.
    const bool monthChanged
        = changed && (date.month() != m_selected.month() || date.year() != m_selected.year());
    // Stored before the announcement, which finds the cell to announce by reading the selection
    // back from the grid.
    m_selected = date;
    redraw();
    if (changed) {
        announceSelectedDay(*this, monthChanged);
        emit selectedDateChanged(m_selected);
    }
}

int MonthGrid::weekRows() const
{
    if (!m_selected.isValid())
        return 0;
    return shownMonthShape().rows;
}

std::optional<QDate> MonthGrid::dateInCell(Cell cell) const
{
    if (!m_selected.isValid() || cell.column < 0 || cell.column > 6 || cell.row < 0)
        return std::nullopt;
    const platform::MonthShape shape = shownMonthShape();
    // On a Monday-first grid September 2002 has its 1st in the last column, so firstWeekday is 7:
    // row 0, column 6 gives 0 + 6 - 6 + 1 = 1, and row 1, column 0 gives 7 + 0 - 6 + 1 = 2. Blank
    // cells come out below 1 or above the month's length.
    const int day = cell.row * 7 + cell.column - (shape.firstWeekday - 1) + 1;
    if (cell.row >= shape.rows || day < 1 || day > shape.days)
        return std::nullopt;
    return QDate(m_selected.year(), m_selected.month(), day);
}

std::optional<Cell> MonthGrid::selectedCell() const
{
    if (!m_selected.isValid())
        return std::nullopt;
    return cellOfDay(shownMonthShape().firstWeekday, m_selected.day());
}

namespace {

// Converts both edges instead of the size, so cells that share an edge in twips share it in pixels
// whatever the rounding. The 1 is taken off because a QRect made from two points includes both.
QRect pixelsOf(float left, float top, float width, float height)
{
    const int x = platform::pixelsX(left);
    const int y = platform::pixelsY(top);
    return QRect(QPoint(x, y),
        QPoint(platform::pixelsX(left + width) - 1, platform::pixelsY(top + height) - 1));
}

} // namespace

QRect MonthGrid::cellGeometry(Cell cell) const
{
    // Before the first date weekRows() is 0; the metrics are then taken for one row.
    const CellRect r = cellRect(gridMetricsOf(*this, std::max(weekRows(), 1)), cell);
    return pixelsOf(r.left, r.top, r.width, r.height);
}

QRect MonthGrid::headerGeometry(int column) const
{
    const GridMetrics m = gridMetricsOf(*this, std::max(weekRows(), 1));
    return pixelsOf(m.columnWidth * float(column), 0, m.columnWidth, m.headerHeight);
}

QString MonthGrid::describeDay(QDate date) const
{
    return dayDescription(date, m_notes.note(date));
}

void MonthGrid::redraw()
{
    drawLater();
}

// Called by the canvas when its image is read or painted on. The pending flag is cleared
// beforehand, so the drawing calls made from here do not start it again.
void MonthGrid::drawPending()
{
    drawMonth(*this, m_selected, m_notes, m_firstDayOfWeek);
}

void MonthGrid::mousePressEvent(QMouseEvent *event)
{
    // Accepted here: the base class would ignore it and pass the press on to the parent.
    event->accept();
    const QPointF twips(
        platform::twipsX(event->position().x()), platform::twipsY(event->position().y()));
    setSelectedDate(dateAt(*this, m_selected, m_firstDayOfWeek, twips).value_or(m_selected));
}

void MonthGrid::keyPressEvent(QKeyEvent *event)
{
    // Every key stops here, as it always has: none reaches the window from the grid.
    const auto moved = dateAfterArrowKey(m_selected, Qt::Key(event->key()), event->modifiers());
    // An arrow that would leave the month returns the date unchanged, and setSelectedDate() is
    // skipped then because it would redraw.
    if (!moved)
        redraw();
    else if (*moved != m_selected)
        setSelectedDate(*moved);
}

bool MonthGrid::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return RetainedCanvas::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QPointF twips(platform::twipsX(help->pos().x()), platform::twipsY(help->pos().y()));
    if (const auto day = dateAt(*this, m_selected, m_firstDayOfWeek, twips)) {
        const Cell cell = cellOfDay(shownMonthShape().firstWeekday, day->day());
        // Given the cell's rectangle, Qt hides the tooltip once the mouse leaves that cell.
        QToolTip::showText(
            help->globalPos(), dayToolTip(*day, m_notes.note(*day)), this, cellGeometry(cell));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void MonthGrid::focusInEvent(QFocusEvent *event)
{
    RetainedCanvas::focusInEvent(event);
    // After the focus event that Qt sends for the whole grid once this returns: the last focus
    // is the one a screen reader reads out.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires.
        if (hasFocus())
            announceFocusedDay(*this);
    });
}

} // namespace grid
