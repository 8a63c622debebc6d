// Drawing the month of the selected date on a canvas, and the day under a point of it.
#pragma once

#include "monthgeometry.h"
#include "notes/notetable.h"
#include "retainedcanvas.h"

#include <QDate>
#include <QPointF>
#include <optional>

namespace grid {

// Fills one cell in a style and draws " day " in its top-left corner (no number for day 0),
// bold italic when the day has a note. The drawing font is regular afterwards.
void drawDayCell(RetainedCanvas &canvas, float left, float top, float width, float height, int day,
    CellStyle style, bool hasNote = false);

// The cells of a month of `rows` weeks over the whole canvas.
GridMetrics gridMetricsOf(const RetainedCanvas &canvas, int rows);

// Draws the month of the selected date over the whole canvas, its weeks starting on
// firstDayOfWeek: the weekday header, the blank cells, every day in its style and the selected
// day last. Nothing for an invalid date.
void drawMonth(RetainedCanvas &canvas, QDate selected, const notes::NoteTable &notes,
    Qt::DayOfWeek firstDayOfWeek);
// The same for the month of `shown`, with the selected day drawn as such only when it lies in
// that month. The cells' metrics, for what is drawn over them.
GridMetrics drawMonthOf(RetainedCanvas &canvas, QDate shown, QDate selected,
    const notes::NoteTable &notes, Qt::DayOfWeek firstDayOfWeek);

// The day of the selected date's month under a point in twips; none on the header and on the
// blank cells.
std::optional<QDate> dateAt(
    const RetainedCanvas &canvas, QDate selected, Qt::DayOfWeek firstDayOfWeek, QPointF twips);

} // namespace grid
