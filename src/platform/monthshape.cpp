// Month shape and header names.
#include "monthshape.h"

#include <QDate>
#include <QLocale>

namespace platform {

MonthShape monthShape(int year, int month)
{
    const QDate first(year, month, 1);
    MonthShape m;
    m.firstWeekday = first.dayOfWeek() % 7 + 1;
    m.days = first.daysInMonth();
    m.rows = 5;
    if ((m.firstWeekday >= 6 && m.days == 31) || (m.firstWeekday == 7 && m.days == 30))
        m.rows = 6;
    else if (m.firstWeekday == 1 && m.days == 28)
        m.rows = 4;
    return m;
}

std::array<QString, 7> weekdayHeaderNames(
    float columnWidth, float wednesdayWidth, float wedWidth, const QLocale &locale)
{
    // The short names are English's first three letters ("Wed") and other languages' own
    // ("Mi."); one letter is the short name's first (QLocale's narrow names of English are
    // digits).
    const bool oneLetter = columnWidth <= wedWidth;
    const QLocale::FormatType format
        = columnWidth <= wednesdayWidth ? QLocale::ShortFormat : QLocale::LongFormat;
    std::array<QString, 7> names;
    for (int i = 0; i < 7; ++i) {
        // Qt numbers Sunday 7.
        names[std::size_t(i)]
            = locale.dayName(i == 0 ? 7 : i, oneLetter ? QLocale::ShortFormat : format);
        if (oneLetter)
            names[std::size_t(i)].truncate(1);
    }
    return names;
}

} // namespace platform
