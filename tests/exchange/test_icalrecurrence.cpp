// The walk over a rule's starts: in windows it finds what one walk of libical's iterator finds,
// a rule that never matches or counts from 1900 ends within its steps and says so, the
// progress is asked within one entry, many EXDATEs or texts on one day stay fast, and a zone
// whose rule changes it every second is not followed each second.
#include "exchange/icalimport.h"
#include "exchange/icalrecurrence.h"
#include "exchange/importquestion.h"

#include <ctime>
#include <gtest/gtest.h>

namespace {

// The processor time this thread has used, in milliseconds: a guard against work that grows
// with the square of the input, which other programs on a busy machine do not slow down.
qint64 threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QByteArray calendar(const QByteArray &entries)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + entries + "END:VCALENDAR\r\n";
}

QByteArray event(const QByteArray &start, const QByteArray &rule, const QByteArray &more = {})
{
    return "BEGIN:VEVENT\r\nUID:e\r\nDTSTART:" + start + "\r\nRRULE:" + rule + "\r\n" + more
        + "SUMMARY:x\r\nEND:VEVENT\r\n";
}

std::vector<std::string> shown(const std::vector<icaltimetype> &times)
{
    std::vector<std::string> out;
    for (const icaltimetype &t : times)
        out.emplace_back(icaltime_as_ical_string(t));
    return out;
}

// The same starts through one iterator walked from DTSTART, as the import did before.
std::vector<icaltimetype> oneWalk(icalcomponent *entry, const icaltimetype &start)
{
    std::vector<icaltimetype> out{start};
    const icalrecurrencetype rule
        = icalproperty_get_rrule(icalcomponent_get_first_property(entry, ICAL_RRULE_PROPERTY));
    icalrecur_iterator *it = icalrecur_iterator_new(rule, start);
    for (icaltimetype t = icalrecur_iterator_next(it);
         !icaltime_is_null_time(t) && exchange::dateOf(t) <= notes::lastDay().addDays(1);
         t = icalrecur_iterator_next(it))
        if (exchange::dateOf(t) >= notes::firstDay().addDays(-1) && icaltime_compare(t, start))
            out.push_back(t);
    icalrecur_iterator_free(it);
    return out;
}

} // namespace

TEST(IcalRecurrence, WindowsFindWhatOneWalkFinds)
{
    const struct
    {
        const char *start;
        const char *rule;
    } cases[] = {
        {"20000101T050000", "FREQ=HOURLY;INTERVAL=7;BYDAY=SA"},
        {"19871231T230000", "FREQ=MINUTELY;INTERVAL=45;COUNT=500"},
        {"19800101T090000", "FREQ=DAILY;INTERVAL=10;COUNT=900"},
        {"19900105T080000", "FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,FR"},
        {"20300101T090000", "FREQ=DAILY;BYHOUR=9,17;BYMINUTE=0,30"},
        {"20100101T000000Z", "FREQ=SECONDLY;INTERVAL=3600;UNTIL=20100110T000000Z"},
        {"19950103", "FREQ=WEEKLY;BYDAY=TU"},
        {"19991231", "FREQ=MONTHLY;BYDAY=-1FR"},
        {"19840229", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
        {"19700101T120000", "FREQ=DAILY;INTERVAL=3"},
    };
    for (const auto &c : cases) {
        const QByteArray start = c.start;
        const QByteArray text = "BEGIN:VEVENT\r\nDTSTART"
            + QByteArray(start.size() == 8 ? ";VALUE=DATE" : "") + ":" + start
            + "\r\nRRULE:" + c.rule + "\r\nEND:VEVENT\r\n";
        icalcomponent *entry = icalcomponent_new_from_string(text.constData());
        ASSERT_TRUE(entry) << c.rule;
        const icaltimetype dtstart = icalcomponent_get_dtstart(entry);
        exchange::IcalTimes times;
        exchange::WalkLimits small;
        small.stepsPerWindow = 5; // a window of a few periods: many window edges
        const exchange::Walk walk = exchange::walkStarts(entry, dtstart, {}, times, small);
        EXPECT_EQ(walk.cut, exchange::Walk::Cut::None) << c.rule;
        EXPECT_EQ(shown(walk.starts), shown(oneWalk(entry, dtstart))) << c.rule;
        icalcomponent_free(entry);
    }
}

TEST(IcalRecurrence, ARuleThatNeverMatchesOrCountsFrom1900EndsAndSaysWhere)
{
    const struct
    {
        QByteArray start;
        QByteArray rule;
        QDate followedTo;
    } cases[] = {
        // February 30 never comes: every second of the years would be tried.
        {"19880101T000000", "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", QDate(1987, 12, 31)},
        // Two billion seconds counted from 1900 before the first one in the years.
        {"19000101T000000", "FREQ=SECONDLY;COUNT=2000000000", QDate(1900, 1, 1)},
    };
    for (const auto &c : cases) {
        exchange::ImportOptions o;
        o.limits.maxSteps = 300000;
        notes::NoteTable table;
        const exchange::ImportResult r
            = exchange::planImport(calendar(event(c.start, c.rule)), table, {}, o);
        ASSERT_TRUE(r.ok()) << c.rule.constData();
        ASSERT_EQ(r.plan.cutRules.size(), 1u) << c.rule.constData();
        EXPECT_EQ(r.plan.cutRules[0].reason, exchange::Walk::Cut::Steps);
        EXPECT_GE(r.plan.cutRules[0].followedTo, c.followedTo) << c.rule.constData();
        EXPECT_LE(r.plan.cutRules[0].followedTo, c.followedTo.addDays(7)) << c.rule.constData();
        EXPECT_TRUE(exchange::importQuestion(r.plan).contains(
            u"“x” repeats by a rule too costly to follow to its end; it is imported up to "))
            << exchange::importQuestion(r.plan).toStdString();
    }
}

TEST(IcalRecurrence, TheProgressIsAskedWithinOneEntryAndStopsIt)
{
    const QByteArray one
        = calendar(event("19880101T000000", "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30"));
    int asked = 0;
    exchange::ImportOptions o;
    o.progress = [&](qint64 done, qint64) { return done < 800 || ++asked < 3; };
    notes::NoteTable table;
    const exchange::ImportResult r = exchange::planImport(one, table, {}, o);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(asked, 3) << "asked while the one entry's rule is walked";
}

TEST(IcalRecurrence, ManyExdatesAndManyTextsOnOneDayStayFast)
{
    // 20,000 EXDATEs of a daily rule, one far in the future, and 100,000 entries on one day:
    // each EXDATE was compared with each start, and each text with each text of its day.
    QByteArray exdates;
    for (int i = 0; i < 20000; ++i)
        exdates += "EXDATE:" + QDate(1990, 1, 1).addDays(i).toString(u"yyyyMMdd").toLatin1()
            + "T090000Z\r\n";
    exdates += "EXDATE:99990101T090000Z\r\n";
    QByteArray entries = event("19880101T090000Z", "FREQ=DAILY", exdates);
    for (int i = 0; i < 100000; ++i)
        entries += "BEGIN:VEVENT\r\nUID:d" + QByteArray::number(i)
            + "\r\nDTSTART;VALUE=DATE:20020922\r\nSUMMARY:Entry " + QByteArray::number(i)
            + "\r\nEND:VEVENT\r\n";
    const qint64 started = threadMilliseconds();
    notes::NoteTable table;
    const exchange::ImportResult r = exchange::planImport(calendar(entries), table, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.plan.additions.at(QDate(2002, 9, 22)).size(), 100000);
    // The EXDATEs leave the days of 1988 and 1989.
    EXPECT_EQ(r.plan.entryCount, 100000 + 731);
    // 11 seconds before on the machine where this was written, half a second now.
    EXPECT_LT(threadMilliseconds() - started, 5000);
}

TEST(IcalRecurrence, AZoneThatChangesEverySecondEndsAndKeepsItsYearlyChange)
{
    // Its standard time begins each second since 1970: the library would work out each of
    // them. Taken as one change in 1970, the yearly change to +01:00 in June stays.
    const QByteArray zone = "BEGIN:VTIMEZONE\r\nTZID:Restless\r\n"
                            "BEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nRRULE:FREQ=SECONDLY\r\n"
                            "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nEND:STANDARD\r\n"
                            "BEGIN:DAYLIGHT\r\nDTSTART:19700601T000000\r\nRRULE:FREQ=YEARLY\r\n"
                            "TZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\n"
                            "END:VTIMEZONE\r\n";
    const QByteArray noon = "BEGIN:VEVENT\r\nUID:n\r\nDTSTART;TZID=Restless:20250101T120000\r\n"
                            "SUMMARY:Noon\r\nEND:VEVENT\r\n";
    const qint64 started = threadMilliseconds();
    notes::NoteTable table;
    exchange::ImportOptions utc;
    utc.localZone = QTimeZone::utc();
    const exchange::ImportResult r = exchange::planImport(calendar(zone + noon), table, {}, utc);
    ASSERT_TRUE(r.ok());
    const std::map<QDate, QStringList> expected
        = {{QDate(2025, 1, 1), {QStringLiteral("11:00 Noon")}}};
    EXPECT_EQ(r.plan.additions, expected);
    EXPECT_LT(threadMilliseconds() - started, 2000);
}
