// The iCalendar export read back with libical: entries, texts, UIDs and the file's lines.
#include "exchange/diaryidentity.h"
#include "exchange/icalexport.h"
#include "exchange/icalptr.h"
#include "fixturetable.h"

#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <gtest/gtest.h>

using exchange::ExportOptions;
using exchange::IcalComponentPtr;

namespace {

// What the tests compare of one component. The day and the description are filled for journal
// entries; a To Do entry keeps an invalid day.
struct Entry
{
    QDate day;
    bool allDay = false;
    QString uid, summary, description;
};

// The value of the first property of this kind, or an empty string if there is none. libical owns
// the returned buffer and reuses it, so the text is copied at once.
QString textOf(icalcomponent *c, icalproperty_kind kind)
{
    icalproperty *p = icalcomponent_get_first_property(c, kind);
    return p ? QString::fromUtf8(icalproperty_get_value_as_string(p)) : QString();
}

// Owns the parsed calendar. The entries are copies and do not point into it, while the properties
// of the calendar itself are read through the pointer.
struct ReadBack
{
    IcalComponentPtr calendar;
    std::vector<Entry> journal, toDo;
};

// Parses an export with libical and sorts its components into journal and To Do entries, in the
// order of the file.
ReadBack readBack(const QByteArray &ics)
{
    ReadBack r;
    r.calendar.reset(icalparser_parse_string(ics.constData()));
    // libical gives null for text that it cannot parse. The lists are then empty, so a test that
    // expects no entries must check the calendar as well.
    if (!r.calendar)
        return r;
    // The position of the walk is kept inside the calendar component, so another walk over the
    // same calendar must not be started within this loop.
    for (icalcomponent *c = icalcomponent_get_first_component(r.calendar.get(), ICAL_ANY_COMPONENT);
         c; c = icalcomponent_get_next_component(r.calendar.get(), ICAL_ANY_COMPONENT)) {
        Entry e;
        e.uid = QString::fromUtf8(icalcomponent_get_uid(c));
        e.summary = QString::fromUtf8(icalcomponent_get_summary(c));
        if (icalcomponent_isa(c) == ICAL_VJOURNAL_COMPONENT) {
            const icaltimetype start = icalcomponent_get_dtstart(c);
            e.day = QDate(start.year, start.month, start.day);
            // Set when DTSTART is a date without a time.
            e.allDay = start.is_date;
            e.description = QString::fromUtf8(icalcomponent_get_description(c));
            r.journal.push_back(e);
        } else if (icalcomponent_isa(c) == ICAL_VTODO_COMPONENT) {
            r.toDo.push_back(e);
        }
    }
    return r;
}

// The time of the export is fixed, so two exports differ in nothing but what a test changes.
ExportOptions options(const QString &calendarId = QStringLiteral("/home/ann/diary.cal"))
{
    ExportOptions o;
    o.calendarId = calendarId;
    o.stamp = QDateTime(QDate(2026, 12, 22), QTime(8, 30), QTimeZone::utc());
    return o;
}

// libical gives line breaks back as LF, while the table keeps CR LF.
QString withLf(QString s)
{
    return s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

class IcalExport : public ::testing::Test
{
protected:
    void SetUp() override { fixture::fill(table); }
    notes::NoteTable table;
};

} // namespace

TEST_F(IcalExport, OneJournalEntryPerNoteWithItsTextsAndTheToDoList)
{
    const QByteArray ics = exchange::exportICalendar(table, fixture::kToDo, options());
    const ReadBack r = readBack(ics);
    ASSERT_TRUE(r.calendar);
    EXPECT_EQ(textOf(r.calendar.get(), ICAL_VERSION_PROPERTY), QStringLiteral("2.0"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^-//Dendra Software//Dendra Calendar \\d+\\.\\d+//EN$"))
            .match(textOf(r.calendar.get(), ICAL_PRODID_PROPERTY))
            .hasMatch())
        << textOf(r.calendar.get(), ICAL_PRODID_PROPERTY).toStdString();

    // Fatal, because the loop below uses the same index for the fixture's days. It also shows that
    // the entries come in date order.
    ASSERT_EQ(r.journal.size(), std::size(fixture::kDays));
    for (std::size_t i = 0; i < r.journal.size(); ++i) {
        const Entry &e = r.journal[i];
        const QString note = table.note(fixture::kDays[i]);
        EXPECT_EQ(e.day, fixture::kDays[i]);
        EXPECT_TRUE(e.allDay) << "DTSTART;VALUE=DATE";
        EXPECT_EQ(e.description, withLf(note));
    }
    EXPECT_EQ(r.journal[1].summary, QStringLiteral("Lunch with Anna, Ben; and Carl!!!"));
    // The first line that holds something.
    EXPECT_EQ(r.journal[2].summary, QStringLiteral("Second day, the first line empty"));
    // The long note comes back whole after folding and unfolding.
    EXPECT_EQ(r.journal[4].description.size(), 2048);

    // With the five journal entries this makes seven components, the number of DTSTAMP lines
    // expected below.
    ASSERT_EQ(r.toDo.size(), 2u);
    EXPECT_EQ(r.toDo[0].summary, QStringLiteral("Renew the passport"));
    EXPECT_EQ(r.toDo[1].summary, QStringLiteral("Book the dentist, at 9"));

    // Every DTSTAMP is the time of the export, in UTC.
    EXPECT_EQ(ics.count("DTSTAMP:20261222T083000Z\r\n"), 7);
}

TEST_F(IcalExport, LinesEndInCrLfAndFoldAt75Octets)
{
    const QByteArray ics = exchange::exportICalendar(table, fixture::kToDo, options());
    ASSERT_TRUE(ics.endsWith("END:VCALENDAR\r\n"));
    QList<QByteArray> lines = ics.split('\n');
    // The split leaves an empty piece behind the final line feed, which would fail the check for
    // the carriage return.
    lines.removeLast(); // after the last line end
    int continued = 0;
    for (const QByteArray &line : lines) {
        ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
        // Less one for the carriage return, which the limit does not count. The size is in bytes,
        // so a letter such as ü in the notes counts as two.
        EXPECT_LE(line.size() - 1, 75) << line.toStdString();
        // A leading space marks the continuation of a folded line; the comparison adds 1 for such
        // a line and 0 otherwise.
        continued += line.startsWith(' ');
    }
    // The 2 KB note alone needs some 30 lines.
    EXPECT_GE(continued, 28);
    EXPECT_TRUE(ics.contains("\r\nDTSTART;VALUE=DATE:20020922\r\n"));
    // Escaped by the library, not left raw.
    EXPECT_TRUE(ics.contains("Lunch with Anna\\, Ben\\; and Carl!!!\\nC:\\\\Garden\\\\path"));
}

TEST_F(IcalExport, UidsStayTheSameForTheSameCalendarAndDiffer)
{
    // Differs from the first export in the time stamp alone, so a UID that depended on the time
    // would show up.
    ExportOptions later = options();
    later.stamp = later.stamp.addDays(40);
    const ReadBack a = readBack(exchange::exportICalendar(table, fixture::kToDo, options()));
    const ReadBack b = readBack(exchange::exportICalendar(table, fixture::kToDo, later));
    const ReadBack other = readBack(exchange::exportICalendar(
        table, fixture::kToDo, options(QStringLiteral("/home/ann/work.cal"))));

    // Collects the UIDs of journal and To Do entries together. If any two were equal, the set
    // would be smaller than the sum of the lists.
    QSet<QString> uids;
    for (std::size_t i = 0; i < a.journal.size(); ++i) {
        EXPECT_EQ(a.journal[i].uid, b.journal[i].uid);
        EXPECT_NE(a.journal[i].uid, other.journal[i].uid);
        EXPECT_FALSE(a.journal[i].uid.contains(QLatin1String("ann"))) << "no path in a UID";
        uids.insert(a.journal[i].uid);
    }
    for (std::size_t i = 0; i < a.toDo.size(); ++i) {
        EXPECT_EQ(a.toDo[i].uid, b.toDo[i].uid);
        uids.insert(a.toDo[i].uid);
    }
    EXPECT_EQ(uids.size(), qsizetype(a.journal.size() + a.toDo.size()));

    // A note's UID belongs to its day: changing another day's note or the text keeps it.
    table.setNote(QDate(2002, 9, 22), QStringLiteral("Changed"));
    // An empty text takes the note away, so its day has no entry.
    table.setNote(QDate(1988, 1, 1), QString());
    const ReadBack changed = readBack(exchange::exportICalendar(table, fixture::kToDo, options()));
    ASSERT_EQ(changed.journal.size(), a.journal.size() - 1);
    // With January 1, 1988 gone, September 22, 2002 moves from second to first place. It keeps its
    // UID in spite of the new place and the new text.
    EXPECT_EQ(changed.journal[0].uid, a.journal[1].uid);

    // A To Do item's UID belongs to its text, not its place: a line put at the top and one
    // taken out leave the other items' UIDs alone; equal texts are told apart by a count.
    const QString toDo = QStringLiteral("Renew the passport\r\nWater\r\nBook the dentist, at 9");
    const QString edited = QStringLiteral(
        "New at the top\r\nWater\r\nRenew the passport\r\nBook the dentist, at 9\r\nWater");
    // An empty table, so the export holds To Do items and nothing else.
    const ReadBack before = readBack(exchange::exportICalendar({}, toDo, options()));
    const ReadBack after = readBack(exchange::exportICalendar({}, edited, options()));
    // Finds the nth item with this text, counted from 0. The counter goes down on a matching text
    // only: for 1, the first "Water" lowers it to 0 and the second is returned. Gives an empty
    // string if there are too few.
    const auto uidOf = [](const ReadBack &r, const QString &summary, int nth = 0) {
        for (const Entry &e : r.toDo)
            if (e.summary == summary && nth-- == 0)
                return e.uid;
        return QString();
    };
    ASSERT_EQ(after.toDo.size(), 5u);
    // The three items of the first list are looked up by text in the edited one, where they stand
    // in other places. The single "Water" must match the first of the two.
    for (const Entry &e : before.toDo)
        EXPECT_EQ(uidOf(after, e.summary).toStdString(), e.uid.toStdString());
    EXPECT_NE(uidOf(after, QStringLiteral("Water"), 1), uidOf(after, QStringLiteral("Water")));
    // Needed beside the comparison above, which an empty result for a missing second item would
    // pass as well.
    EXPECT_FALSE(uidOf(after, QStringLiteral("Water"), 1).isEmpty());
    EXPECT_NE(uidOf(after, QStringLiteral("Water")),
        uidOf(readBack(exchange::exportICalendar({}, toDo, options(QStringLiteral("work")))),
            QStringLiteral("Water")))
        << "another diary, other UIDs";
}

TEST_F(IcalExport, TheCalendarNamesItsDiary)
{
    const QString id = QStringLiteral("1b4e28ba-2fa1-41d2-883f-0016d3cca427");
    const ReadBack r = readBack(exchange::exportICalendar(table, fixture::kToDo, options(id)));
    ASSERT_TRUE(r.calendar);
    EXPECT_EQ(exchange::diaryIdOf(r.calendar.get()).toStdString(), id.toStdString());
    // A calendar that names no diary, or names it with something the program never makes.
    const ReadBack bad = readBack(
        exchange::exportICalendar(table, fixture::kToDo, options(QStringLiteral("diary"))));
    // The calendar must parse first for this to mean anything; "diary" is not in the form of a
    // UUID and so counts as no id.
    EXPECT_EQ(exchange::diaryIdOf(bad.calendar.get()), QString());
    const ReadBack none
        = readBack(exchange::exportICalendar(table, fixture::kToDo, options(QString())));
    EXPECT_EQ(exchange::diaryIdOf(none.calendar.get()), QString());
}

TEST_F(IcalExport, RangeAndToDoChoice)
{
    ExportOptions year = options();
    // Any day of the year will do: January 5 still brings in the two notes of September 2002. The
    // February 30 slot of that same year gives no entry.
    year.range = exchange::dayRange(exchange::RangeKind::Year, QDate(2002, 1, 5));
    year.includeToDo = false;
    const ReadBack r = readBack(exchange::exportICalendar(table, fixture::kToDo, year));
    ASSERT_EQ(r.journal.size(), 2u);
    EXPECT_EQ(r.journal[0].day, QDate(2002, 9, 22));
    EXPECT_EQ(r.journal[1].day, QDate(2002, 9, 23));
    EXPECT_TRUE(r.toDo.empty());

    ExportOptions month = options();
    month.range = exchange::dayRange(exchange::RangeKind::Month, QDate(2003, 2, 1));
    const ReadBack m = readBack(exchange::exportICalendar(table, fixture::kToDo, month));
    ASSERT_EQ(m.journal.size(), 1u);
    EXPECT_EQ(m.journal[0].summary, QStringLiteral("Valentine's"));
    // The range limits the notes and not the To Do list, which has no dates and is exported whole.
    EXPECT_EQ(m.toDo.size(), 2u);

    // An empty table still makes a valid calendar.
    const ReadBack empty = readBack(exchange::exportICalendar(notes::NoteTable(), QString(), year));
    ASSERT_TRUE(empty.calendar);
    EXPECT_TRUE(empty.journal.empty());
}

TEST_F(IcalExport, AllDaysHoldTheDaysOutsideTheTablesYearsThatItKeeps)
{
    // Given with the later day first, so the order in the file has to come from the dates.
    table.setKeptRecords({{QStringLiteral("Jan 1, 2040"), {QStringLiteral("after the range")}},
        {QStringLiteral("Jan 1, 1985"), {QStringLiteral("before the range")}}});
    const ReadBack r = readBack(exchange::exportICalendar(table, fixture::kToDo, options()));
    // Fatal, as front() and back() need entries. At least three means that notes of the table
    // stand between the two kept days.
    ASSERT_GE(r.journal.size(), 3u);
    EXPECT_EQ(r.journal.front().day, QDate(1985, 1, 1));
    EXPECT_EQ(r.journal.front().description, QStringLiteral("before the range"));
    EXPECT_EQ(r.journal.back().day, QDate(2040, 1, 1));
    EXPECT_EQ(r.journal.back().summary, QStringLiteral("after the range"));
}
