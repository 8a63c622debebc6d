// The whole printed page of a month: set-up, title line, month grid and the finished page, the
// same for a printer queue and a PDF file.
#pragma once

#include "notes/notetable.h"
#include "printing/pagecanvas.h"

#include <QDate>
#include <QString>

namespace printing {

// The printed page's title line and the document's name, "September 2002" for any day of the
// month, in English as the rest of the page, whatever the program's language; empty for an
// invalid date.
QString monthTitle(QDate month);

// 1200 dpi, landscape, a page of 11 x 8.5 units, the month's title centred at y 0.25, the month
// in the grid box from (0.5, 0.5) to (10.5, 8.0), then the finished page. Fails when the month
// drawing or the canvas fails; the caller discards the page then.
platform::Outcome printCalendarPage(
    printing::PageCanvas &canvas, const notes::NoteTable &notes, QDate month, bool withNotes);

} // namespace printing
