// The figures of a run of days: streaks and gaps across month, year and leap-day borders, the
// current streak up to today, the busiest weekday and month.
#include "platform/clock.h"
#include "statistics/figures.h"
#include "statistics/figuresjob.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using statistics::DayCount;
using statistics::Figures;

namespace {

// Days from `first` written as the pattern says: 'x' written (with the given words each), '.'
// not.
std::vector<DayCount> pattern(const char *marks, int words = 1)
{
    std::vector<DayCount> days;
    for (const char *c = marks; *c; ++c)
        days.push_back(*c == 'x' ? DayCount{words, true} : DayCount{});
    return days;
}

} // namespace

TEST(Figures, StreaksAndGapsAcrossBorders)
{
    const struct
    {
        QDate first;
        const char *marks;
        QDate today;
        int days, longestStreak, longestGap, currentStreak;
    } cases[] = {
        // December 30, 2001 to January 3, 2002: a streak across the year's end.
        {QDate(2001, 12, 30), "xxxx.", QDate(2002, 1, 3), 4, 4, 0, 4},
        // February 27 to March 2 of a leap year holds the 29th: five days, one gap of three.
        {QDate(2004, 2, 27), "x...x", QDate(2004, 3, 2), 2, 1, 3, 1},
        // The same dates in a common year are four days.
        {QDate(2003, 2, 27), "x..x", QDate(2003, 3, 2), 2, 1, 2, 1},
        // Today unwritten: the streak goes on from yesterday; two days unwritten end it.
        {QDate(2002, 9, 20), "xx.", QDate(2002, 9, 22), 2, 2, 0, 2},
        {QDate(2002, 9, 19), "xx..", QDate(2002, 9, 22), 2, 2, 0, 0},
        // Today outside the run: no current streak. The gaps before the first and after the
        // last day written are no gaps between writing.
        {QDate(2002, 1, 1), "..xx.x.xxx..", QDate(2003, 1, 1), 6, 3, 1, 0},
        {QDate(2002, 1, 1), "....", QDate(2002, 1, 2), 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        const auto days = pattern(c.marks);
        const Figures f = statistics::figuresOf(days, c.first, c.today);
        SCOPED_TRACE(c.marks);
        EXPECT_EQ(f.days, c.days);
        EXPECT_EQ(f.longestStreak, c.longestStreak);
        EXPECT_EQ(f.longestGap, c.longestGap);
        EXPECT_EQ(f.currentStreak, c.currentStreak);
        EXPECT_EQ(f.words, c.days);
    }
}

TEST(Figures, BusiestWeekdayAndMonthByDaysThenWords)
{
    // Days from Monday, September 2, 2002: the offset 28 is Monday, September 30, 29 Tuesday,
    // October 1.
    const struct
    {
        std::vector<std::pair<int, int>> written; // offset, words
        Qt::DayOfWeek weekday;
        QDate month;
    } cases[] = {
        {{{0, 500}, {1, 1}, {8, 1}}, Qt::Tuesday, QDate(2002, 9, 1)}, // days outweigh words
        {{{0, 500}, {1, 1}}, Qt::Monday, QDate(2002, 9, 1)}, // equal days: the words
        {{{1, 1}, {0, 1}}, Qt::Monday, QDate(2002, 9, 1)}, // equal in both: Monday first
        {{{28, 1}, {29, 1}}, Qt::Monday, QDate(2002, 9, 1)},
        {{{28, 1}, {29, 2}}, Qt::Tuesday, QDate(2002, 10, 1)},
        {{{6, 1}, {29, 1}, {30, 1}}, Qt::Tuesday, QDate(2002, 10, 1)}, // Sunday after Tuesday
    };
    for (const auto &c : cases) {
        std::vector<DayCount> days(35);
        for (const auto &[offset, words] : c.written)
            days[std::size_t(offset)] = {words, true};
        const Figures f = statistics::figuresOf(days, QDate(2002, 9, 2), QDate(2002, 9, 2));
        EXPECT_EQ(f.busiestWeekday, c.weekday) << c.written.size() << " days, " << c.month.month();
        EXPECT_EQ(f.busiestMonth, c.month) << c.written.size() << " days, " << c.weekday;
    }
    EXPECT_EQ(
        statistics::figuresOf(pattern("..."), QDate(2002, 9, 2), QDate(2002, 9, 2)), Figures{});
}

TEST(FiguresJob, SlicesOnTheEventLoopGiveTheFiguresOfOnePass)
{
    platform::setToday(QDate(2002, 9, 22));
    notes::NoteTable table;
    for (QDate d(2002, 8, 1); d <= QDate(2002, 9, 22); d = d.addDays(3))
        table.setNote(d, QStringLiteral("a few words here"));
    for (const int year : {1988, 2000, 2038})
        table.setNote(QDate(year, 5, 1), QStringLiteral("May"));
    statistics::DiaryCounts counts;
    statistics::FiguresJob job(table, counts);
    QSignalSpy finished(&job, &statistics::FiguresJob::finished);
    job.start(false);
    EXPECT_TRUE(job.isRunning());
    EXPECT_EQ(job.figures(), std::nullopt);
    ASSERT_TRUE(finished.wait(10000));
    const auto all = counts.dayCounts(table, notes::firstDay(), notes::lastDay(), false);
    const Figures expected = statistics::figuresOf(all, notes::firstDay(), QDate(2002, 9, 22));
    EXPECT_EQ(job.figures(), expected);
    EXPECT_EQ(expected.days, 21);
    EXPECT_EQ(finished.takeFirst().at(0).value<Figures>(), expected);

    // Started again: the old figures go until the new ones are counted.
    table.setNote(QDate(2002, 9, 20), QStringLiteral("one more"));
    job.start(false);
    EXPECT_EQ(job.figures(), std::nullopt);
    job.finish();
    EXPECT_EQ(job.figures()->days, 22);
    EXPECT_EQ(job.figures()->currentStreak, 2); // the 20th and 21st, today not yet written
    platform::setToday(QDate());
}
