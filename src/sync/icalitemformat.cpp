// The sync folder's iCalendar through the exchange's writer and reader.
#include "sync/icalitemformat.h"

#include "exchange/diaryidentity.h"
#include "exchange/icalentry.h"
#include "exchange/icalexport.h"
#include "exchange/icalparse.h"
#include "exchange/icalrecurrence.h"
#include "notes/notetable.h"
#include "recovery/folders.h"

namespace syncfolder {

namespace {

// Puts day notes and To Do items into iCalendar files and takes them out again, leaving the format
// itself to the exchange functions. Uids and files are made with the one calendar id given at
// construction, and options() adds the time to each file. Reading goes the other way: the file is
// parsed, entries of other kinds or with spoiling problems fall out, and the rest become
// FolderEntry values. No call changes the object, so the methods need no order.
class ICalendarFormat : public ItemFormat
{
public:
    ICalendarFormat(const QString &calendarId, std::function<QDateTime()> now)
        : m_calendarId(calendarId)
        , m_now(std::move(now))
    { }

    QString dayUid(QDate day) const override { return exchange::dayUid(day, m_calendarId); }
    QString toDoUid(const QString &text, int repeat) const override
    {
        return exchange::toDoUid(text, repeat, m_calendarId);
    }
    QByteArray dayFile(const QString &uid, QDate day, const QString &note) const override
    {
        return exchange::exportDayEntry(uid, day, note, options());
    }
    QByteArray toDoFile(const QString &uid, const QString &text) const override
    {
        return exchange::exportToDoEntry(uid, text, options());
    }

    // Judges each entry by itself, so one bad entry does not cost the file its others. An empty
    // result does not tell an unreadable file from one that holds only events.
    std::vector<FolderEntry> read(const QByteArray &file) const override
    {
        std::vector<FolderEntry> read;
        const exchange::ParsedFile parsed = exchange::parseICalendar(file);
        for (const exchange::ParsedEntry &entry : parsed.entries) {
            icalcomponent *c = entry.component;
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind != ICAL_VJOURNAL_COMPONENT && kind != ICAL_VTODO_COMPONENT)
                continue;
            // The kind goes along with the problem, so that the same problem can be judged
            // differently for a journal and for a to-do.
            if (std::any_of(entry.problems.begin(), entry.problems.end(),
                    [kind](const auto &problem) { return exchange::spoils(kind, problem); }))
                continue;
            FolderEntry e;
            e.uid = exchange::uidOf(c);
            bool dropped = false;
            if (kind == ICAL_VTODO_COMPONENT) {
                e.kind = FolderEntry::Kind::ToDo;
                // A To Do item is one line of the list: another program's lines become one.
                e.text = exchange::exactTexts(c, ICAL_SUMMARY_PROPERTY, &dropped)
                             .replace(QLatin1String("\r\n"), QLatin1String(" "));
                e.done = exchange::isDone(c);
            } else {
                // A cancelled journal is passed over, unlike a cancelled to-do, which stays as an
                // entry marked done.
                if (icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED)
                    continue;
                e.day = exchange::dateOf(icalcomponent_get_dtstart(c));
                // No Day entry leaves here with a date that the note table has no place for.
                if (!notes::holdsDay(e.day))
                    continue;
                // Another program's categories become tags, as the import makes them.
                e.text = exchange::withCategories(c, exchange::journalText(c, &dropped));
            }
            // Entries are told apart by uid, so one without it is left out.
            if (!e.uid.isEmpty())
                read.push_back(e);
        }
        return read;
    }

private:
    // Made anew for each file, so that the stamp is the time of writing; the same note written
    // twice can therefore differ in its bytes.
    exchange::ExportOptions options() const
    {
        exchange::ExportOptions o;
        o.calendarId = m_calendarId;
        o.stamp = m_now();
        return o;
    }

    QString m_calendarId;
    std::function<QDateTime()> m_now;
};

} // namespace

std::unique_ptr<ItemFormat> makeICalendarFormat(
    const QString &calendarId, std::function<QDateTime()> now)
{
    return std::make_unique<ICalendarFormat>(calendarId, std::move(now));
}

std::unique_ptr<ItemFormat> makeDiaryFormat(const QString &stateFolder, const QString &dataFile)
{
    // The same id as the exports', kept beside the recovery files under the data file's hash.
    const exchange::DiaryIdentity identity(stateFolder, recovery::pathHash(dataFile, 16));
    // The identity is needed only for its id, which the format keeps as its own string. The clock
    // is left at its default, the current time in UTC.
    return makeICalendarFormat(identity.idForExport());
}

} // namespace syncfolder
