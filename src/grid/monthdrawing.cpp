// The month grid: header of weekday names, blank cells, one cell per day, selection last.
#include "monthdrawing.h"

#include <QLocale>

namespace grid {

// The fill goes down first, then the outline over its edge, then the number, because each step
// paints over the one before. The right and bottom edges are the coordinates where the next cells
// begin, so neighbours share a line and the cell drawn last decides its colour.
void drawDayCell(RetainedCanvas &canvas, float left, float top, float width, float height, int day,
    CellStyle style, bool hasNote)
{
    const CellColours colours = cellColours(style, canvas.palette());
    canvas.setPenColor(colours.text);
    canvas.fillRect(left, top, left + width, top + height, colours.fill);
    canvas.drawRectOutline(left, top, left + width, top + height, colours.outline);
    if (day != 0) {
        canvas.setDrawingFontBold(hasNote);
        canvas.setDrawingFontItalic(hasNote);
        canvas.setCursorPosition(QPointF(left, top));
        canvas.drawTextAtCursor(u' ' + QString::number(day) + u' ');
    }
    // The canvas keeps bold and italic between calls; without this reset, text drawn next would
    // inherit them from a day with a note.
    canvas.setDrawingFontBold(false);
    canvas.setDrawingFontItalic(false);
}

// Both the drawing and dateAt take their metrics from here, so a point is tested against the same
// cells that were painted.
GridMetrics gridMetricsOf(const RetainedCanvas &canvas, int rows)
{
    return gridMetrics(float(canvas.widthInTwips()), float(canvas.heightInTwips()),
        float(canvas.lineHeightInTwips()), rows);
}

void drawMonth(RetainedCanvas &canvas, QDate selected, const notes::NoteTable &notes,
    Qt::DayOfWeek firstDayOfWeek)
{
    if (selected.isValid())
        drawMonthOf(canvas, selected, selected, notes, firstDayOfWeek);
}

// `shown` must be valid, as nothing here checks it. `selected` may be invalid: its year and month
// are then 0 and match no month shown.
GridMetrics drawMonthOf(RetainedCanvas &canvas, QDate shown, QDate selected,
    const notes::NoteTable &notes, Qt::DayOfWeek firstDayOfWeek)
{
    const platform::MonthShape shape
        = monthShapeOnGrid(shown.year(), shown.month(), firstDayOfWeek);
    const QPalette &palette = canvas.palette();

    // The names of the program's language.
    const GridMetrics m = gridMetricsOf(canvas, shape.rows);
    const auto names = headerNames(
        m.columnWidth,
        [&canvas](const QString &text) { return float(canvas.textWidthInTwips(text)); }, QLocale(),
        firstDayOfWeek);

    const HeaderColours header = headerColours(palette);
    for (int i = 0; i < 7; ++i) {
        const float x = m.columnWidth * float(i);
        canvas.fillRect(x, 0, x + m.columnWidth - 1, m.headerHeight, header.fill);
        canvas.drawLine(x, 0, x, m.headerHeight, header.separator);
    }
    canvas.setPenColor(header.text);
    // A second pass, so that no later column's fill covers a name that runs over its column; such
    // a name gets a negative offset and overhangs both sides equally.
    for (int i = 0; i < 7; ++i) {
        canvas.setCursorPosition(QPointF(m.columnWidth * float(i)
                + (m.columnWidth - float(canvas.textWidthInTwips(names[i]))) / 2,
            0));
        canvas.drawTextAtCursor(names[i]);
    }

    // Only the first and last weeks can have cells without a day. Both are painted blank in full,
    // and the days then cover the cells they own.
    for (int row : {0, shape.rows - 1}) {
        for (int column = 0; column < 7; ++column) {
            const CellRect r = cellRect(m, {column, row});
            drawDayCell(canvas, r.left, r.top, r.width, r.height, 0, CellStyle::Blank);
        }
    }

    const bool selectedShown = selected.year() == shown.year() && selected.month() == shown.month();
    CellRect selection;
    for (int d = 1; d <= shape.days; ++d) {
        const QString &note = notes.text(shown.month(), d, shown.year());
        const Cell cell = cellOfDay(shape.firstWeekday, d);
        const CellRect r = cellRect(m, cell);
        drawDayCell(canvas, r.left, r.top, r.width, r.height, d,
            cellStyleFor(weekdayOfColumn(cell.column, firstDayOfWeek), note), !note.isEmpty());
        if (selectedShown && d == selected.day())
            selection = r;
    }

    // Drawn again after all the days, since the neighbours to the right and below have painted
    // over the shared edges of its outline.
    if (selectedShown) {
        drawDayCell(canvas, selection.left, selection.top, selection.width, selection.height,
            selected.day(), CellStyle::Selected, !notes.note(selected).isEmpty());
    }
    return m;
}

std::optional<QDate> dateAt(
    const RetainedCanvas &canvas, QDate selected, Qt::DayOfWeek firstDayOfWeek, QPointF twips)
{
    if (!selected.isValid())
        return std::nullopt;
    const platform::MonthShape shape
        = monthShapeOnGrid(selected.year(), selected.month(), firstDayOfWeek);
    const auto cell = cellAt(gridMetricsOf(canvas, shape.rows), float(twips.x()), float(twips.y()));
    if (!cell)
        return std::nullopt;
    // Searching the days, rather than computing one from the cell, also turns away blank cells and
    // cells outside the grid, such as column 7 at the right edge: no day matches them.
    for (int d = 1; d <= shape.days; ++d) {
        if (cellOfDay(shape.firstWeekday, d) == *cell)
            return QDate(selected.year(), selected.month(), d);
    }
    return std::nullopt;
}

} // namespace grid
