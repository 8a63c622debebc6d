// A walk over the days of the program's range in date order, with each day's place in it.
#pragma once

#include "notes/notetable.h"

#include <QDate>
#include <algorithm>
#include <cstddef>

namespace notes {

// Calls visit(index, year, month, day) for every day from first to last (within the range),
// index counting from notes::firstDay(). Walking year, month and day keeps QDate's calendar
// arithmetic out of the loop.
template<typename Visit> void forEachDay(QDate first, QDate last, Visit visit)
{
    first = std::max(first, firstDay());
    last = std::min(last, lastDay());
    if (first > last)
        return;
    std::size_t index = std::size_t(firstDay().daysTo(first));
    for (int y = first.year(); y <= last.year(); ++y) {
        const int fromMonth = y == first.year() ? first.month() : 1;
        const int toMonth = y == last.year() ? last.month() : 12;
        for (int m = fromMonth; m <= toMonth; ++m) {
            const int fromDay = (y == first.year() && m == first.month()) ? first.day() : 1;
            const int toDay = (y == last.year() && m == last.month())
                ? last.day()
                : QDate(y, m, 1).daysInMonth();
            for (int d = fromDay; d <= toDay; ++d, ++index)
                visit(index, y, m, d);
        }
    }
}

} // namespace notes
