// The shape of a month on a Sunday-first calendar page, and the weekday names of its header
// shortened to fit the columns: shared by the screen grid and the printed page.
#pragma once

#include <QLocale>
#include <QString>
#include <array>

namespace platform {

struct MonthShape
{
    int firstWeekday = 0; // of the 1st, Sunday = 1
    int days = 0;
    int rows = 0; // the Sunday-first weeks that the month touches: 4, 5 or 6
    friend bool operator==(const MonthShape &, const MonthShape &) = default;
};

MonthShape monthShape(int year, int month);

// Sunday to Saturday in full, in the locale's language; the short names ("Wed") when the column
// is not wider than the full Wednesday, and one letter ("W") when it is not wider than the short
// Wednesday (both measured in the header's font, in the same language). The printed page is
// English.
std::array<QString, 7> weekdayHeaderNames(
    float columnWidth, float wednesdayWidth, float wedWidth, const QLocale &locale = QLocale::c());

} // namespace platform
