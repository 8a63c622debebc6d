// Which days an export covers: all days of the table, the selected day's year or its month.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QList>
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

struct DayNote
{
    QDate day;
    QString note;
};

// For the range of all days: the notes of the days before and after the table's years that the
// table keeps from its data file, each day once (records of one day joined), in date order;
// nothing for any other range. An export of all days holds them too.
QList<DayNote> keptDaysBefore(const notes::NoteTable &notes, const DayRange &range);
QList<DayNote> keptDaysAfter(const notes::NoteTable &notes, const DayRange &range);

// The range in words for a title: "1988-2038", "2002", "September 2002".
QString rangeTitle(RangeKind kind, QDate selected);

} // namespace exchange
