// The weekday-ordinal rules shared by the menu captions and the placement of annual events.
#include "weekdayordinal.h"

#include <QLocale>

namespace events {
namespace {

QString phrase(const QString &prefix, const QDate &date)
{
    const QLocale english = QLocale::c();
    return prefix + english.dayName(date.dayOfWeek()) + QStringLiteral(" in ")
        + english.monthName(date.month());
}

} // namespace

int ordinalFromStart(const QDate &date)
{
    return (date.day() - 1) / 7 + 1;
}

int ordinalFromEnd(const QDate &date)
{
    // Each test that holds overrides the one before, so the nearest band to the end wins.
    const int length = date.daysInMonth();
    int k = 0;
    if (date.day() > length - 21)
        k = 3;
    if (date.day() > length - 14)
        k = 2;
    if (date.day() > length - 7)
        k = 1;
    return k;
}

QString nthWeekdayPhrase(const QDate &date)
{
    switch (ordinalFromStart(date)) {
    case 1:
        return phrase(QStringLiteral("1st "), date);
    case 2:
        return phrase(QStringLiteral("2nd "), date);
    case 3:
        return phrase(QStringLiteral("3rd "), date);
    default:
        return {};
    }
}

QString nthLastWeekdayPhrase(const QDate &date)
{
    switch (ordinalFromEnd(date)) {
    case 1:
        return phrase(QStringLiteral("Last "), date);
    case 2:
        return phrase(QStringLiteral("2nd Last "), date);
    case 3:
        return phrase(QStringLiteral("3rd Last "), date);
    default:
        return {};
    }
}

} // namespace events
