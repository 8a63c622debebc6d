// The month grid's arithmetic: the month of a selected date, its rows, the cell rectangles,
// the hit cell of a click, the weekday header names and the cell styles with their colours.
#pragma once

#include "platform/themecolour.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace grid {

// What DrawMonth derives from the selected date text.
struct MonthFacts
{
    QString monthName; // "September"
    int month = 0;
    QString yearText; // "2002"
    int year = 0;
    int selectedDay = 0;
    int firstWeekday = 0; // Sunday = 1
    int daysInMonth = 0;
    int rows = 0;
};

// The facts of a valid date text such as "September 22, 2002"; nullopt otherwise.
std::optional<MonthFacts> monthFacts(QStringView selectedDate);

struct Cell
{
    int column = 0; // 0 Sunday to 6 Saturday
    int row = 0; // 0 is the first week row, under the header
    friend bool operator==(const Cell &, const Cell &) = default;
};

Cell cellOfDay(int firstWeekday, int day);

// Single precision throughout, as the grid has always computed its cells.
struct GridMetrics
{
    float headerHeight = 0;
    float columnWidth = 0;
    float rowHeight = 0;
};

// W and H the grid's inner size, wednesdayHeight the text height of "Wednesday"; all twips.
GridMetrics gridMetrics(float W, float H, float wednesdayHeight, int rows);

struct CellRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

CellRect cellRect(const GridMetrics &m, Cell cell);

// The cell under a click point; none on the header row. The cell may lie outside the month.
std::optional<Cell> hitCell(const GridMetrics &m, float x, float y);

enum CellStyle : int {
    kStyleWeekday = 0,
    kStyleSelected = 1,
    kStylePaleYellow = 2,
    kStyleBlank = 3,
    kStyleRed = 4,
    kStyleGreen = 5,
};

// The length of the longest run of "!" in the note, counted up to enough.
int longestMarkRun(QStringView note, int enough);

// The style of a day from its column and its note's colour marks "!!", "!!!", "!!!!".
int cellStyle(int column, QStringView note);

struct StyleColours
{
    platform::ThemeColour fill;
    platform::ThemeColour outline;
    platform::ThemeColour text;
};

// Style outside 0 to 5 draws like style 0.
StyleColours styleColours(int style);

} // namespace grid
