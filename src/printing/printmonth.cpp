// The printed month page.
#include "printmonth.h"

#include "platform/dates.h"
#include "platform/monthshape.h"
#include "printcell.h"

#include <QLocale>
#include <stdexcept>

namespace Calendar3 {

namespace {
constexpr float kHeaderLeading = 1.25f;
constexpr int kColumns = 7;
// Step 7 frames the first and the last row: seven cells each.
constexpr int kFrameCells = 2 * kColumns;
} // namespace

std::optional<MonthShape> monthShape(const QString &date)
{
    MonthShape m;
    m.monthName
        = QLocale::c().toString(platform::parseEnglishDate(date).value_or(QDate()), u"MMMM");
    m.yearText = QLocale::c().toString(platform::parseEnglishDate(date).value_or(QDate()), u"yyyy");
    if (m.monthName.isEmpty() || m.yearText.isEmpty())
        return std::nullopt;
    const auto first
        = platform::parseEnglishDate(m.monthName + QStringLiteral(" 1, ") + m.yearText);
    if (!first)
        return std::nullopt;
    const platform::MonthShape shape = platform::monthShape(first->year(), first->month());
    m.firstWeekday = shape.firstWeekday;
    m.dayCount = shape.days;
    m.rowCount = shape.rows;
    return m;
}

QStringList headerNames(const platform::PageCanvas &target, float columnWidth)
{
    const auto names = platform::weekdayHeaderNames(columnWidth,
        float(target.textWidth(QStringLiteral("Wednesday"))),
        float(target.textWidth(QStringLiteral("Wed"))));
    return QStringList(names.begin(), names.end());
}

void PrintMonth(platform::PageCanvas &target, const notes::NoteTable &notes, const QString &date,
    float left, float top, float width, float height, bool withNotes)
{
    const auto shape = monthShape(date);
    if (!shape)
        throw std::invalid_argument("not a date");
    const MonthShape &m = *shape;

    target.setFontName(QStringLiteral("Arial"));
    target.setFontSize(8);
    target.setFontBold(true);
    target.setFontItalic(false);

    const float headerHeight = kHeaderLeading * float(target.lineHeight());
    const float columnWidth = width / kColumns;
    const float rowHeight = (height - headerHeight) / float(m.rowCount);
    const QStringList names = headerNames(target, columnWidth);

    for (int i = 0; i < kColumns; ++i)
        target.drawRectOutline(left + float(i) * columnWidth, top,
            left + float(i + 1) * columnWidth, top + headerHeight);
    for (int i = 1; i <= kColumns; ++i) {
        const QString &name = names[i - 1];
        target.setCursorX(
            left + float(i - 1) * columnWidth + (columnWidth - float(target.textWidth(name))) / 2);
        target.setCursorY(top + (headerHeight - headerHeight / kHeaderLeading) / 2);
        target.drawTextLine(name);
    }

    const auto cellX = [&](int column) { return left + float(column) * columnWidth; };
    const auto cellY = [&](int row) { return top + headerHeight + float(row) * rowHeight; };

    int column = -1;
    int row = 0;
    for (int n = 0; n < kFrameCells; ++n) {
        if (++column == kColumns) {
            column = 0;
            row = m.rowCount - 1;
        }
        PrintCell(target, notes, cellX(column), cellY(row), columnWidth, rowHeight, 0, m.monthName,
            m.yearText, withNotes);
    }

    column = m.firstWeekday - 2;
    row = 0;
    for (int day = 1; day <= m.dayCount; ++day) {
        if (++column == kColumns) {
            column = 0;
            ++row;
        }
        PrintCell(target, notes, cellX(column), cellY(row), columnWidth, rowHeight, day,
            m.monthName, m.yearText, withNotes);
    }
}

} // namespace Calendar3
