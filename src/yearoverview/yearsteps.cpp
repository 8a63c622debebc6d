// The year overview's arithmetic.
#include "yearsteps.h"

#include "notes/notetable.h"
#include "platform/showndates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace yearoverview {

namespace {

QString daysText(int days)
{
    return days == 1
        ? QCoreApplication::translate("yearoverview", "1 day")
        : QCoreApplication::translate("yearoverview", "%1 days").arg(QLocale().toString(days));
}

} // namespace

std::optional<QDate> dateAfterKey(QDate selected, Qt::Key key)
{
    QDate moved;
    switch (key) {
    case Qt::Key_Left:
        moved = selected.addDays(-1);
        break;
    case Qt::Key_Right:
        moved = selected.addDays(1);
        break;
    case Qt::Key_Up:
        moved = selected.addDays(-7);
        break;
    case Qt::Key_Down:
        moved = selected.addDays(7);
        break;
    case Qt::Key_PageUp:
        moved = selected.addYears(-1);
        break;
    case Qt::Key_PageDown:
        moved = selected.addYears(1);
        break;
    case Qt::Key_Home:
        moved = QDate(selected.year(), 1, 1);
        break;
    case Qt::Key_End:
        moved = QDate(selected.year(), 12, 31);
        break;
    default:
        return std::nullopt;
    }
    // A step past an end of the range stays where it was.
    return notes::holdsDay(moved) ? moved : selected;
}

int monthColumns(QSize area)
{
    return area.height() > area.width() ? 3 : 4;
}

int wordLevel(int words)
{
    // Steps of about a sentence, a paragraph, a page and more.
    constexpr int kLeast[kWordLevels] = {1, 25, 100, 300};
    int level = 0;
    while (level < kWordLevels && words >= kLeast[level])
        ++level;
    return level;
}

QString wordsText(qint64 words)
{
    return words == 1
        ? QCoreApplication::translate("yearoverview", "1 word")
        : QCoreApplication::translate("yearoverview", "%1 words").arg(QLocale().toString(words));
}

QString figuresText(const statistics::Figures &f, bool withYear)
{
    QStringList lines;
    lines << QCoreApplication::translate("yearoverview", "Days written: %1")
                 .arg(QLocale().toString(f.days));
    lines << QCoreApplication::translate("yearoverview", "Words: %1")
                 .arg(QLocale().toString(f.words));
    lines << QCoreApplication::translate("yearoverview", "Current streak: %1")
                 .arg(daysText(f.currentStreak));
    lines << QCoreApplication::translate("yearoverview", "Longest streak: %1")
                 .arg(daysText(f.longestStreak));
    lines << QCoreApplication::translate("yearoverview", "Longest gap: %1")
                 .arg(daysText(f.longestGap));
    if (f.busiestMonth) {
        lines << QCoreApplication::translate("yearoverview", "Busiest month: %1")
                     .arg(withYear ? platform::monthAndYear(*f.busiestMonth)
                                   : QLocale().standaloneMonthName(f.busiestMonth->month()));
    }
    if (f.busiestWeekday)
        lines << QCoreApplication::translate("yearoverview", "Busiest weekday: %1")
                     .arg(platform::weekdayName(*f.busiestWeekday));
    return lines.join(u'\n');
}

} // namespace yearoverview
