// The figures of writing over a run of days: days written, words, streaks, the longest gap, the
// busiest month and weekday.
#pragma once

#include "diarycounts.h"

#include <QDate>
#include <optional>
#include <span>

namespace statistics {

struct Figures
{
    int days = 0; // written
    qint64 words = 0;
    // Days written in a row up to today, within the run; today not yet written does not end
    // it, so it counts on from yesterday. 0 when today lies outside the run.
    int currentStreak = 0;
    int longestStreak = 0;
    // The most days in a row without writing between two days written.
    int longestGap = 0;
    // The weekday and the month (its 1st) with the most days written, then the most words,
    // then the earliest (Monday first); none while nothing is written.
    std::optional<Qt::DayOfWeek> busiestWeekday;
    std::optional<QDate> busiestMonth;
    friend bool operator==(const Figures &, const Figures &) = default;
};

// The figures of the days from `first` on, one count a day.
Figures figuresOf(std::span<const DayCount> days, QDate first, QDate today);

} // namespace statistics
