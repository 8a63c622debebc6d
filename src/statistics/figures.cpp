// The figures of a run of days, in one pass over the counts.
#include "figures.h"

#include <array>
#include <map>
#include <utility>

namespace statistics {

namespace {

// Days written first, words second.
using Weight = std::pair<int, qint64>;

void add(Weight &w, const DayCount &c)
{
    if (c.written)
        ++w.first;
    w.second += c.words;
}

} // namespace

Figures figuresOf(std::span<const DayCount> days, QDate first, QDate today)
{
    Figures f;
    std::array<Weight, 7> weekdays{};
    std::map<QDate, Weight> months;
    int run = 0;
    qsizetype lastWritten = -1;
    // Negative when today comes before the run, and at least days.size() when it comes after;
    // either way the current streak stays 0.
    const qsizetype todayIndex = first.daysTo(today);
    for (qsizetype i = 0; i < qsizetype(days.size()); ++i) {
        const DayCount &c = days[std::size_t(i)];
        const QDate day = first.addDays(i);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Monday sits at index 0.
        add(weekdays[std::size_t(day.dayOfWeek() - 1)], c);
        add(months[QDate(day.year(), day.month(), 1)], c);
        f.words += c.words;
        if (!c.written) {
            run = 0;
            continue;
        }
        ++f.days;
        ++run;
        f.longestStreak = std::max(f.longestStreak, run);
        // Written days at indexes 3 and 7 leave 7 - 3 - 1 = 3 days between. Blank days before the
        // first written day or after the last are no gap.
        if (lastWritten >= 0)
            f.longestGap = std::max(f.longestGap, int(i - lastWritten - 1));
        lastWritten = i;
    }

    if (todayIndex >= 0 && todayIndex < qsizetype(days.size())) {
        qsizetype i = todayIndex;
        // May step to -1 when today is the run's first day; the loop's i >= 0 test comes before
        // the access.
        if (!days[std::size_t(i)].written)
            --i;
        for (; i >= 0 && days[std::size_t(i)].written; --i)
            ++f.currentStreak;
    }

    // Past this point months holds at least one entry, so begin() can be dereferenced below.
    if (f.days == 0)
        return f;
    // Strictly greater keeps the earliest of equals.
    std::size_t busiest = 0;
    for (std::size_t w = 1; w < weekdays.size(); ++w) {
        if (weekdays[w] > weekdays[busiest])
            busiest = w;
    }
    f.busiestWeekday = Qt::DayOfWeek(busiest + 1);
    // The map is ordered by date, so a tie stays with the earlier month.
    auto month = months.begin();
    for (auto m = months.begin(); m != months.end(); ++m) {
        if (m->second > month->second)
            month = m;
    }
    f.busiestMonth = month->first;
    return f;
}

} // namespace statistics
