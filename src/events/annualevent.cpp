// Placement of annual events by date or weekday ordinal, and their removal by month.
#include "annualevent.h"

#include "replacerepeatedly.h"
#include "weekdayordinal.h"

namespace events {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// True when no proper prefix of the text is also its suffix, so that two copies cannot overlap.
bool hasNoBorder(const QString &text)
{
    for (qsizetype k = 1; k < text.size(); ++k) {
        if (QStringView(text).first(k) == QStringView(text).last(k))
            return false;
    }
    return true;
}

// The text with every copy of search deleted as replaceRepeatedly deletes them. For a search
// text whose copies cannot overlap, deleting the copies found in one pass gives the same text
// whenever that text holds no copy any more; only a deletion that joins a new copy together
// needs the slower search from the start after each deletion.
QString withCopiesDeleted(const QString &text, const QString &search)
{
    if (!text.contains(search))
        return text;
    if (hasNoBorder(search)) {
        QString rest = QString(text).remove(search);
        if (!rest.contains(search))
            return rest;
    }
    return replaceRepeatedly(text, search, QString());
}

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
    case EventKind::NthWeekday:
    case EventKind::FourthWeekday: {
        int first = 1;
        while (first < 7 && QDate(year, month, first).dayOfWeek() != wanted)
            ++first;
        const int nth = kind == EventKind::FourthWeekday ? 4 : ordinalFromStart(selected);
        day = first + 7 * (nth - 1);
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

EventRemoval withEventRemoved(const QString &note, const QString &event)
{
    EventRemoval removal{note, 0};
    if (event.isEmpty() || !note.contains(event))
        return removal;
    // Each pass deletes whole copies of its search text, so the length it takes counts them.
    for (const QString &search : {event + kCrLf, kCrLf + event, event}) {
        if (!removal.note.contains(event))
            break;
        const QString rest = withCopiesDeleted(removal.note, search);
        removal.copies += int((removal.note.size() - rest.size()) / search.size());
        removal.note = rest;
    }
    return removal;
}

void removeAnnualEvent(notes::NoteTable &table, int month, const QString &event)
{
    if (event.isEmpty())
        return;
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        for (int day = 1; day <= notes::kDaySlots; ++day) {
            const QString *note = table.cell(month, day, year);
            if (!note || note->isEmpty())
                continue;
            const EventRemoval removal = withEventRemoved(*note, event);
            if (removal.copies > 0)
                table.setCell(month, day, year, removal.note);
        }
    }
}

void AnnualEventChange::applyTo(notes::NoteTable &table) const
{
    if (!selectedDate.isValid())
        return;
    if (kind)
        addAnnualEvent(table, *kind, selectedDate, event);
    else
        removeAnnualEvent(table, selectedDate.month(), event);
}

} // namespace events
