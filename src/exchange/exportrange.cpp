// The ranges of an export.
#include "exchange/exportrange.h"

#include "notes/notetable.h"

#include <QLocale>
#include <algorithm>

namespace exchange {

namespace {

// Turns a kind of range and a selected day into the days covered, or into their title. Both
// functions clamp the day first, so title and range agree; an invalid day counts as the table's
// first.
QDate clampToTable(QDate d)
{
    if (!d.isValid())
        return notes::firstDay();
    return std::clamp(d, notes::firstDay(), notes::lastDay());
}

} // namespace

DayRange dayRange(RangeKind kind, QDate selected)
{
    const QDate d = clampToTable(selected);
    switch (kind) {
    case RangeKind::Year:
        return {QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)};
    case RangeKind::Month:
        // The month's own length ends the range: February 2004 runs from the 1st to the 29th.
        return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth())};
    case RangeKind::AllDays:
        break;
    }
    return {notes::firstDay(), notes::lastDay()};
}

QString rangeTitle(RangeKind kind, QDate selected)
{
    const QDate d = clampToTable(selected);
    switch (kind) {
    case RangeKind::Year:
        return QString::number(d.year());
    case RangeKind::Month:
        return QLocale::c().toString(d, u"MMMM yyyy");
    case RangeKind::AllDays:
        break;
    }
    return QStringLiteral("%1-%2").arg(notes::kFirstYear).arg(notes::kLastYear);
}

} // namespace exchange
