// A day's tags as the iCalendar CATEGORIES of its entry, and the CATEGORIES of other
// programs' entries as tags at the end of the imported text.
#include "exchange/icalexport.h"
#include "exchange/icalimport.h"

#include <gtest/gtest.h>

namespace {

QByteArray crlf(const char *text)
{
    // Each line feed gets a carriage return before it, so the text must hold bare line feeds; an
    // existing CR LF would end up with two carriage returns. An escaped line break written as
    // backslash and n is two ordinary characters and stays as it is.
    return QByteArray(text).replace("\n", "\r\n");
}

TEST(IcalCategories, ADaysTagsAreItsCategoriesAndComeBackAsTheSameNote)
{
    notes::NoteTable original;
    const QDate day(2003, 3, 2);
    // #MIGRAINE repeats #Migraine in other letters and gives no second category. The first
    // spelling is the one written.
    original.setNote(day, QStringLiteral("#Migraine at noon\r\nand #work/late, #MIGRAINE again"));
    original.setNote(day.addDays(1), QStringLiteral("no tags, only #42 and #fff"));
    exchange::ExportOptions o;
    o.calendarId = QStringLiteral("1b4e28ba-2fa1-41d2-883f-0016d3cca427");
    o.stamp = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QByteArray ics = exchange::exportICalendar(original, QString(), o);
    // Both notes are counted here. The two categories belong to the first; #42 and #fff in the
    // second are not taken as tags.
    EXPECT_EQ(ics.count("CATEGORIES:"), 2);
    EXPECT_TRUE(ics.contains("CATEGORIES:Migraine\r\n"));
    EXPECT_TRUE(ics.contains("CATEGORIES:work/late\r\n"));

    notes::NoteTable table;
    const exchange::ImportResult r = exchange::planImport(ics, table, QString());
    ASSERT_TRUE(r.ok());
    QString toDo;
    exchange::applyImport(r.plan, table, toDo);
    // The text already holds its tags, so the import must not append the categories to it again.
    EXPECT_EQ(table.note(day), original.note(day));
    EXPECT_EQ(table.note(day.addDays(1)), original.note(day.addDays(1)));
}

TEST(IcalCategories, OtherProgramsCategoriesBecomeTagsAtTheLinesEnd)
{
    // The first entry has a category with a space, one that its summary already holds as #WORK,
    // and a number. The second has two CATEGORIES lines, one of them with the # already in front.
    const QByteArray ics
        = crlf("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Other//EN\n"
               "BEGIN:VEVENT\nUID:a@other\nDTSTAMP:20260101T000000Z\n"
               "DTSTART;VALUE=DATE:20020922\nSUMMARY:Lake #WORK\n"
               "CATEGORIES:Family trip,work,42\nEND:VEVENT\n"
               "BEGIN:VJOURNAL\nUID:b@other\nDTSTAMP:20260101T000000Z\n"
               "DTSTART;VALUE=DATE:20020923\nDESCRIPTION:Slept badly\\nstill tired\n"
               "CATEGORIES:Migräne\nCATEGORIES:#sleep\nEND:VJOURNAL\n"
               "END:VCALENDAR\n");
    notes::NoteTable table;
    exchange::ImportOptions utc;
    utc.localZone = QTimeZone::utc();
    const exchange::ImportResult r = exchange::planImport(ics, table, QString(), utc);
    ASSERT_TRUE(r.ok());
    QString toDo;
    exchange::applyImport(r.plan, table, toDo);
    // The space becomes an underscore, "work" matches #WORK regardless of case and is not added,
    // and 42 is dropped because a number is no tag.
    EXPECT_EQ(table.note(QDate(2002, 9, 22)), QStringLiteral("Lake #WORK #Family_trip"));
    // The escaped line break becomes CR LF in the table, and the tags go to the end of the last
    // line. "#sleep" does not get a second #.
    EXPECT_EQ(table.note(QDate(2002, 9, 23)),
        QStringLiteral("Slept badly\r\nstill tired #Migräne #sleep"));

    // A second import finds the tagged texts there and adds nothing.
    EXPECT_TRUE(exchange::planImport(ics, table, toDo, utc).plan.isEmpty());
}

} // namespace
