// The printed year page.
#include "printyear.h"

#include "grid/monthgeometry.h"
#include "platform/monthshape.h"

#include <QLocale>
#include <QPrinter>

namespace printing {

namespace {

// Draws twelve small month grids under the year's title, each with its count of written days, on a
// printer's canvas or in a PDF file. The page routine sets up the canvas, divides a fixed area
// into equal boxes and has each month drawn inside its own box; the PDF routine runs it on a
// printer that writes to a file. All steps share the canvas's font and cursor, so each sets the
// font before it measures or draws text.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr double kLeft = 0.5;
constexpr double kTop = 0.6;
constexpr double kWidth = 10;
constexpr double kHeight = 7.8;
constexpr double kGap = 0.2; // between the months
constexpr int kWeekRows = 6; // every month as tall as the tallest, so the rows line up

// The singular is for 1 alone: 0 gives "0 days written".
QString daysWrittenText(int days)
{
    return days == 1 ? QStringLiteral("1 day written")
                     : QStringLiteral("%1 days written").arg(days);
}

// The month with its top-left corner at (left, top).
void drawMonth(PageCanvas &canvas, const notes::NoteTable &notes, int year, int month, double left,
    double top, double width, double height, int daysWritten)
{
    canvas.setFontSize(9);
    canvas.setFontBold(true);
    canvas.setFontItalic(false);
    const QString name = QLocale::c().standaloneMonthName(month);
    canvas.setCursorX(left + (width - canvas.textWidth(name)) / 2);
    canvas.setCursorY(top);
    canvas.drawTextLine(name);
    // Taken while the 9 point font is still set; after the change to 7 points the line height
    // would no longer be the name's.
    const double gridTop = top + canvas.lineHeight() * 1.2;

    canvas.setFontSize(7);
    canvas.setFontBold(false);
    // The count takes one line at the bottom of the box, so 1.3 lines leave a gap of 0.3 under the
    // grid.
    const double footer = canvas.lineHeight() * 1.3;
    const QString written = daysWrittenText(daysWritten);
    canvas.setCursorX(left + (width - canvas.textWidth(written)) / 2);
    canvas.setCursorY(top + height - canvas.lineHeight());
    canvas.drawTextLine(written);

    canvas.setFontSize(6);
    canvas.setFontBold(true);
    const double column = width / 7;
    const double headerHeight = canvas.lineHeight() * 1.2;
    // What the name, the weekday header and the footer leave of the height, in six equal rows; a
    // month with fewer weeks leaves the lower ones empty.
    const double row = (height - (gridTop - top) - footer - headerHeight) / kWeekRows;
    const auto names = platform::weekdayHeaderNames(float(column),
        float(canvas.textWidth(QStringLiteral("Wednesday"))),
        float(canvas.textWidth(QStringLiteral("Wed"))));
    for (int c = 0; c < 7; ++c) {
        canvas.setCursorX(left + c * column + (column - canvas.textWidth(names[c])) / 2);
        canvas.setCursorY(gridTop);
        canvas.drawTextLine(names[c]);
    }

    const platform::MonthShape shape = platform::monthShape(year, month);
    const double cellsTop = gridTop + headerHeight;
    for (int day = 1; day <= shape.days; ++day) {
        const grid::Cell cell = grid::cellOfDay(shape.firstWeekday, day);
        const double x = left + cell.column * column;
        const double y = cellsTop + cell.row * row;
        const QString &note = notes.text(month, day, year);
        // The colour marks alone: the weekends stay white on paper.
        if (grid::longestMarkRun(note, 4) >= 2) {
            // A fixed Monday in place of the day's real weekday keeps weekend shading out of the
            // style.
            const grid::CellStyle style = grid::cellStyleFor(Qt::Monday, note);
            canvas.fillRect(x, y, x + column, y + row, grid::cellColours(style, QPalette()).fill);
        }
        // Outlined after the fill, which would otherwise paint over the border.
        canvas.drawRectOutline(x, y, x + column, y + row);
        // Set for every day, with or without a note, so that one day's style never carries over to
        // the next.
        canvas.setFontBold(!note.isEmpty());
        canvas.setFontItalic(!note.isEmpty());
        canvas.setCursorX(x + column * 0.08);
        canvas.setCursorY(y + row * 0.05);
        canvas.drawTextLine(QString::number(day));
    }
}

} // namespace

platform::Outcome printYearPage(
    PageCanvas &canvas, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
{
    canvas.setResolution(1200);
    canvas.setOrientation(QPageLayout::Landscape);
    canvas.setPageSize(QSizeF(11, 8.5));
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(14);
    canvas.setFontBold(true);
    canvas.setFontItalic(true);
    const QString title = QString::number(year);
    canvas.setCursorX((canvas.pageWidth() - canvas.textWidth(title)) / 2);
    canvas.setCursorY(0.2);
    canvas.drawTextLine(title);

    // Four boxes and three gaps fill the width: (10 - 0.6) / 4 = 2.35; three boxes and two gaps
    // the height: (7.8 - 0.4) / 3, about 2.47.
    const double width = (kWidth - (kColumns - 1) * kGap) / kColumns;
    const double height = (kHeight - (kRows - 1) * kGap) / kRows;
    for (int m = 0; m < 12; ++m) {
        // Filled row by row: December, m = 11, falls in column 3 and row 2, so its left edge is
        // 0.5 + 3 * 2.55 = 8.15 and its right edge 10.5.
        drawMonth(canvas, notes, year, m + 1, kLeft + (m % kColumns) * (width + kGap),
            kTop + (m / kColumns) * (height + kGap), width, height, daysWritten[std::size_t(m)]);
    }
    return canvas.finishPage();
}

platform::Outcome writeYearPdf(
    const QString &path, const notes::NoteTable &notes, int year, const MonthlyDays &daysWritten)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(QString::number(year));
    PrinterPageCanvas canvas(printer);
    platform::Outcome written = printYearPage(canvas, notes, year, daysWritten);
    if (!written)
        canvas.discardPage();
    return written;
}

} // namespace printing
