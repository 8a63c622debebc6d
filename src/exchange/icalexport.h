// The iCalendar export: one VCALENDAR with a VJOURNAL for every day of the range that holds a
// note and a VTODO for every line of the To Do list that holds something.
#pragma once

#include "exchange/exportrange.h"
#include "notes/notetable.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace exchange {

struct ExportOptions
{
    DayRange range = dayRange(RangeKind::AllDays, {});
    bool includeToDo = true;
    // The diary's id (DiaryIdentity), named in the calendar's X-DENDRA-DIARY: the same day of
    // the same diary gets the same UID on every export, and so does the same To Do item, so a
    // calendar that imports the file twice updates its entries instead of doubling them.
    QString calendarId;
    // The DTSTAMP of every entry: when the export was made.
    QDateTime stamp;
};

// "-//Dendra Software//Dendra Calendar 1.2//EN".
QString productId();

// The lines of the To Do text that hold something, without their line ends.
QStringList toDoItems(const QString &toDo);

// Takes the file piece by piece, in order; false stops the writing.
using ExportSink = std::function<bool(QByteArrayView piece)>;

// The file, in UTF-8 with CR LF line ends, handed to sink an entry at a time; false when the
// sink stopped the writing.
bool exportICalendar(const notes::NoteTable &notes, const QString &toDo,
    const ExportOptions &options, const ExportSink &sink);

// The UIDs the export gives a day's entry and a To Do item (`repeat` counts the items of the
// same text before it).
QString dayUid(QDate day, const QString &calendarId);
QString toDoUid(const QString &item, int repeat, const QString &calendarId);

// One day's entry, or one To Do item, under that UID, as a calendar of its own: a file of a
// folder that holds one entry per file.
QByteArray exportDayEntry(
    const QString &uid, QDate day, const QString &note, const ExportOptions &options);
QByteArray exportToDoEntry(const QString &uid, const QString &item, const ExportOptions &options);

// The whole file at once.
QByteArray exportICalendar(
    const notes::NoteTable &notes, const QString &toDo, const ExportOptions &options);

} // namespace exchange
