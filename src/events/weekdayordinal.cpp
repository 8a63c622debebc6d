// The weekday-ordinal rules shared by the menu captions and the placement of annual events.
#include "weekdayordinal.h"

#include <QCoreApplication>
#include <QLocale>

namespace events {
namespace {

// `pattern` names the weekday %1 and the month %2, in the program's language.
QString phrase(const char *pattern, const QDate &date)
{
    const QLocale locale;
    return QCoreApplication::translate("events", pattern)
        .arg(locale.dayName(date.dayOfWeek()), locale.monthName(date.month()));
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
        return phrase(QT_TRANSLATE_NOOP("events", "1st %1 in %2"), date);
    case 2:
        return phrase(QT_TRANSLATE_NOOP("events", "2nd %1 in %2"), date);
    case 3:
        return phrase(QT_TRANSLATE_NOOP("events", "3rd %1 in %2"), date);
    default:
        return {};
    }
}

QString fourthWeekdayPhrase(const QDate &date)
{
    if (ordinalFromStart(date) != 4)
        return {};
    return phrase(QT_TRANSLATE_NOOP("events", "4th %1 in %2"), date);
}

QString nthLastWeekdayPhrase(const QDate &date)
{
    switch (ordinalFromEnd(date)) {
    case 1:
        return phrase(QT_TRANSLATE_NOOP("events", "Last %1 in %2"), date);
    case 2:
        return phrase(QT_TRANSLATE_NOOP("events", "2nd Last %1 in %2"), date);
    case 3:
        return phrase(QT_TRANSLATE_NOOP("events", "3rd Last %1 in %2"), date);
    default:
        return {};
    }
}

} // namespace events
