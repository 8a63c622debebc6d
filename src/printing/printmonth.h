// The printed month page: a header row of weekday names over a Sunday-first grid of day cells.
#pragma once

#include "notes/notetable.h"
#include "platform/pagecanvas.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Calendar3 {

// The values that place a month's days on the page.
struct MonthShape
{
    QString monthName; // "September"
    QString yearText; // "2002"
    int firstWeekday = 0; // of the 1st, Sunday = 1
    int dayCount = 0;
    int rowCount = 0; // Sunday-first weeks that the month touches
    friend bool operator==(const MonthShape &, const MonthShape &) = default;
};

// The month of a date text such as "September 22, 2002"; nothing when it is no date.
std::optional<MonthShape> monthShape(const QString &date);

// The seven weekday names, Sunday first, as wide as a column allows in the current font: full
// names, or three letters when "Wednesday" does not fit, or one when "Wed" does not fit either.
QStringList headerNames(const platform::PageCanvas &target, float columnWidth);

// Draws the month of the date into the grid box at (left, top), header row included, with each
// day's note from notes when withNotes. Prints no title and does not end the document. Throws
// std::invalid_argument when date is no date, and whatever PrintCell throws.
void PrintMonth(platform::PageCanvas &target, const notes::NoteTable &notes, const QString &date,
    float left, float top, float width, float height, bool withNotes);

} // namespace Calendar3
