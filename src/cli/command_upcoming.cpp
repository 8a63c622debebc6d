// dendra upcoming [--days N]: today's note and the marked days ahead, one line each.
#include "calendar/calendar.h"
#include "commandmodule.h"
#include "commands.h"
#include "console.h"
#include "notes/marks.h"
#include "platform/clock.h"
#include "upcoming.h"

#include <QCoreApplication>
#include <QLocale>

namespace cli {

namespace {

// Shows today's note and the marked days ahead, on the terminal or as a desktop notification.
// runUpcoming turns --days into a list of dates, reads only those from the diary, and has
// upcomingLines build the text. With --notify the lines go to the notification module first and
// are printed only if it does not take them.
const QCommandLineOption &daysOption()
{
    static const QCommandLineOption days(QStringLiteral("days"),
        QStringLiteral("how many days after today (7 without it)"), QStringLiteral("N"));
    return days;
}

// The longest look ahead: ten years.
constexpr int kMostDays = 3660;

} // namespace

const QCommandLineOption &notifyOption()
{
    static const QCommandLineOption notifyOption(QStringLiteral("notify"),
        QStringLiteral("show the lines as a desktop notification instead (none when there are "
                       "none); printed when no notification service answers"));
    return notifyOption;
}

// The caller passes the date, so no clock is read here. The notes must hold the records of today
// and of the given number of days after it.
QStringList upcomingLines(const notes::NoteTable &notes, QDate today, int days)
{
    const QLocale locale;
    QStringList lines;
    // The weekday follows the user's locale and the date is always ISO, as in "Sun 2002-09-22
    // Bob's Birthday!!!!".
    const auto line = [&](QDate day, const QString &text) {
        lines << locale.dayName(day.dayOfWeek(), QLocale::ShortFormat) + u' '
                + day.toString(Qt::ISODate) + QStringLiteral("  ") + text;
    };
    // Today's note by its first line, whatever it says.
    for (const QString &text : notes.note(today).split(QStringLiteral("\r\n"))) {
        // Blank lines at the top are passed over; a note of nothing but blank lines, or none,
        // gives no line for today.
        if (!text.trimmed().isEmpty()) {
            line(today, text);
            break;
        }
    }
    // A marked day by the line that carries the mark: its reason to be remembered.
    for (QDate day = today.addDays(1); day <= today.addDays(days) && notes::holdsDay(day);
         day = day.addDays(1)) {
        for (const QString &text : notes.note(day).split(QStringLiteral("\r\n"))) {
            // A single mark is not enough: "Lunch!" is passed over and "Party!!" is listed. The
            // first such line ends the search, so a day appears once at most.
            if (notes::longestMarkRun(text, 2) >= 2) {
                line(day, text);
                break;
            }
        }
    }
    return lines;
}

QList<QCommandLineOption> upcomingOptions()
{
    return {daysOption(), notifyOption()};
}

int runUpcoming(const Invocation &call)
{
    if (!call.words().isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "upcoming takes no words"));
    int days = 7;
    if (call.parser.isSet(daysOption())) {
        bool number = false;
        days = call.parser.value(daysOption()).toInt(&number);
        // 0 is allowed and leaves today alone, since the loop over the days ahead then never runs.
        if (!number || days < 0 || days > kMostDays)
            return call.usageError(
                QCoreApplication::translate("cli", "--days takes a number from 0 to %1")
                    .arg(kMostDays));
    }
    // Taken once and used for both the reading and the lines, so the two agree even when midnight
    // passes between them.
    const QDate today = platform::today();
    QList<QDate> shown;
    // Today is included, so the 7 days of the default make eight dates.
    for (int ahead = 0; ahead <= days; ++ahead)
        shown << today.addDays(ahead);
    calendar::Calendar diary;
    if (!call.read(diary, shown))
        return kFailure;
    const QStringList lines = upcomingLines(diary.notes(), today, days);
    // Without --notify the module is not loaded at all, because the second test is then skipped.
    if (call.parser.isSet(notifyOption()) && notifyThroughModule(lines, call))
        return kSuccess;
    for (const QString &text : lines)
        call.console.out() << text << '\n';
    return kSuccess;
}

} // namespace cli
