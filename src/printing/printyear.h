// The printed year page: the year's twelve months on one landscape page with their colour
// marks and, under each month, how many of its days were written; the same for a printer queue
// and a PDF file.
#pragma once

#include "notes/notetable.h"
#include "platform/outcome.h"
#include "printing/pagecanvas.h"

#include <QString>
#include <array>

namespace printing {

// The days written in each month, January first.
using MonthlyDays = std::array<int, 12>;

// 1200 dpi, landscape, a page of 11 x 8.5 units: the year centred at y 0.25, the months in
// four columns of three under it, Sunday first, in English as the month page is; then the
// finished page. Fails when the canvas fails; the caller discards the page then.
platform::Outcome printYearPage(
    PageCanvas &canvas, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten);

// Writes the year page to a PDF file; fails, with the reason, when the file cannot be written.
platform::Outcome writeYearPdf(
    const QString &path, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten);

} // namespace printing
