// The figures in the program's language.
#include "figurestext.h"

#include "platform/showndates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace statistics {

namespace {

// Only 1 takes the singular; 0 falls to the plural, as "0 days". The default QLocale writes the
// number, with its own digit grouping.
QString daysText(int days)
{
    return days == 1
        ? QCoreApplication::translate("statistics", "1 day")
        : QCoreApplication::translate("statistics", "%1 days").arg(QLocale().toString(days));
}

} // namespace

QString wordsText(qint64 words)
{
    return words == 1
        ? QCoreApplication::translate("statistics", "1 word")
        : QCoreApplication::translate("statistics", "%1 words").arg(QLocale().toString(words));
}

// The first five lines are there even when all figures are 0; the month and weekday follow only
// when they are set, so a caller can't count on seven lines.
QString figuresText(const Figures &f, bool withYear)
{
    QStringList lines;
    lines << QCoreApplication::translate("statistics", "Days written: %1")
                 .arg(QLocale().toString(f.days));
    // The bare number, not wordsText(), since the label already names the unit.
    lines
        << QCoreApplication::translate("statistics", "Words: %1").arg(QLocale().toString(f.words));
    lines << QCoreApplication::translate("statistics", "Current streak: %1")
                 .arg(daysText(f.currentStreak));
    lines << QCoreApplication::translate("statistics", "Longest streak: %1")
                 .arg(daysText(f.longestStreak));
    lines
        << QCoreApplication::translate("statistics", "Longest gap: %1").arg(daysText(f.longestGap));
    if (f.busiestMonth) {
        // Without the year, the same month of two different years reads alike. The standalone name
        // is the form for a month named without a day, which some languages inflect differently.
        lines << QCoreApplication::translate("statistics", "Busiest month: %1")
                     .arg(withYear ? platform::monthAndYear(*f.busiestMonth)
                                   : QLocale().standaloneMonthName(f.busiestMonth->month()));
    }
    if (f.busiestWeekday) {
        lines << QCoreApplication::translate("statistics", "Busiest weekday: %1")
                     .arg(platform::weekdayName(*f.busiestWeekday));
    }
    // Line breaks stand only between lines, so the text ends without one.
    return lines.join(u'\n');
}

} // namespace statistics
