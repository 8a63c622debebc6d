// The printed page of a month.
#include "printpage.h"

#include "platform/dates.h"
#include "printmonth.h"

namespace printing {

QString monthTitle(const QString &selectedDate)
{
    return platform::formatDateText(selectedDate, u"mmmm yyyy");
}

void printCalendarPage(platform::PrinterSurface &surface, const notes::NoteTable &notes,
    const QString &title, const QString &dateText, bool withNotes)
{
    surface.setPrintQuality(platform::PrinterSurface::kQualityHigh);
    surface.setOrientation(platform::PrinterSurface::Orientation::Landscape);
    surface.setScale(11, 8.5);

    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(11);
    surface.setFontBold(true);
    surface.setFontItalic(true);
    surface.setCurrentX((float(surface.scaleWidth()) - float(surface.textWidth(title))) / 2);
    surface.setCurrentY(0.25);
    surface.printLine(title);

    Calendar3::PrintMonth(surface, notes, dateText, 0.5f, 0.5f, 10, 7.5f, withNotes);
    surface.endDoc();
}

} // namespace printing
