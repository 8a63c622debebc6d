// The iCalendar import of hand-made files: where each entry lands, what is left out, what a
// broken file says, and that a second import and an exported calendar change nothing new.
#include "exchange/icalexport.h"
#include "exchange/icalimport.h"
#include "exchange/importquestion.h"
#include "fixturetable.h"

#include <QFile>
#include <gtest/gtest.h>

using exchange::ImportOptions;
using exchange::ImportResult;

namespace {

// Plans imports from fixture files and from short texts written here, and checks the plan before
// anything is applied. planImport reads the bytes against the current notes and To Do list and
// returns additions, counts or an error; applyImport then changes the table and the list. The
// tests follow that order, and those that import twice plan again from the changed state. A file
// that cannot be opened is reported by name, and the test goes on with what readAll gives.
QByteArray fixtureFile(const char *name)
{
    QFile f(QStringLiteral(EXCHANGE_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Pins the local zone, so that the expected times and days do not depend on the machine that runs
// the tests.
ImportOptions inBerlin()
{
    ImportOptions o;
    o.localZone = QTimeZone("Europe/Berlin");
    return o;
}

// Lets the cases be written with plain \n. The text must not hold CR LF already, or its CR would
// be doubled.
QByteArray crlf(const char *text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

bool isLeap(int year)
{
    return QDate::isLeapYear(year);
}

} // namespace

TEST(IcalImport, YearlyBirthdaysLandInEachYearAndFebruary29OnlyInLeapYears)
{
    notes::NoteTable table;
    const ImportResult r = exchange::planImport(fixtureFile("birthdays.ics"), table, {});
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    int leapYears = 0;
    for (int year = notes::kFirstYear; year <= notes::kLastYear; ++year) {
        leapYears += isLeap(year);
        const auto at = [&](int month, int day) {
            const auto it = r.plan.additions.find(QDate(year, month, day));
            return it == r.plan.additions.end() ? QStringList() : it->second;
        };
        EXPECT_EQ(at(3, 5), QStringList{QStringLiteral("Anna's birthday")}) << year;
        const int lastOfFebruary = isLeap(year) ? 29 : 28;
        QStringList expected{QStringLiteral("Last day of February")};
        if (isLeap(year))
            expected.prepend(QStringLiteral("Leo's birthday"));
        EXPECT_EQ(at(2, lastOfFebruary), expected) << year;
        if (!isLeap(year)) {
            EXPECT_TRUE(at(3, 1).isEmpty()) << year << ": no birthday moved to March 1";
        }
    }
    EXPECT_EQ(r.plan.entryCount, 51 + 51 + leapYears);
    EXPECT_EQ(r.plan.dayCount(), 51 + 51);
    EXPECT_EQ(r.plan.outsideRange, 0);
}

TEST(IcalImport, TimedEventsInLocalTimeWithTheirZoneAndExdates)
{
    notes::NoteTable table;
    const ImportResult r = exchange::planImport(fixtureFile("timed.ics"), table, {}, inBerlin());
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    const std::map<QDate, QStringList> expected = {
        // 09:30 in New York's summer time is 15:30 in Berlin's.
        {QDate(2009, 9, 22), {QStringLiteral("15:30 Call the New York office")}},
        // 23:30 UTC on New Year's Eve is the next day in Berlin.
        {QDate(2010, 1, 1), {QStringLiteral("00:30 New Year's party")}},
        // Four weeks, less the one excluded by its time and the one excluded by its day.
        {QDate(2010, 1, 4), {QStringLiteral("14:00 Course")}},
        {QDate(2010, 1, 18), {QStringLiteral("14:00 Course")}},
        {QDate(2010, 2, 1), {QStringLiteral("14:00 Course")}}, // its RDATE
        // 18:00 in New York is midnight in Berlin; the EXDATE without a TZID is in the start's.
        {QDate(2010, 1, 6), {QStringLiteral("00:00 Yoga")}},
        {QDate(2010, 1, 8), {QStringLiteral("00:00 Yoga")}},
        // A zone named with an older calendar's prefix and no VTIMEZONE: 10:00 in Auckland's
        // summer time, for an hour, in that zone and not on the wall clock.
        {QDate(2010, 3, 9), {QStringLiteral("22:00 Flight from Auckland")}},
        // Before the zone's name, its offset in words: 07:00 in New York's winter time.
        {QDate(2010, 3, 10), {QStringLiteral("13:00 Breakfast in New York")}},
    };
    EXPECT_EQ(r.plan.additions, expected);
}

TEST(IcalImport, JournalToDosAndEntriesOutsideTheYears)
{
    notes::NoteTable table;
    const QString toDo = QStringLiteral("Water the plants");
    const ImportResult r = exchange::planImport(fixtureFile("journal.ics"), table, toDo);
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    const std::map<QDate, QStringList> expected = {
        // Its title first; unfolded (the fold splits the é), unescaped, its line break the
        // note's CR LF.
        {QDate(2002, 9, 22),
            {QStringLiteral("Lunch\r\nLunch with Anna, Ben; and Carl at the café by the river\r\n"
                            "The path C:\\Garden is muddy")}},
        {QDate(2002, 9, 23), {QStringLiteral("Only a summary")}},
    };
    EXPECT_EQ(r.plan.additions, expected);
    // The To Do item that is not done is already on the list; the done ones are left out.
    EXPECT_TRUE(r.plan.toDoAdditions.isEmpty());
    EXPECT_EQ(r.plan.alreadyPresent, 1);
    EXPECT_EQ(r.plan.outsideRange, 3);
    EXPECT_EQ(exchange::importQuestion(r.plan),
        QStringLiteral("Import 2 entries into 2 days? 3 entries outside 1988-2038 are left out."));

    const ImportResult fresh = exchange::planImport(fixtureFile("journal.ics"), table, {});
    EXPECT_EQ(fresh.plan.toDoAdditions, QStringList{QStringLiteral("Water the plants")});
}

TEST(IcalImport, ImportingTwiceChangesNothingTheSecondTime)
{
    notes::NoteTable table;
    table.setNote(QDate(2002, 9, 22), QStringLiteral("My own note"));
    table.setNote(QDate(2009, 9, 22), QStringLiteral("15:30 Call the New York office"));
    QString toDo = QStringLiteral("Buy milk");
    for (const char *name : {"journal.ics", "timed.ics", "birthdays.ics"}) {
        const ImportResult first = exchange::planImport(fixtureFile(name), table, toDo, inBerlin());
        ASSERT_TRUE(first.ok()) << name;
        exchange::applyImport(first.plan, table, toDo);
        const ImportResult second
            = exchange::planImport(fixtureFile(name), table, toDo, inBerlin());
        ASSERT_TRUE(second.ok()) << name;
        EXPECT_TRUE(second.plan.isEmpty()) << name;
        EXPECT_EQ(second.plan.alreadyPresent,
            first.plan.entryCount + first.plan.toDoAdditions.size() + first.plan.alreadyPresent)
            << name;
    }
    // New texts go to the end of a day's note as paragraphs of their own.
    EXPECT_EQ(table.note(QDate(2002, 9, 22)),
        QStringLiteral("My own note\r\nLunch\r\nLunch with Anna, Ben; and Carl at the café by the "
                       "river\r\nThe path C:\\Garden is muddy"));
    // The text that was already there is not doubled.
    EXPECT_EQ(table.note(QDate(2009, 9, 22)), QStringLiteral("15:30 Call the New York office"));
    EXPECT_EQ(toDo, QStringLiteral("Buy milk\r\nWater the plants"));
}

TEST(IcalImport, BrokenFilesChangeNothingAndSayWhatIsWrongAndWhere)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        const char *errorStart; // the line, where there is one
        const char *errorHolds;
    } cases[] = {
        {"an entry cut off",
            crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20020922\n"
                 "SUMMARY:x\n"),
            "Line 1: the VCALENDAR that begins here has no END:VCALENDAR.",
            "Line 3: the VEVENT that begins here has no END:VEVENT."},
        {"a date the library cannot read",
            crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nSUMMARY:x\n"
                 "DTSTART;VALUE=DATE:2002x922\nEND:VEVENT\nEND:VCALENDAR\n"),
            "Line 5: ", "DTSTART"},
        {"a month that does not exist",
            crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VJOURNAL\nDTSTART;VALUE=DATE:20021341\n"
                 "SUMMARY:x\nEND:VJOURNAL\nEND:VCALENDAR\n"),
            "Line 3: ", "20021341"},
        {"a line that is no property, after a folded one",
            crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nSUMMARY:a long\n  summary\n"
                 "DTSTART;VALUE=DATE:20020922\nnonsense\nEND:VEVENT\nEND:VCALENDAR\n"),
            "Line 7: ", "nonsense"},
        {"plain text", QByteArray("Dear Anna,\nthank you.\n"), "Line 1: ", "Dear Anna,"},
        {"an empty file", QByteArray(), "The file holds no calendar", ""},
        {"an event outside a calendar",
            crlf("BEGIN:VCALENDAR\nVERSION:2.0\nEND:VCALENDAR\n"
                 "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20020922\nSUMMARY:x\nEND:VEVENT\n"),
            "Line 4: a VEVENT outside of a VCALENDAR", ""},
    };
    for (const Case &c : cases) {
        notes::NoteTable table;
        const ImportResult r = exchange::planImport(c.text, table, {});
        const QString error = exchange::refusalText(r);
        EXPECT_TRUE(r.refused) << c.name;
        EXPECT_TRUE(r.plan.isEmpty()) << c.name;
        EXPECT_TRUE(error.startsWith(QLatin1String(c.errorStart)))
            << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.errorHolds)))
            << c.name << ": " << error.toStdString();
    }
}

// The file without its DTSTAMP lines, the one part that changes from export to export.
QByteArray withoutStamps(const QByteArray &ics)
{
    QList<QByteArray> lines = ics.split('\n');
    lines.removeIf([](const QByteArray &line) { return line.startsWith("DTSTAMP:"); });
    return lines.join('\n');
}

TEST(IcalImport, ExportThenImportIntoAnEmptyCalendarGivesTheNotesBack)
{
    notes::NoteTable original;
    fixture::fill(original);
    // Texts that a TEXT value cannot hold as they are: libical's parser strips the blanks at
    // a value's ends (and refuses a value left empty), and iCalendar allows no control
    // characters, of which libical writes some raw and drops others.
    const struct
    {
        QDate day;
        const char *note;
    } awkward[] = {
        {QDate(2004, 5, 1), " "},
        {QDate(2004, 5, 2), "ends in blanks  "},
        {QDate(2004, 5, 3), "  indented\r\n\tand a tab\r\nlast \t"},
        {QDate(2004, 5, 4), "\r\n"},
        {QDate(2004, 5, 5), "\r\n  \r\nafter two empty lines"},
        {QDate(2004, 5, 6), "esc\x1b bell\x07 del\x7f feed\x0c end"},
        {QDate(2004, 5, 7), "\x1b"},
        {QDate(2004, 5, 8), "lone\rCR and lone\nLF"},
        {QDate(2004, 5, 9), "\xc2\xa0non-breaking blanks stay\xc2\xa0"},
    };
    for (const auto &a : awkward)
        original.setNote(a.day, QString::fromUtf8(a.note));
    const QString toDo = fixture::kToDo
        + QStringLiteral("\r\n  indented item\r\nthe same\r\nthe same\r\nbell\x07\r\n");
    exchange::ExportOptions o;
    o.calendarId = QStringLiteral("1b4e28ba-2fa1-41d2-883f-0016d3cca427");
    o.stamp = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QByteArray ics = exchange::exportICalendar(original, toDo, o);
    // Valid for every reader: no control character but the line ends, no empty value.
    for (const char c : ics)
        ASSERT_TRUE((uchar(c) >= 0x20 && c != 0x7f) || c == '\r' || c == '\n' || c == '\t')
            << "control character " << int(c);
    const exchange::ParsedFile parsed = exchange::parseICalendar(ics);
    EXPECT_TRUE(parsed.problems.empty());
    for (const exchange::ParsedEntry &entry : parsed.entries)
        EXPECT_EQ(icalcomponent_count_errors(entry.component), 0) << "line " << entry.firstLine;

    notes::NoteTable table;
    QString fresh;
    const ImportResult r = exchange::planImport(ics, table, fresh);
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    EXPECT_FALSE(exchange::importQuestion(r.plan).contains(u"Control characters"))
        << exchange::importQuestion(r.plan).toStdString();
    exchange::applyImport(r.plan, table, fresh);
    for (QDate d(notes::kFirstYear, 1, 1); d.year() <= notes::kLastYear; d = d.addDays(1))
        ASSERT_EQ(table.note(d), original.note(d)) << d.toString(Qt::ISODate).toStdString();
    // The To Do list comes back without its empty lines.
    EXPECT_EQ(fresh,
        QStringLiteral("Renew the passport\r\nBook the dentist, at 9\r\n  indented item\r\n"
                       "the same\r\nthe same\r\nbell\x07"));

    // Exported again, it is the same file but for the time of the export: the new diary
    // took the diary's id from the file.
    EXPECT_EQ(r.diaryId, o.calendarId);
    exchange::ExportOptions later = o;
    later.calendarId = r.diaryId;
    later.stamp = o.stamp.addDays(3);
    const QByteArray again = exchange::exportICalendar(table, fresh, later);
    EXPECT_NE(again, ics);
    EXPECT_EQ(withoutStamps(again).toStdString(), withoutStamps(ics).toStdString());

    // Imported into the calendar it came from, it adds nothing.
    const ImportResult back = exchange::planImport(ics, original, toDo);
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back.plan.isEmpty())
        << back.plan.entryCount << " entries, " << back.plan.toDoAdditions.size() << " To Do items";
    EXPECT_EQ(back.plan.alreadyPresent, 5 + int(std::size(awkward)) + 2 + 4);
}

TEST(IcalImport, ControlCharactersAndEdgeBlanksOfOtherProgramsAreReadAsTheExportWritesThem)
{
    // Another program's raw control characters are left out, as the export leaves them out,
    // so that its entry matches the note that has them; an exact text whose value another
    // program changed gives way to the value, and a blank is all the blanks can add.
    const QByteArray ics
        = crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VJOURNAL\nDTSTART;VALUE=DATE:20020922\n"
               "DESCRIPTION:esc\x1b bell\x07 del\x7f end\nEND:VJOURNAL\n"
               "BEGIN:VJOURNAL\nDTSTART;VALUE=DATE:20020923\nDESCRIPTION:changed elsewhere\n"
               "X-DENDRA-TEXT:IGJsYW5rcyA=\nEND:VJOURNAL\n"
               "BEGIN:VJOURNAL\nDTSTART;VALUE=DATE:20020924\nDESCRIPTION:blanks\n"
               "X-DENDRA-TEXT:IGJsYW5rcyA=\nEND:VJOURNAL\n"
               "BEGIN:VJOURNAL\nDTSTART;VALUE=DATE:20020925\nDESCRIPTION:not base64\n"
               "X-DENDRA-TEXT:*\nEND:VJOURNAL\n"
               "BEGIN:VJOURNAL\nDTSTART;VALUE=DATE:20020926\n"
               "DESCRIPTION;X-DENDRA-LEADING=IA==;X-DENDRA-TRAILING=eA==:no x at the end\n"
               "END:VJOURNAL\n"
               "BEGIN:VTODO\nSUMMARY:bell\x07\nEND:VTODO\nEND:VCALENDAR\n");
    notes::NoteTable table;
    const ImportResult r = exchange::planImport(ics, table, {});
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    EXPECT_EQ(r.plan.toDoAdditions, QStringList{QStringLiteral("bell")});
    const std::map<QDate, QStringList> expected = {
        {QDate(2002, 9, 22), {QStringLiteral("esc bell del end")}},
        {QDate(2002, 9, 23), {QStringLiteral("changed elsewhere")}},
        {QDate(2002, 9, 24), {QStringLiteral(" blanks ")}},
        {QDate(2002, 9, 25), {QStringLiteral("not base64")}},
        {QDate(2002, 9, 26), {QStringLiteral(" no x at the end")}}, // blanks only
    };
    EXPECT_EQ(r.plan.additions, expected);
    EXPECT_EQ(exchange::importQuestion(r.plan),
        QStringLiteral("Import 5 entries into 5 days, 1 To Do item? Control characters, which "
                       "iCalendar does not allow, are left out of 2 entries."));

    table.setNote(QDate(2002, 9, 22), QStringLiteral("mine\r\nesc\x1b bell\x07 del\x7f end"));
    const ImportResult again = exchange::planImport(ics, table, QStringLiteral("bell\x07"));
    EXPECT_EQ(again.plan.additions.count(QDate(2002, 9, 22)), 0u)
        << "the note with the control characters holds the entry";
    EXPECT_TRUE(again.plan.toDoAdditions.isEmpty());
    EXPECT_EQ(
        exchange::importQuestion(again.plan), QStringLiteral("Import 4 entries into 4 days?"));
    const ImportResult oneLeft = exchange::planImport(ics, table, {});
    EXPECT_TRUE(exchange::importQuestion(oneLeft.plan)
                    .endsWith(u" Control characters, which iCalendar does not allow, are left "
                              u"out of 1 entry."))
        << exchange::importQuestion(oneLeft.plan).toStdString();
}

TEST(IcalImport, ProgressIsToldAndCanStopTheImport)
{
    notes::NoteTable table;
    // Starts below zero so that a first report of 0 bytes done passes the comparison.
    qint64 last = -1;
    int calls = 0;
    ImportOptions o;
    // The amounts may not go backwards or beyond the total. Returning true lets the import go on.
    // The callback holds references to last and calls, so both have to outlive its use.
    o.progress = [&](qint64 done, qint64 total) {
        EXPECT_GE(done, last);
        EXPECT_LE(done, total);
        last = done;
        ++calls;
        return true;
    };
    EXPECT_TRUE(exchange::planImport(fixtureFile("birthdays.ics"), table, {}, o).ok());
    EXPECT_GE(calls, 2);

    // Returning false asks for a stop. The result says so in a flag of its own, and the plan is
    // empty even if some entries had been read by then.
    o.progress = [](qint64, qint64) { return false; };
    const ImportResult stopped = exchange::planImport(fixtureFile("birthdays.ics"), table, {}, o);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.plan.isEmpty());
}

TEST(IcalImport, TheQuestionCountsInWordsLeavingOutWhatIsZero)
{
    const auto planOf = [](int entries, int days, int toDo, int outside) {
        exchange::ImportPlan plan;
        for (int i = 0; i < days; ++i)
            plan.additions[QDate(2002, 1, 1).addDays(i)] = {QStringLiteral("a")};
        plan.entryCount = entries;
        for (int i = 0; i < toDo; ++i)
            plan.toDoAdditions.append(QString::number(i));
        plan.outsideRange = outside;
        return plan;
    };
    const struct
    {
        exchange::ImportPlan plan;
        const char16_t *question;
    } cases[] = {
        {planOf(1, 1, 1, 1),
            u"Import 1 entry into 1 day, 1 To Do item? 1 entry outside 1988-2038 is left out."},
        {planOf(0, 0, 2, 0), u"Import 2 To Do items?"},
        {planOf(18262, 18262, 0, 1412),
            u"Import 18,262 entries into 18,262 days? 1,412 entries outside 1988-2038 are left "
            u"out."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(exchange::importQuestion(c.plan), QString::fromUtf16(c.question));
    exchange::ImportPlan nothing;
    nothing.alreadyPresent = 412;
    EXPECT_EQ(exchange::importQuestion(nothing),
        QStringLiteral("The file holds nothing new for this calendar. 412 entries are already in "
                       "it."));
}

TEST(IcalImport, ARuleCutAtItsLimitIsNamedInTheQuestion)
{
    notes::NoteTable table;
    const QByteArray ics = crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:m\n"
                                "DTSTART:20000101T000000\nRRULE:FREQ=MINUTELY\n"
                                "SUMMARY:Every minute\nEND:VEVENT\nEND:VCALENDAR\n");
    const ImportResult r = exchange::planImport(ics, table, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.plan.entryCount, 100000);
    ASSERT_EQ(r.plan.cutRules.size(), 1u);
    EXPECT_EQ(r.plan.cutRules[0].line, 3);
    EXPECT_TRUE(exchange::importQuestion(r.plan).endsWith(
        u" Only the first 100,000 occurrences of “Every minute” are imported."))
        << exchange::importQuestion(r.plan).toStdString();
}

TEST(IcalImport, WhatCannotBeReadIsSkippedAndNamedTheRestImported)
{
    // A byte order mark, empty text values, properties the library does not know, a bad value
    // in an alarm and in a VTODO's DTSTART that the import does not read, an empty value of
    // the calendar's own that the library refuses: the entries stay and nothing is named.
    // An event whose DTEND cannot be read is on its start day, and the DTEND is named. An END
    // whose BEGIN line is damaged is passed over: the entries after it are still in the
    // calendar.
    notes::NoteTable table;
    const ImportResult r = exchange::planImport(fixtureFile("tolerant.ics"), table, {});
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    const std::map<QDate, QStringList> expected
        = {{QDate(2002, 10, 3), {QStringLiteral("Day of Unity")}},
            {QDate(2002, 10, 4), {QStringLiteral("Broken end")}},
            {QDate(2002, 10, 6), {QStringLiteral("After the damaged zone")}}};
    EXPECT_EQ(r.plan.additions, expected);
    EXPECT_EQ(r.plan.toDoAdditions, QStringList{QStringLiteral("Call the bank")});
    ASSERT_EQ(r.plan.unreadable.size(), 1u);
    EXPECT_EQ(r.plan.unreadable[0].line, 45);
    EXPECT_EQ(exchange::importQuestion(r.plan),
        QStringLiteral("Import 3 entries into 3 days, 1 To Do item?\n\nImported without the end or "
                       "repeating rule that cannot be read:\nLine 23: the DTEND of a VEVENT "
                       "cannot be read (“2002x005”).\n\nLeft out as it cannot be read:\n"
                       "Line 45: “END:DAYLIGHT” is not an iCalendar line."));
}

TEST(IcalImport, AMovedOccurrenceMovesAndACancelledOneGoes)
{
    notes::NoteTable table;
    const ImportResult r = exchange::planImport(fixtureFile("series.ics"), table, {}, inBerlin());
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    const QStringList meeting10{QStringLiteral("10:00 Team meeting")};
    const std::map<QDate, QStringList> expected = {
        {QDate(2010, 1, 4), meeting10},
        // Jan 11 moved to the 12th at 15:00; Jan 18 cancelled; Jan 25 excluded by an EXDATE
        // in UTC.
        {QDate(2010, 1, 12), {QStringLiteral("15:00 Team meeting")}},
        {QDate(2010, 2, 1), meeting10},
    };
    EXPECT_EQ(r.plan.additions, expected);
}

TEST(IcalImport, EventsCoverTheirDaysAndJournalsKeepTheirTitles)
{
    notes::NoteTable table;
    ImportOptions utc;
    utc.localZone = QTimeZone::utc();
    const ImportResult r = exchange::planImport(fixtureFile("spans.ics"), table, {}, utc);
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    const QStringList conference{QStringLiteral("Conference")};
    const std::map<QDate, QStringList> expected = {
        // Before the zone's first onset (1998) its time is that onset's TZOFFSETFROM, -04:00.
        {QDate(1997, 9, 3), {QStringLiteral("20:30 Annual meeting")}},
        // DTEND is exclusive: three days.
        {QDate(2002, 9, 22), conference},
        {QDate(2002, 9, 23), conference},
        {QDate(2002, 9, 24), conference},
        // Over midnight: the start time on the first day only.
        {QDate(2002, 10, 5), {QStringLiteral("22:00 Night train")}},
        {QDate(2002, 10, 6), {QStringLiteral("Night train")}},
        // Ending at midnight, it does not reach the next day.
        {QDate(2002, 10, 10), {QStringLiteral("20:00 Concert")}},
        {QDate(2002, 10, 12), {QStringLiteral("Holiday\r\nWe walked\r\nto the lake")}},
    };
    EXPECT_EQ(r.plan.additions, expected);
}

TEST(IcalImport, AnEntryWithoutItsEndOrRuleIsOnItsStartDayOnceAndTheValueIsNamed)
{
    // Every entry of the file has a value that cannot be read: a seven-digit date, an hour 25,
    // a duration, a rule, a month 13. A journal's DTEND is not read, so not named.
    notes::NoteTable table;
    ImportOptions utc;
    utc.localZone = QTimeZone::utc();
    const ImportResult r = exchange::planImport(fixtureFile("partly.ics"), table, {}, utc);
    ASSERT_TRUE(r.ok()) << exchange::refusalText(r).toStdString();
    const QStringList workshop{QStringLiteral("Workshop")};
    const std::map<QDate, QStringList> expected = {
        {QDate(2002, 10, 4), {QStringLiteral("Harvest fair")}},
        {QDate(2002, 10, 5), {QStringLiteral("22:00 Night train")}},
        {QDate(2002, 10, 7), {QStringLiteral("Course")}},
        {QDate(2002, 10, 8), workshop},
        {QDate(2002, 10, 9), workshop},
        {QDate(2002, 10, 11), {QStringLiteral("Weekly review")}},
        {QDate(2002, 10, 12), {QStringLiteral("Open day")}},
    };
    EXPECT_EQ(r.plan.additions, expected);
    EXPECT_TRUE(r.plan.unreadable.empty());
    EXPECT_EQ(exchange::importQuestion(r.plan),
        QStringLiteral("Import 7 entries into 7 days?\n\nImported without the end or repeating "
                       "rule that cannot be read:\n"
                       "Line 7: the DTEND of a VEVENT cannot be read (“2002100”).\n"
                       "Line 13: the DTEND of a VEVENT cannot be read (“20021006T25”).\n"
                       "Line 19: the DURATION of a VEVENT cannot be read (“P3X”).\n"
                       "Line 26: the RRULE of a VEVENT cannot be read (“FREQ=FORTNIGHTLY”).\n"
                       "Line 32: the RRULE of a VJOURNAL cannot be read "
                       "(“FREQ=WEEKLY;BYDAY=XX”).\n"
                       "Line 36: the DTEND of a VEVENT cannot be read (“20021341”)."));

    // Imported again, it adds nothing and names nothing it would be imported without.
    QString toDo;
    exchange::applyImport(r.plan, table, toDo);
    const ImportResult again = exchange::planImport(fixtureFile("partly.ics"), table, {}, utc);
    EXPECT_EQ(exchange::importQuestion(again.plan),
        QStringLiteral("The file holds nothing new for this calendar. 7 entries are already in "
                       "it."));
}
