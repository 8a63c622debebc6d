// Drawing the month of the selected date on the grid picture box, and picking a day by a
// click point.
#pragma once

#include "notes/notetable.h"
#include "platform/picturebox.h"

#include <QPointF>
#include <optional>

namespace Calendar3 {

// Fills one cell in a style of grid::CellStyle and prints " day " in its top-left corner
// (no number for day 0), bold italic when bold is set. The font is regular afterwards.
void DrawCell(platform::PictureBox &grid, float left, float top, float width, float height, int day,
    int style, bool bold = false);

// Draws the month of the selected date, grid.tag(), over the whole grid. A click point in
// twips on another day of the month makes that day the selected date first.
void DrawMonth(platform::PictureBox &grid, const notes::NoteTable &notes,
    std::optional<QPointF> click = std::nullopt);

} // namespace Calendar3
