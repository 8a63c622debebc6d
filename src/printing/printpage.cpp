// The printed page of a month.
#include "printpage.h"

#include "printmonth.h"

#include <QLocale>

namespace printing {

// Lays out one month's page: page set-up and font, then the centred title, the month grid and the
// finish, where a failed grid is returned before the page is finished.
QString monthTitle(QDate month)
{
    return QLocale::c().toString(month, u"MMMM yyyy");
}

platform::Outcome printCalendarPage(
    printing::PageCanvas &canvas, const notes::NoteTable &notes, QDate month, bool withNotes)
{
    const QString title = monthTitle(month);
    canvas.setResolution(1200);
    canvas.setOrientation(QPageLayout::Landscape);
    canvas.setPageSize(QSizeF(11, 8.5));

    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(11);
    canvas.setFontBold(true);
    canvas.setFontItalic(true);
    // Measured after the font is set, since the width depends on it: a title 3 units wide on a
    // page 11 wide starts at 4.
    canvas.setCursorX((float(canvas.pageWidth()) - float(canvas.textWidth(title))) / 2);
    canvas.setCursorY(0.25);
    canvas.drawTextLine(title);

    if (auto grid = drawMonthGrid(canvas, notes, month, 0.5f, 0.5f, 10, 7.5f, withNotes); !grid)
        return grid;
    return canvas.finishPage();
}

} // namespace printing
