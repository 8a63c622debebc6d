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

std::array<QString, 7> weekdayHeaderNames(float columnWidth, float wednesdayWidth, float wedWidth)
{
    std::array<QString, 7> names;
    // Qt numbers Sunday 7.
    names[0] = QLocale::c().dayName(Qt::Sunday);
    for (int i = 1; i < 7; ++i)
        names[i] = QLocale::c().dayName(i);
    if (columnWidth <= wednesdayWidth) {
        for (QString &name : names)
            name.truncate(3);
    }
    // Measured on "Wed" itself, not on the names just cut.
    if (columnWidth <= wedWidth) {
        for (QString &name : names)
            name.truncate(1);
    }
    return names;
}

} // namespace platform
