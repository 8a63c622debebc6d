// The month grid's arithmetic: the week's columns and their header names, the cells of a
// month's days, the cell rectangles, the cell under a click, and the cell styles and colours.
#pragma once

#include "notes/marks.h"
#include "platform/monthshape.h"

#include <QColor>
#include <QLocale>
#include <QPalette>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

namespace grid {

struct Cell
{
    int column = 0; // 0 is the first day of the week, 6 the last
    int row = 0; // 0 is the first week row, under the header
    friend bool operator==(const Cell &, const Cell &) = default;
};

// The weekday shown in a column of a grid whose weeks start on firstDayOfWeek.
Qt::DayOfWeek weekdayOfColumn(int column, Qt::DayOfWeek firstDayOfWeek);

// The month on a grid whose weeks start on firstDayOfWeek: firstWeekday is the column of the
// 1st counted from 1 (on a Sunday-first grid the 1st's weekday with Sunday 1, as the printed
// page has it), rows the weeks that the month touches.
platform::MonthShape monthShapeOnGrid(int year, int month, Qt::DayOfWeek firstDayOfWeek);

// The cell of a day, the 1st standing in column firstWeekday - 1 of the first row.
Cell cellOfDay(int firstWeekday, int day);

// The header's weekday names from firstDayOfWeek on, in the locale's language: in full when
// every full name fits the column, else the short names ("Wed", "Do."), else their first
// letters, measured by textWidth in the header's font on the widest name of each form.
std::array<QString, 7> headerNames(float columnWidth,
    const std::function<float(const QString &)> &textWidth, const QLocale &locale,
    Qt::DayOfWeek firstDayOfWeek);

// Single precision throughout, as the grid has always computed its cells.
struct GridMetrics
{
    float headerHeight = 0;
    float columnWidth = 0;
    float rowHeight = 0;
};

// width and height the grid's inner size, wednesdayHeight the text height of "Wednesday"; all
// twips.
GridMetrics gridMetrics(float width, float height, float wednesdayHeight, int rows);

struct CellRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

CellRect cellRect(const GridMetrics &m, Cell cell);

// The cell under a click point; none on the header row. The cell may lie outside the month.
std::optional<Cell> cellAt(const GridMetrics &m, float x, float y);

enum class CellStyle { Plain, Selected, PaleYellow, Blank, Red, Green };

using notes::longestMarkRun;

// The style of a day from its weekday (the weekend is pale yellow) and its note's colour marks
// "!!", "!!!", "!!!!".
CellStyle cellStyleFor(Qt::DayOfWeek weekday, QStringView note);

struct CellColours
{
    QColor fill;
    QColor outline;
    QColor text;
};

// The contrast ratio of two colours as WCAG defines it, from their relative luminance: 1 for
// the same colour up to 21 for black and white.
double contrastRatio(const QColor &a, const QColor &b);

// A dark theme is one whose window background is dark (Qt 6.4 gives no colour-scheme hint).
bool isDarkPalette(const QPalette &palette);

// The theme's part of the colours comes from the palette: a plain day on the Base colour with
// its number in Text (a dark theme's background would hide a fixed black number), outlines in
// Dark, blank cells on the Button face. The selected day stands out as black on a light theme
// and as white on a dark one, its number the other of the two. Pale yellow, red and green are
// the colour marks' own in any theme.
CellColours cellColours(CellStyle style, const QPalette &palette);

struct HeaderColours
{
    QColor fill;
    QColor separator; // the line at each column's left
    QColor text;
};

// The weekday header: on the Dark colour with the Button face between the columns, the names in
// Light. On a dark theme, whose Light may lie close to its Dark, the names are in white or black
// instead wherever Light falls short of 4.5:1 against the fill.
HeaderColours headerColours(const QPalette &palette);

} // namespace grid
