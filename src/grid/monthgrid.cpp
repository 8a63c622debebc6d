// The month grid: header of weekday names, blank cells, one cell per day, selection last.
#include "monthgrid.h"

#include "monthgeometry.h"
#include "platform/monthshape.h"
#include "platform/themecolour.h"

namespace Calendar3 {

void DrawCell(platform::PictureBox &grid, float left, float top, float width, float height, int day,
    int style, bool bold)
{
    const grid::StyleColours colours = grid::styleColours(style);
    grid.setForeColor(colours.text);
    grid.fillBox(left, top, left + width, top + height, colours.fill);
    grid.box(left, top, left + width, top + height, colours.outline);
    if (day != 0) {
        grid.setFontBold(bold);
        grid.setFontItalic(bold);
        grid.setCurrentX(left);
        grid.setCurrentY(top);
        grid.print(u' ' + QString::number(day) + u' ');
    }
    grid.setFontBold(false);
    grid.setFontItalic(false);
}

void DrawMonth(
    platform::PictureBox &grid, const notes::NoteTable &notes, std::optional<QPointF> click)
{
    using namespace grid;
    const float W = float(grid.scaleWidth());
    const float H = float(grid.scaleHeight());
    const auto facts = monthFacts(grid.tag());
    if (!facts)
        return; // every writer of the tag keeps it a valid date; nothing sensible to draw
    const MonthFacts &f = *facts;

    static const QString kWednesday = QStringLiteral("Wednesday");
    static const QString kWed = QStringLiteral("Wed");
    const GridMetrics m = gridMetrics(W, H, float(grid.textHeight(kWednesday)), f.rows);
    const auto names = platform::weekdayHeaderNames(
        m.columnWidth, float(grid.textWidth(kWednesday)), float(grid.textWidth(kWed)));

    for (int i = 0; i < 7; ++i) {
        const float x = m.columnWidth * float(i);
        grid.fillBox(x, 0, x + m.columnWidth - 1, m.headerHeight, QPalette::Dark);
        grid.line(x, 0, x, m.headerHeight, QPalette::Button);
    }
    grid.setForeColor(QPalette::Light);
    for (int i = 0; i < 7; ++i) {
        grid.setCurrentX(
            m.columnWidth * float(i) + (m.columnWidth - float(grid.textWidth(names[i]))) / 2);
        grid.setCurrentY(0);
        grid.print(names[i]);
    }

    std::optional<Cell> hit;
    if (click)
        hit = hitCell(m, float(click->x()), float(click->y()));

    for (int row : {0, f.rows - 1}) {
        for (int column = 0; column < 7; ++column) {
            const CellRect r = cellRect(m, {column, row});
            DrawCell(grid, r.left, r.top, r.width, r.height, 0, kStyleBlank);
        }
    }

    int selectedDay = f.selectedDay;
    CellRect selection;
    for (int d = 1; d <= f.daysInMonth; ++d) {
        const QString &note = notes.text(f.month, d, f.year);
        const Cell cell = cellOfDay(f.firstWeekday, d);
        const CellRect r = cellRect(m, cell);
        DrawCell(grid, r.left, r.top, r.width, r.height, d, cellStyle(cell.column, note),
            !note.isEmpty());
        if (d == selectedDay) {
            selection = r;
        } else if (hit && *hit == cell) {
            selectedDay = d;
            grid.setTag(
                f.monthName + u' ' + QString::number(d) + QStringLiteral(", ") + f.yearText);
            selection = r;
        }
    }

    DrawCell(grid, selection.left, selection.top, selection.width, selection.height, selectedDay,
        kStyleSelected, !notes.text(f.month, selectedDay, f.year).isEmpty());
}

} // namespace Calendar3
