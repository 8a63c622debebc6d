// Find Next and Find Previous: the matching day after or before a date, round the ends.
#pragma once

#include <QDate>
#include <cstddef>
#include <optional>
#include <span>

namespace find {

struct MatchStep
{
    std::size_t index = 0; // of the chosen day in the list
    bool wrapped = false; // it lies on the other side of the date, past the list's end or start
    friend bool operator==(const MatchStep &, const MatchStep &) = default;
};

// The first day after `from` in `days` (ascending dates), or its first day when none is later.
// None for an empty list. When `from` is the only day, the step wraps round to it.
std::optional<MatchStep> nextMatchDay(std::span<const QDate> days, QDate from);
// The last day before `from`, or the list's last day when none is earlier.
std::optional<MatchStep> previousMatchDay(std::span<const QDate> days, QDate from);

} // namespace find
