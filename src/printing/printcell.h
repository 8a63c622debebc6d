// A cell of the printed month: its day number, the day's note laid out as bulleted lines with
// word wrap and hyphenation, and its border.
#pragma once

#include "notes/notetable.h"
#include "printing/pagecanvas.h"

#include <QDate>
#include <QString>

namespace printing {

// Lays the text out from the cursor, which is where the first bullet goes, in the current
// font: one bullet per paragraph at bulletX, lines broken at spaces to fit up to right, a word
// wider than the line broken with "-", and nothing started below bottom.
void drawBulletedNote(
    printing::PageCanvas &canvas, QString text, float bulletX, float right, float bottom);

// The cell with its top-left corner at (x, y): an invalid day is an empty cell (border only).
// Fails when the day's note is asked for and the day lies outside the note table; the cell is
// left unfinished then.
platform::Outcome drawDayCell(printing::PageCanvas &canvas, const notes::NoteTable &notes, float x,
    float y, float w, float h, QDate day, bool withNotes);

} // namespace printing
