// Stepping through the matching days.
#include "matchsteps.h"

#include <algorithm>

namespace find {

// Finds the neighbouring match by binary search, so the days must be in ascending order; the
// result's flag is true when the step wrapped round an end.
std::optional<MatchStep> nextMatchDay(std::span<const QDate> days, QDate from)
{
    if (days.empty())
        return std::nullopt;
    const auto later = std::upper_bound(days.begin(), days.end(), from);
    if (later == days.end())
        return MatchStep{0, true};
    return MatchStep{std::size_t(later - days.begin()), false};
}

std::optional<MatchStep> previousMatchDay(std::span<const QDate> days, QDate from)
{
    if (days.empty())
        return std::nullopt;
    // With days 3, 7 and 9, from 7 gives index 0, and from 3 wraps to index 2.
    const auto notEarlier = std::lower_bound(days.begin(), days.end(), from);
    if (notEarlier == days.begin())
        return MatchStep{days.size() - 1, true};
    return MatchStep{std::size_t(notEarlier - days.begin()) - 1, false};
}

} // namespace find
