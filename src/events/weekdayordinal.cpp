// The weekday-ordinal rules shared by the menu captions and the placement of annual events.
#include "weekdayordinal.h"

#include "platform/dates.h"

#include <QLocale>

namespace events {
namespace {

QString phrase(const QString &prefix, const QDate &date)
{
    return prefix + QLocale::c().toString(date, u"dddd") + QStringLiteral(" in ")
        + QLocale::c().toString(date, u"MMMM");
}

} // namespace

int DaysInMonth(const QDate &date)
{
    // The 1st of the month, plus one month, minus one day: the calendar decides leap years.
    const QDate first(date.year(), date.month(), 1);
    return first.addMonths(1).addDays(-1).day();
}

int ordinalFromStart(const QDate &date)
{
    return (date.day() - 1) / 7 + 1;
}

int ordinalFromEnd(const QDate &date)
{
    // Each test that holds overrides the one before, so the nearest band to the end wins.
    const int length = DaysInMonth(date);
    int k = 0;
    if (date.day() > length - 21)
        k = 3;
    if (date.day() > length - 14)
        k = 2;
    if (date.day() > length - 7)
        k = 1;
    return k;
}

QString FirstWeekdayPhrase(const QDate &date)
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

QString LastWeekdayPhrase(const QDate &date)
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
