// Which days an export covers: all days of the table, the selected day's year or its month.
#pragma once

#include <QDate>
#include <QString>

namespace exchange {

enum class RangeKind { AllDays, Year, Month };

// The first and last day, both included.
struct DayRange
{
    QDate first;
    QDate last;
    bool contains(QDate d) const { return d >= first && d <= last; }
};

// The range of that kind around the selected day; a selected day outside the table's years
// is brought into them first.
DayRange dayRange(RangeKind kind, QDate selected);

// The range in words for a title: "1988-2038", "2002", "September 2002".
QString rangeTitle(RangeKind kind, QDate selected);

} // namespace exchange
