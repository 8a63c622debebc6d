// The printed month page.
#include "printmonth.h"

#include "platform/dates.h"
#include "printcell.h"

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
    m.monthName = platform::formatDateText(date, u"mmmm");
    m.yearText = platform::formatDateText(date, u"yyyy");
    if (m.monthName.isEmpty() || m.yearText.isEmpty())
        return std::nullopt;
    const auto first = platform::parseDateText(m.monthName + QStringLiteral(" 1, ") + m.yearText);
    if (!first)
        return std::nullopt;
    m.firstWeekday = platform::weekday(*first);

    const auto dayExists = [&](int day) {
        return platform::isDateText(
            m.monthName + u' ' + QString::number(day) + QStringLiteral(", ") + m.yearText);
    };
    m.dayCount = dayExists(31) ? 31 : dayExists(30) ? 30 : dayExists(29) ? 29 : 28;

    m.rowCount = 5;
    if ((m.firstWeekday >= 6 && m.dayCount == 31) || (m.firstWeekday == 7 && m.dayCount == 30))
        m.rowCount = 6;
    else if (m.firstWeekday == 1 && m.dayCount == 28)
        m.rowCount = 4;
    return m;
}

QStringList headerNames(const platform::PrinterSurface &target, float columnWidth)
{
    QStringList names;
    for (int i = 1; i <= kColumns; ++i) {
        // March 1, 1998 is a Sunday.
        names << platform::formatDateText(
            QStringLiteral("March ") + QString::number(i) + QStringLiteral(", 1998"), u"dddd");
    }
    if (float(target.textWidth(QStringLiteral("Wednesday"))) >= columnWidth) {
        for (QString &n : names)
            n.truncate(3);
    }
    if (float(target.textWidth(QStringLiteral("Wed"))) >= columnWidth) {
        for (QString &n : names)
            n.truncate(1);
    }
    return names;
}

void PrintMonth(platform::PrinterSurface &target, const notes::NoteTable &notes,
    const QString &date, float left, float top, float width, float height, bool withNotes)
{
    const auto shape = monthShape(date);
    if (!shape)
        throw std::invalid_argument("not a date");
    const MonthShape &m = *shape;

    target.setFontName(QStringLiteral("Arial"));
    target.setFontSize(8);
    target.setFontBold(true);
    target.setFontItalic(false);

    const float headerHeight
        = kHeaderLeading * float(target.textHeight(QStringLiteral("Wednesday")));
    const float columnWidth = width / kColumns;
    const float rowHeight = (height - headerHeight) / float(m.rowCount);
    const QStringList names = headerNames(target, columnWidth);

    for (int i = 0; i < kColumns; ++i)
        target.box(left + float(i) * columnWidth, top, left + float(i + 1) * columnWidth,
            top + headerHeight);
    for (int i = 1; i <= kColumns; ++i) {
        const QString &name = names[i - 1];
        target.setCurrentX(
            left + float(i - 1) * columnWidth + (columnWidth - float(target.textWidth(name))) / 2);
        target.setCurrentY(top + (headerHeight - headerHeight / kHeaderLeading) / 2);
        target.printLine(name);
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
