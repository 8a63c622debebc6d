// The month grid's arithmetic, free of widgets so that it can be checked directly.
#include "monthgeometry.h"

#include "platform/dates.h"
#include "platform/monthshape.h"
#include "platform/themecolour.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace grid {

std::optional<MonthFacts> monthFacts(QStringView selectedDate)
{
    const auto date = platform::parseEnglishDate(selectedDate);
    if (!date)
        return std::nullopt;
    MonthFacts f;
    f.monthName = QLocale::c().toString(*date, u"MMMM");
    f.month = date->month();
    f.yearText = QLocale::c().toString(*date, u"yyyy");
    f.year = date->year();
    f.selectedDay = date->day();
    const platform::MonthShape shape = platform::monthShape(f.year, f.month);
    f.firstWeekday = shape.firstWeekday;
    f.daysInMonth = shape.days;
    f.rows = shape.rows;
    return f;
}

Cell cellOfDay(int firstWeekday, int day)
{
    const int slot = firstWeekday - 1 + day - 1;
    return {slot % 7, slot / 7};
}

GridMetrics gridMetrics(float W, float H, float wednesdayHeight, int rows)
{
    GridMetrics m;
    m.headerHeight = 1.25f * wednesdayHeight;
    m.columnWidth = W / 7.0f;
    m.rowHeight = (H - m.headerHeight) / float(rows);
    return m;
}

CellRect cellRect(const GridMetrics &m, Cell cell)
{
    return {m.columnWidth * float(cell.column), m.headerHeight + m.rowHeight * float(cell.row),
        m.columnWidth, m.rowHeight};
}

std::optional<Cell> hitCell(const GridMetrics &m, float x, float y)
{
    if (!(y > m.headerHeight))
        return std::nullopt;
    return Cell{
        int(std::floor(x / m.columnWidth)), int(std::floor((y - m.headerHeight) / m.rowHeight))};
}

int longestMarkRun(QStringView note, int enough)
{
    int longest = 0;
    // Jumping from mark to mark with indexOf is far faster than testing every character
    // of a long note, and no part of the note is copied.
    qsizetype pos = note.indexOf(u'!');
    while (pos >= 0 && longest < enough) {
        qsizetype end = pos + 1;
        while (end < note.size() && note[end] == u'!')
            ++end;
        longest = std::max(longest, int(end - pos));
        pos = note.indexOf(u'!', end);
    }
    return std::min(longest, enough);
}

int cellStyle(int column, QStringView note)
{
    // The same as testing "!!", then "!!!", then "!!!!" as substrings, each overriding
    // the one before: the longest run anywhere in the note decides.
    switch (longestMarkRun(note, 4)) {
    case 4:
        return kStyleGreen;
    case 3:
        return kStyleRed;
    case 2:
        return kStylePaleYellow;
    default:
        return (column == 0 || column == 6) ? kStylePaleYellow : kStyleWeekday;
    }
}

StyleColours styleColours(int style)
{
    using namespace platform;
    switch (style) {
    case kStyleSelected:
        return {QColor(0, 0, 0), QColor(0, 0, 0), QColor(255, 255, 255)};
    case kStylePaleYellow:
        return {QColor(255, 255, 128), QPalette::Dark, QColor(0, 0, 0)};
    case kStyleBlank:
        return {QPalette::Button, QPalette::Dark, QColor(0, 0, 0)};
    case kStyleRed:
        return {QColor(255, 0, 0), QPalette::Dark, QColor(0, 0, 0)};
    case kStyleGreen:
        return {QColor(0, 128, 0), QPalette::Dark, QColor(255, 255, 255)};
    default:
        // The window text colour, which is black in the classic scheme: a dark theme's window
        // background would hide a fixed black number.
        return {QPalette::Base, QPalette::Dark, QPalette::Text};
    }
}

} // namespace grid
