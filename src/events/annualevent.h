// Annual events applied to the note table: added to the matching day of every year of the
// range, or removed from every day of one month in every year.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <QString>
#include <optional>

namespace events {

// Which day of each year receives an event chosen on a selected day.
enum class EventKind {
    SameDate, // the same month and day number ("September 22")
    NthWeekday, // the same occurrence of the weekday counted from the 1st ("2nd Monday in October")
    // The 4th occurrence of the weekday, which every month has ("4th Thursday in November");
    // chosen on a day 22 to 28.
    FourthWeekday,
    NthLastWeekday, // the same occurrence counted back from the month's end ("Last Monday in May")
};

// The note with the event put in front as its first line or lines: T + CR LF + S, or T alone
// when the note is empty.
QString withEventAdded(const QString &note, const QString &event);

// Day number, in the selected day's month of the given year, that receives an event of this
// kind; none when that month lacks the day (February 29 of a common year).
std::optional<int> eventDayInYear(EventKind kind, const QDate &selected, int year);

// Adds the event to its day in every year of the range, in ascending order.
void addAnnualEvent(
    notes::NoteTable &table, EventKind kind, const QDate &selected, const QString &event);

// A note with an event deleted as removeAnnualEvent deletes it, and how many copies of the
// event that deleted.
struct EventRemoval
{
    QString note;
    int copies = 0;
};
EventRemoval withEventRemoved(const QString &note, const QString &event);

// Removes the event from every day slot 1 to 31 of the month in every year: first each
// event + CR LF, then each CR LF + event, then what is left of the event. An empty event
// changes nothing.
void removeAnnualEvent(notes::NoteTable &table, int month, const QString &event);

// An annual event as the dialog's button asks for it: added on the day of its kind in every
// year, or, without a kind, removed from the selected day's month.
struct AnnualEventChange
{
    std::optional<EventKind> kind;
    QDate selectedDate;
    QString event;

    bool isRemoval() const { return !kind; }
    void applyTo(notes::NoteTable &table) const;
};

} // namespace events
