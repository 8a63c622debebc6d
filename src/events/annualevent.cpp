// Placement of annual events by date or weekday ordinal, and their removal by month.
#include "annualevent.h"

#include "replacerepeatedly.h"
#include "weekdayordinal.h"

namespace events {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString withEventAdded(const QString &note, const QString &event)
{
    return note.isEmpty() ? event : event + kCrLf + note;
}

std::optional<int> eventDayInYear(EventKind kind, const QDate &selected, int year)
{
    const int month = selected.month();
    const int length = QDate(year, month, 1).daysInMonth();
    const int wanted = selected.dayOfWeek();
    int day = 0;
    switch (kind) {
    case EventKind::SameDate:
        day = selected.day();
        break;
    case EventKind::NthWeekday: {
        int first = 1;
        while (first < 7 && QDate(year, month, first).dayOfWeek() != wanted)
            ++first;
        day = first + 7 * (ordinalFromStart(selected) - 1);
        break;
    }
    case EventKind::NthLastWeekday: {
        // k counts weeks back from the last occurrence, by the selected month's own length.
        const int selectedLength = selected.daysInMonth();
        const int k = selected.day() > selectedLength - 7 ? 0
            : selected.day() > selectedLength - 14        ? 1
                                                          : 2;
        int last = length;
        while (last > length - 6 && QDate(year, month, last).dayOfWeek() != wanted)
            --last;
        day = last - 7 * k;
        break;
    }
    }
    if (day < 1 || day > length)
        return std::nullopt;
    return day;
}

void addAnnualEvent(
    notes::NoteTable &table, EventKind kind, const QDate &selected, const QString &event)
{
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        if (const auto day = eventDayInYear(kind, selected, year))
            table.setCell(selected.month(), *day, year,
                withEventAdded(table.text(selected.month(), *day, year), event));
    }
}

void removeAnnualEvent(notes::NoteTable &table, int month, const QString &event)
{
    if (event.isEmpty())
        return;
    const QString withBreakAfter = event + kCrLf;
    const QString withBreakBefore = kCrLf + event;
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        for (int day = 1; day <= notes::kDaySlots; ++day) {
            const QString *note = table.cell(month, day, year);
            if (!note || note->isEmpty())
                continue;
            QString text = replaceRepeatedly(*note, withBreakAfter, QString());
            text = replaceRepeatedly(text, withBreakBefore, QString());
            text = replaceRepeatedly(text, event, QString());
            if (text != *note)
                table.setCell(month, day, year, text);
        }
    }
}

} // namespace events
