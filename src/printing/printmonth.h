// The printed month page: a header row of weekday names over a Sunday-first grid of day cells.
#pragma once

#include "notes/notetable.h"
#include "printing/pagecanvas.h"

#include <QDate>
#include <QStringList>

namespace printing {

// The seven weekday names, Sunday first, as wide as a column allows in the current font: full
// names, or three letters when "Wednesday" does not fit, or one when "Wed" does not fit either.
QStringList weekdayHeaderNames(const printing::PageCanvas &canvas, float columnWidth);

// Draws the month of the date into the grid box at (left, top), header row included, with each
// day's note from notes when withNotes. Draws no title and does not finish the page. Fails for
// an invalid date, and at the first cell that drawDayCell cannot draw.
platform::Outcome drawMonthGrid(printing::PageCanvas &canvas, const notes::NoteTable &notes,
    QDate month, float left, float top, float width, float height, bool withNotes);

} // namespace printing
