// The ranges of an export.
#include "exchange/exportrange.h"

#include "notes/notetable.h"

#include <QLocale>
#include <algorithm>
#include <map>

namespace exchange {

namespace {

// An invalid day becomes the table's first day and a day outside the table its nearest end, so a
// year or month taken from the result is one the table reaches.
QDate clampToTable(QDate d)
{
    if (!d.isValid())
        return notes::firstDay();
    return std::clamp(d, notes::firstDay(), notes::lastDay());
}

// The kept records of real days on the one side of the table's years, each day once.
QList<DayNote> keptDays(const notes::NoteTable &notes, const DayRange &range, bool before)
{
    // Compares the days, not the kind: only a range that is exactly the whole table brings the
    // kept days in.
    if (range.first != notes::firstDay() || range.last != notes::lastDay())
        return {};
    std::map<QDate, QString> days;
    for (const notes::KeptRecord &record : notes.keptRecords()) {
        const std::optional<QDate> day = record.day();
        if (!day || (before ? *day >= notes::firstDay() : *day <= notes::lastDay()))
            continue;
        const QString note = record.note();
        // Looking the day up adds an empty text for it even when the note is empty; the last loop
        // leaves such days out. Notes "a", "" and "b" of one day become "a\r\nb".
        QString &joined = days[*day];
        if (note.isEmpty())
            continue;
        joined += joined.isEmpty() ? note : QStringLiteral("\r\n") + note;
    }
    QList<DayNote> found;
    // The map is ordered by its key, which gives the date order.
    for (const auto &[day, note] : days)
        if (!note.isEmpty())
            found.append({day, note});
    return found;
}

} // namespace

QList<DayNote> keptDaysBefore(const notes::NoteTable &notes, const DayRange &range)
{
    return keptDays(notes, range, true);
}

QList<DayNote> keptDaysAfter(const notes::NoteTable &notes, const DayRange &range)
{
    return keptDays(notes, range, false);
}

DayRange dayRange(RangeKind kind, QDate selected)
{
    const QDate d = clampToTable(selected);
    switch (kind) {
    case RangeKind::Year:
        return {QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)};
    case RangeKind::Month:
        // daysInMonth() allows for leap years: February 2004 ends on the 29th.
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
        // The C locale keeps the month's name English whatever the user's language.
        return QLocale::c().toString(d, u"MMMM yyyy");
    case RangeKind::AllDays:
        break;
    }
    return QStringLiteral("%1-%2").arg(notes::kFirstYear).arg(notes::kLastYear);
}

} // namespace exchange
