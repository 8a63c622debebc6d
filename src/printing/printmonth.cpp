// The printed month page.
#include "printmonth.h"

#include "platform/monthshape.h"
#include "printcell.h"

#include <QCoreApplication>

namespace printing {

namespace {
// Draws a month as a header row over rows of equal height. The header takes its height from the
// font, and the month's row count divides what is left of the box. drawDayCell then draws blank
// frames for the outer rows and after them the days; the first cell that fails ends the drawing.
constexpr float kHeaderLeading = 1.25f;
constexpr int kColumns = 7;
// The cells of the first and the last row are framed first, before any day is drawn.
constexpr int kFrameCells = 2 * kColumns;
} // namespace

QStringList weekdayHeaderNames(const printing::PageCanvas &canvas, float columnWidth)
{
    // Both widths are measured in the canvas's current font, so the caller sets the header font
    // first.
    const auto names = platform::weekdayHeaderNames(columnWidth,
        float(canvas.textWidth(QStringLiteral("Wednesday"))),
        float(canvas.textWidth(QStringLiteral("Wed"))));
    return QStringList(names.begin(), names.end());
}

platform::Outcome drawMonthGrid(printing::PageCanvas &canvas, const notes::NoteTable &notes,
    QDate month, float left, float top, float width, float height, bool withNotes)
{
    if (!month.isValid())
        return platform::Outcome::failed(QCoreApplication::translate("printing", "not a date"));
    const platform::MonthShape m = platform::monthShape(month.year(), month.month());

    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(8);
    canvas.setFontBold(true);
    canvas.setFontItalic(false);

    const float headerHeight = kHeaderLeading * float(canvas.lineHeight());
    const float columnWidth = width / kColumns;
    const float rowHeight = (height - headerHeight) / float(m.rows);
    const QStringList names = weekdayHeaderNames(canvas, columnWidth);

    for (int i = 0; i < kColumns; ++i)
        canvas.drawRectOutline(left + float(i) * columnWidth, top,
            left + float(i + 1) * columnWidth, top + headerHeight);
    for (int i = 1; i <= kColumns; ++i) {
        const QString &name = names[i - 1];
        canvas.setCursorX(
            left + float(i - 1) * columnWidth + (columnWidth - float(canvas.textWidth(name))) / 2);
        // Dividing by kHeaderLeading gives the line height back: a line of 100 makes a header of
        // 125, and the name starts 12.5 below its top.
        canvas.setCursorY(top + (headerHeight - headerHeight / kHeaderLeading) / 2);
        canvas.drawTextLine(name);
    }

    const auto cellX = [&](int column) { return left + float(column) * columnWidth; };
    const auto cellY = [&](int row) { return top + headerHeight + float(row) * rowHeight; };

    int column = -1;
    int row = 0;
    for (int n = 0; n < kFrameCells; ++n) {
        // The eighth cell wraps to column 0 and jumps straight to the last row; the rows between
        // get their borders from their days.
        if (++column == kColumns) {
            column = 0;
            row = m.rows - 1;
        }
        if (auto cell = drawDayCell(canvas, notes, cellX(column), cellY(row), columnWidth,
                rowHeight, QDate(), withNotes);
            !cell)
            return cell;
    }

    // One less than the zero-based column of day 1, because the loop advances before it draws. A
    // firstWeekday of 7 starts at 5, so day 1 lands in column 6 and day 2 wraps to column 0 of the
    // next row.
    column = m.firstWeekday - 2;
    row = 0;
    for (int day = 1; day <= m.days; ++day) {
        if (++column == kColumns) {
            column = 0;
            ++row;
        }
        if (auto cell = drawDayCell(canvas, notes, cellX(column), cellY(row), columnWidth,
                rowHeight, QDate(month.year(), month.month(), day), withNotes);
            !cell)
            return cell;
    }
    return platform::Outcome::done();
}

} // namespace printing
