// The iCalendar export through libical, which folds, escapes and ends the lines.
#include "exchange/icalexport.h"

#include "exchange/diaryidentity.h"
#include "exchange/icalptr.h"
#include "exchange/icaltext.h"
#include "tags/tagtext.h"

#include <QCryptographicHash>
#include <QHash>

namespace exchange {

namespace {

icaltimetype dateValue(QDate d)
{
    icaltimetype t = icaltime_null_date();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    return t;
}

icaltimetype utcValue(const QDateTime &when)
{
    return icaltime_from_timet_with_zone(
        time_t(when.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

// A short, fixed digest of the diary's id, the same in every UID of the diary.
QByteArray calendarDigest(const QString &calendarId)
{
    return QCryptographicHash::hash(calendarId.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
}

// The first line that holds something, as a SUMMARY value holds it; empty when none does.
QString firstLine(const QString &note)
{
    for (qsizetype from = 0; from < note.size();) {
        qsizetype end = from;
        while (end < note.size() && note[end] != u'\r' && note[end] != u'\n')
            ++end;
        const QStringView line = QStringView(note).mid(from, end - from);
        if (!line.trimmed().isEmpty()) {
            const QString words = carriedText(line.toString());
            if (!words.trimmed().isEmpty())
                return words;
        }
        from = end + 1;
    }
    return {};
}

// The day and the diary only: the entry of a day stays the same entry whatever its text.
QByteArray journalUid(QDate day, const QByteArray &digest)
{
    return day.toString(u"yyyyMMdd").toLatin1() + '-' + digest + "@dendra-calendar";
}

// The text and the diary, not the item's place: adding or removing an item keeps the others'
// UIDs, and a sync sees one change.
QByteArray toDoUid(const QString &item, int repeat, const QByteArray &digest)
{
    const QByteArray itemDigest
        = QCryptographicHash::hash(item.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return "todo-" + itemDigest + '-' + QByteArray::number(repeat) + '-' + digest
        + "@dendra-calendar";
}

icalcomponent *journalEntry(
    QDate day, const QString &note, const QByteArray &uid, icaltimetype stamp)
{
    icalcomponent *entry = icalcomponent_new_vjournal();
    icalcomponent_add_property(entry, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(entry, icalproperty_new_dtstamp(stamp));
    icalproperty *start = icalproperty_new_dtstart(dateValue(day));
    icalproperty_add_parameter(start, icalparameter_new_value(ICAL_VALUE_DATE));
    icalcomponent_add_property(entry, start);
    addText(entry, ICAL_SUMMARY_PROPERTY, firstLine(note), false);
    addText(entry, ICAL_DESCRIPTION_PROPERTY, note, true);
    // The day's tags, for the calendars that sort entries by category.
    for (const QString &tag : tags::distinctTags(note))
        icalcomponent_add_property(
            entry, icalproperty_new_categories(tag.sliced(1).toUtf8().constData()));
    return entry;
}

icalcomponent *toDoEntry(const QString &item, const QByteArray &uid, icaltimetype stamp)
{
    icalcomponent *entry = icalcomponent_new_vtodo();
    icalcomponent_add_property(entry, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(entry, icalproperty_new_dtstamp(stamp));
    addText(entry, ICAL_SUMMARY_PROPERTY, item, true);
    icalcomponent_add_property(entry, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
    return entry;
}

// The VCALENDAR around the entries, without them.
IcalComponentPtr calendarShell(const ExportOptions &options)
{
    IcalComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        calendar.get(), icalproperty_new_prodid(productId().toUtf8().constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    if (!options.calendarId.isEmpty()) {
        icalproperty *id = icalproperty_new_x(options.calendarId.toUtf8().constData());
        icalproperty_set_x_name(id, kDiaryIdProperty);
        icalcomponent_add_property(calendar.get(), id);
    }
    return calendar;
}

QByteArray alone(icalcomponent *entry, const ExportOptions &options)
{
    const IcalComponentPtr calendar = calendarShell(options);
    icalcomponent_add_component(calendar.get(), entry);
    const IcalString text(icalcomponent_as_ical_string_r(calendar.get()));
    return QByteArray(text.get());
}

} // namespace

QString dayUid(QDate day, const QString &calendarId)
{
    return QString::fromLatin1(journalUid(day, calendarDigest(calendarId)));
}

QString toDoUid(const QString &item, int repeat, const QString &calendarId)
{
    return QString::fromLatin1(toDoUid(item, repeat, calendarDigest(calendarId)));
}

QByteArray exportDayEntry(
    const QString &uid, QDate day, const QString &note, const ExportOptions &options)
{
    return alone(journalEntry(day, note, uid.toUtf8(), utcValue(options.stamp)), options);
}

QByteArray exportToDoEntry(const QString &uid, const QString &item, const ExportOptions &options)
{
    return alone(toDoEntry(item, uid.toUtf8(), utcValue(options.stamp)), options);
}

QString productId()
{
    return QStringLiteral("-//Dendra Software//Dendra Calendar " DENDRA_VERSION "//EN");
}

QStringList toDoItems(const QString &toDo)
{
    QStringList items;
    for (const QString &line :
        QString(toDo).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n'))
        if (!line.trimmed().isEmpty())
            items.append(line);
    return items;
}

bool exportICalendar(const notes::NoteTable &notes, const QString &toDo,
    const ExportOptions &options, const ExportSink &sink)
{
    const QByteArray digest = calendarDigest(options.calendarId);
    const icaltimetype stamp = utcValue(options.stamp);
    const IcalComponentPtr calendar = calendarShell(options);

    // The calendar is written one entry at a time, each made, written and freed, rather than
    // as one tree of every entry: the same text with a fraction of the memory. Its own lines
    // go around them, cut where the library ends the calendar.
    const IcalString shell(icalcomponent_as_ical_string_r(calendar.get()));
    const QByteArrayView shellText(shell.get());
    const QByteArrayView end("END:VCALENDAR\r\n");
    if (!sink(shellText.chopped(end.size())))
        return false;

    const auto write = [&](icalcomponent *entry) {
        const IcalComponentPtr owned(entry);
        const IcalString text(icalcomponent_as_ical_string_r(entry));
        return sink(QByteArrayView(text.get()));
    };
    if (options.includeToDo) {
        QHash<QString, int> seen;
        for (const QString &item : toDoItems(toDo))
            if (!write(toDoEntry(item, toDoUid(item, seen[item]++, digest), stamp)))
                return false;
    }
    for (const DayNote &kept : keptDaysBefore(notes, options.range))
        if (!write(journalEntry(kept.day, kept.note, journalUid(kept.day, digest), stamp)))
            return false;
    for (QDate d = options.range.first; d <= options.range.last; d = d.addDays(1)) {
        const QString &note = notes.note(d);
        if (!note.isEmpty() && !write(journalEntry(d, note, journalUid(d, digest), stamp)))
            return false;
    }
    for (const DayNote &kept : keptDaysAfter(notes, options.range))
        if (!write(journalEntry(kept.day, kept.note, journalUid(kept.day, digest), stamp)))
            return false;
    return sink(end);
}

QByteArray exportICalendar(
    const notes::NoteTable &notes, const QString &toDo, const ExportOptions &options)
{
    QByteArray out;
    exportICalendar(notes, toDo, options, [&](QByteArrayView piece) {
        out.append(piece);
        return true;
    });
    return out;
}

} // namespace exchange
