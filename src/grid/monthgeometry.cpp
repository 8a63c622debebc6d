// The month grid's arithmetic, free of widgets so that it can be checked directly.
#include "monthgeometry.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace grid {

// Qt counts Monday as 1 to Sunday as 7, so the sum is taken from 0 and shifted back. With Sunday
// first, column 1 gives (7 - 1 + 1) % 7 + 1 = 1, Monday.
Qt::DayOfWeek weekdayOfColumn(int column, Qt::DayOfWeek firstDayOfWeek)
{
    return Qt::DayOfWeek((int(firstDayOfWeek) - 1 + column) % 7 + 1);
}

platform::MonthShape monthShapeOnGrid(int year, int month, Qt::DayOfWeek firstDayOfWeek)
{
    const QDate first(year, month, 1);
    platform::MonthShape m;
    // The 1-based column of the 1st; adding 7 keeps the dividend from going negative. September 1,
    // 2002 is a Sunday: column 7 when weeks start on Monday, column 1 when they start on Sunday.
    m.firstWeekday = (first.dayOfWeek() - int(firstDayOfWeek) + 7) % 7 + 1;
    m.days = first.daysInMonth();
    // The blanks before the 1st plus the days, rounded up to whole weeks: (6 + 30 + 6) / 7 = 6
    // rows for September 2002 from Monday, but (0 + 30 + 6) / 7 = 5 from Sunday.
    m.rows = (m.firstWeekday - 1 + m.days + 6) / 7;
    return m;
}

std::array<QString, 7> headerNames(float columnWidth,
    const std::function<float(const QString &)> &textWidth, const QLocale &locale,
    Qt::DayOfWeek firstDayOfWeek)
{
    // Wednesday is the widest name in English, not in every language: "Donnerstag" is wider
    // than "Mittwoch".
    float widestFull = 0;
    float widestShort = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        widestFull = std::max(widestFull, textWidth(locale.dayName(day)));
        widestShort = std::max(widestShort, textWidth(locale.dayName(day, QLocale::ShortFormat)));
    }
    // The names come back with Sunday at index 0, so they are rotated to the grid's first day
    // below; % 7 turns Qt's Sunday, 7, into that 0.
    const auto sundayFirst
        = platform::weekdayHeaderNames(columnWidth, widestFull, widestShort, locale);
    std::array<QString, 7> names;
    for (int column = 0; column < 7; ++column)
        names[std::size_t(column)]
            = sundayFirst[std::size_t(weekdayOfColumn(column, firstDayOfWeek) % 7)];
    return names;
}

// The inverse is never computed; dateAt compares cells instead. With the 1st in column 7, day 22
// is slot 6 + 21 = 27, which is column 6, row 3, both counted from 0.
Cell cellOfDay(int firstWeekday, int day)
{
    const int slot = firstWeekday - 1 + day - 1;
    return {slot % 7, slot / 7};
}

// The header takes a quarter more than one line of text and the weeks share the rest equally, so
// `rows` must not be 0.
GridMetrics gridMetrics(float width, float height, float wednesdayHeight, int rows)
{
    GridMetrics m;
    m.headerHeight = 1.25f * wednesdayHeight;
    m.columnWidth = width / 7.0f;
    m.rowHeight = (height - m.headerHeight) / float(rows);
    return m;
}

CellRect cellRect(const GridMetrics &m, Cell cell)
{
    return {m.columnWidth * float(cell.column), m.headerHeight + m.rowHeight * float(cell.row),
        m.columnWidth, m.rowHeight};
}

// A point exactly on the header's lower edge still counts as header. The cell is not limited to
// the grid: x equal to the full width gives column 7, and floor puts a negative x in column -1
// instead of 0. Callers must check the result.
std::optional<Cell> cellAt(const GridMetrics &m, float x, float y)
{
    if (!(y > m.headerHeight))
        return std::nullopt;
    return Cell{
        int(std::floor(x / m.columnWidth)), int(std::floor((y - m.headerHeight) / m.rowHeight))};
}

CellStyle cellStyleFor(Qt::DayOfWeek weekday, QStringView note)
{
    // The same as testing "!!", then "!!!", then "!!!!" as substrings, each overriding
    // the one before: the longest run anywhere in the note decides.
    switch (longestMarkRun(note, 4)) {
    case 4:
        return CellStyle::Green;
    case 3:
        return CellStyle::Red;
    case 2:
        return CellStyle::PaleYellow;
    // The weekend counts only when no mark decides, so a Saturday with "!!!" is red, not pale
    // yellow.
    default:
        return (weekday == Qt::Saturday || weekday == Qt::Sunday) ? CellStyle::PaleYellow
                                                                  : CellStyle::Plain;
    }
}

namespace {

// The relative luminance of WCAG, 0 for black to 1 for white: each sRGB channel is made linear
// before the weighted sum.
double relativeLuminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

constexpr double kTextContrast = 4.5;

} // namespace

// The order of the colours does not matter. The result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black and white.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

HeaderColours headerColours(const QPalette &palette)
{
    HeaderColours colours{palette.color(QPalette::Dark), palette.color(QPalette::Button),
        palette.color(QPalette::Light)};
    // A light palette keeps its own colours whatever their contrast. The worst fill for the
    // replacement has a luminance near 0.18, where black and white both reach about 4.58.
    if (isDarkPalette(palette) && contrastRatio(colours.text, colours.fill) < kTextContrast) {
        // One of the two always reaches 4.5:1, whatever the fill.
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        colours.text = contrastRatio(white, colours.fill) >= contrastRatio(black, colours.fill)
            ? white
            : black;
    }
    return colours;
}

// The marked styles have fixed fills and therefore fixed text colours; the palette's Text, light
// in a dark theme, could vanish on pale yellow.
CellColours cellColours(CellStyle style, const QPalette &palette)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor shadow = palette.color(QPalette::Dark);
    switch (style) {
    case CellStyle::Selected:
        // Black on the light Base stands out as much as white does on a dark one.
        return isDarkPalette(palette) ? CellColours{white, white, black}
                                      : CellColours{black, black, white};
    case CellStyle::PaleYellow:
        return {QColor(255, 255, 128), shadow, black};
    case CellStyle::Blank:
        return {palette.color(QPalette::Button), shadow, black};
    case CellStyle::Red:
        return {QColor(255, 0, 0), shadow, black};
    case CellStyle::Green:
        return {QColor(0, 128, 0), shadow, white};
    case CellStyle::Plain:
        break;
    }
    // Plain takes both fill and text from the palette, so the two change together with the theme.
    return {palette.color(QPalette::Base), shadow, palette.color(QPalette::Text)};
}

} // namespace grid
