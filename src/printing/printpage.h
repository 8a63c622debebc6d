// The whole printed page of a month: set-up, title line, month grid and end of document, the
// same for a printer queue and a PDF file.
#pragma once

#include "notes/notetable.h"
#include "platform/pagecanvas.h"

#include <QString>

namespace printing {

// The month text of the dialog and the title line, "September 2002" for any day of the month;
// empty when the text is no date.
QString monthTitle(const QString &selectedDate);

// High quality, landscape, a page of 11 x 8.5 units, the title centred at y 0.25, the month of
// dateText in the grid box from (0.5, 0.5) to (10.5, 8.0), then the end of the document.
// Throws what the surface and the month drawing throw; the caller withdraws the page then.
void printCalendarPage(platform::PageCanvas &surface, const notes::NoteTable &notes,
    const QString &title, const QString &dateText, bool withNotes);

} // namespace printing
