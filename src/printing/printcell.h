// A cell of the printed month: its day number, the day's note laid out as bulleted lines with
// word wrap and hyphenation, and its border.
#pragma once

#include "notes/notetable.h"
#include "platform/pagecanvas.h"

#include <QString>

namespace Calendar3 {

// Lays the text out from the current position, which is where the first bullet goes, in the
// current font: one bullet per paragraph at bulletX, lines broken at spaces to fit up to
// right, a word wider than the line broken with "-", and nothing started below bottom.
void PrintBulletedText(
    platform::PageCanvas &target, QString text, float bulletX, float right, float bottom);

// The cell with its top-left corner at (x, y): day 0 is an empty cell (border only). The note
// comes from notes for (month of monthName, day, year of yearText). Throws std::out_of_range
// for a year outside the note table and std::invalid_argument for an unknown month name.
void PrintCell(platform::PageCanvas &target, const notes::NoteTable &notes, float x, float y,
    float w, float h, int day, const QString &monthName, const QString &yearText, bool withNotes);

} // namespace Calendar3
