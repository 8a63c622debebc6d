// SmallMonth: the grid's drawing of a month, and the bars, the frame and the marks over it.
#include "smallmonth.h"

#include "grid/daytexts.h"
#include "grid/monthdrawing.h"
#include "platform/clock.h"
#include "platform/twips.h"
#include "statistics/figurestext.h"
#include "yearsteps.h"

#include <QMouseEvent>

namespace yearoverview {

namespace {

// Converts the edges and not the width and height, so that neighbouring cells meet without gaps or
// overlaps from rounding. A QRect made from two points includes the second, hence the -1: edges at
// 10 and 20 give the pixels 10 to 19.
QRect pixelsOf(const grid::CellRect &r)
{
    return QRect(QPoint(platform::pixelsX(r.left), platform::pixelsY(r.top)),
        QPoint(platform::pixelsX(r.left + r.width) - 1, platform::pixelsY(r.top + r.height) - 1));
}

} // namespace

SmallMonth::SmallMonth(const notes::NoteTable &notes, QWidget *parent)
    : RetainedCanvas(parent)
    , m_notes(notes)
{
    // A starting value: the year's window gives the month of the selected day Qt::StrongFocus, so
    // that Tab reaches it.
    setFocusPolicy(Qt::ClickFocus);
}

void SmallMonth::setMonth(int year, int month)
{
    m_year = year;
    m_month = month;
}

int SmallMonth::weekRows() const
{
    return grid::monthShapeOnGrid(m_year, m_month, m_firstDayOfWeek).rows;
}

std::optional<QDate> SmallMonth::dateInCell(grid::Cell cell) const
{
    const platform::MonthShape shape = grid::monthShapeOnGrid(m_year, m_month, m_firstDayOfWeek);
    // firstWeekday counts from 1, so firstWeekday - 1 cells are blank before the 1st. With
    // firstWeekday 4, column 3 of row 0 gives day 1 and column 2 gives 0, which is no day.
    const int day = cell.row * 7 + cell.column - (shape.firstWeekday - 1) + 1;
    // The column needs its own test: column 7 of row 0 would otherwise pass for the first cell of
    // row 1.
    if (cell.column < 0 || cell.column > 6 || cell.row < 0 || cell.row >= shape.rows || day < 1
        || day > shape.days)
        return std::nullopt;
    return QDate(m_year, m_month, day);
}

std::optional<grid::Cell> SmallMonth::selectedCell() const
{
    // A null date has year and month 0, so it selects no cell either.
    if (m_selected.year() != m_year || m_selected.month() != m_month)
        return std::nullopt;
    return grid::cellOfDay(
        grid::monthShapeOnGrid(m_year, m_month, m_firstDayOfWeek).firstWeekday, m_selected.day());
}

QRect SmallMonth::cellGeometry(grid::Cell cell) const
{
    return pixelsOf(grid::cellRect(grid::gridMetricsOf(*this, weekRows()), cell));
}

QRect SmallMonth::headerGeometry(int column) const
{
    const grid::GridMetrics m = grid::gridMetricsOf(*this, weekRows());
    return pixelsOf({m.columnWidth * float(column), 0, m.columnWidth, m.headerHeight});
}

QString SmallMonth::describeDay(QDate date) const
{
    const QString &note = m_notes.note(date);
    QStringList more;
    // m_words covers only the month shown; the day of another month would pick up the count of the
    // same day number here.
    if (!note.isEmpty() && date.year() == m_year && date.month() == m_month)
        more << statistics::wordsText(m_words[std::size_t(date.day() - 1)]);
    return grid::dayDescription(date, note, more);
}

std::optional<QDate> SmallMonth::dateAtPixel(QPoint pixel) const
{
    const auto cell = grid::cellAt(grid::gridMetricsOf(*this, weekRows()),
        float(platform::twipsX(pixel.x())), float(platform::twipsY(pixel.y())));
    // Blank cells before the 1st and after the last day give no date, like points outside the
    // cells.
    return cell ? dateInCell(*cell) : std::nullopt;
}

QSize SmallMonth::minimumSizeHint() const
{
    // Room for " 28 " and a bar under it in each cell of six weeks under the header.
    const int line = platform::pixelsY(lineHeightInTwips());
    const int column = platform::pixelsX(textWidthInTwips(QStringLiteral(" 28 "))) + 2;
    // Six rows whatever the month needs, so the hint does not change with the month. A line of 16
    // and a column of 26 pixels give 182 by 142.
    return {7 * column, line + 6 * (line + 5)};
}

QSize SmallMonth::sizeHint() const
{
    const QSize least = minimumSizeHint();
    // A quarter more than the minimum; multiplying before dividing keeps the fraction until the
    // end, so 182 becomes 227.
    return {least.width() * 5 / 4, least.height() * 5 / 4};
}

// The setters only store their values, so this has to follow them. The month grid is drawn first
// because the bars, frame and marks go on top of it.
void SmallMonth::redraw()
{
    const QDate month(m_year, m_month, 1);
    const grid::GridMetrics m
        = grid::drawMonthOf(*this, month, m_selected, m_notes, m_firstDayOfWeek);
    const platform::MonthShape shape = grid::monthShapeOnGrid(m_year, m_month, m_firstDayOfWeek);
    const QDate today = platform::today();
    // The drawing is in twips; px and py are one pixel across and down, so the marks below can be
    // measured in pixels.
    const float px = float(platform::twipsX(1));
    const float py = float(platform::twipsY(1));
    for (int d = 1; d <= shape.days; ++d) {
        const QDate day(m_year, m_month, d);
        const grid::Cell cell = grid::cellOfDay(shape.firstWeekday, d);
        const grid::CellRect r = grid::cellRect(m, cell);
        // Has to agree with the style that the grid gave the cell, since the ink is chosen for
        // that fill. Selection comes before the style of the weekday and note.
        const grid::CellStyle style = day == m_selected
            ? grid::CellStyle::Selected
            : grid::cellStyleFor(
                grid::weekdayOfColumn(cell.column, m_firstDayOfWeek), m_notes.note(day));
        // In the colour of the cell's number, which every style keeps readable on its fill.
        const QColor ink = grid::cellColours(style, palette()).text;
        if (const int level = wordLevel(m_words[std::size_t(d - 1)]); level > 0) {
            const float left = r.left + 2 * px;
            // The bar is inset by 2 pixels on both sides and grows with the level: half of
            // kWordLevels fills half of the remaining width. It is 2 pixels high and stops 2
            // pixels above the cell's bottom edge.
            const float width = (r.width - 4 * px) * float(level) / float(kWordLevels);
            fillRect(left, r.top + r.height - 4 * py, left + width, r.top + r.height - 2 * py, ink);
        }
        if (day == today) {
            // Two outlines, one inside the other, make a frame 2 pixels thick.
            for (int inset = 1; inset <= 2; ++inset) {
                drawRectOutline(r.left + float(inset) * px, r.top + float(inset) * py,
                    r.left + r.width - float(inset) * px, r.top + r.height - float(inset) * py,
                    ink);
            }
        }
        // A square of 5 pixels in the top right corner. The set holds full dates, so one set can
        // be given to all the months of a year.
        if (m_marked.contains(day)) {
            fillRect(r.left + r.width - 7 * px, r.top + 2 * py, r.left + r.width - 2 * px,
                r.top + 7 * py, palette().color(QPalette::Highlight));
        }
    }
}

void SmallMonth::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The press only reports the day; the selection changes when the owner calls setSelectedDate()
    // and redraw().
    if (const auto day = dateAtPixel(event->position().toPoint()))
        emit dayClicked(*day);
}

void SmallMonth::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // Qt delivers the first press of a double click separately, so dayClicked has already been
    // sent for it.
    if (const auto day = dateAtPixel(event->position().toPoint()))
        emit dayDoubleClicked(*day);
}

void SmallMonth::resizeEvent(QResizeEvent *event)
{
    RetainedCanvas::resizeEvent(event);
    // The cells' sizes follow from the widget's size, so the month is drawn afresh for each new
    // one.
    redraw();
}

} // namespace yearoverview
