// The printed page of a month.
#include "printpage.h"

#include "platform/dates.h"
#include "printmonth.h"

#include <QLocale>

namespace printing {

QString monthTitle(const QString &selectedDate)
{
    return QLocale::c().toString(
        platform::parseEnglishDate(selectedDate).value_or(QDate()), u"MMMM yyyy");
}

void printCalendarPage(platform::PageCanvas &surface, const notes::NoteTable &notes,
    const QString &title, const QString &dateText, bool withNotes)
{
    surface.setResolution(1200);
    surface.setOrientation(QPageLayout::Landscape);
    surface.setPageSize(QSizeF(11, 8.5));

    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(11);
    surface.setFontBold(true);
    surface.setFontItalic(true);
    surface.setCursorX((float(surface.pageWidth()) - float(surface.textWidth(title))) / 2);
    surface.setCursorY(0.25);
    surface.drawTextLine(title);

    Calendar3::PrintMonth(surface, notes, dateText, 0.5f, 0.5f, 10, 7.5f, withNotes);
    surface.finishPage();
}

} // namespace printing
