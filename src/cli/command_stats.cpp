// dendra stats [--year YEAR] [--all-text] [--json]: the figures of writing, as the Year
// Overview shows them.
#include "commands.h"
#include "console.h"
#include "diary.h"
#include "platform/clock.h"
#include "statistics/diarycounts.h"
#include "statistics/figurestext.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace cli {

namespace {

// Counts the writing of the whole diary or of one year and prints the figures as text or JSON. The
// option functions each keep one object, which statsOptions hands out for parsing and runStats
// uses again to ask what was set. runStats settles the first and last day, reads the diary, counts
// its days, and derives the figures from those counts and today's date. The choice between JSON
// and text comes last, so both show the same figures.
const QCommandLineOption &yearOption()
{
    static const QCommandLineOption year(QStringLiteral("year"),
        QStringLiteral("the figures of one year (the whole diary without it)"),
        QStringLiteral("YEAR"));
    return year;
}

const QCommandLineOption &allTextOption()
{
    static const QCommandLineOption allText(QStringLiteral("all-text"),
        QStringLiteral("count text repeated on the same day in five or more years"));
    return allText;
}

const QCommandLineOption &jsonOption()
{
    // Built at the first call and kept, so the reference returned stays valid until the program
    // ends.
    static const QCommandLineOption json(
        QStringLiteral("json"), QStringLiteral("one JSON object, for scripts"));
    return json;
}

// The keys are the same in every language: scripts read them.
QByteArray figuresJson(const statistics::Figures &f)
{
    // A diary without a busiest weekday or month still has both keys, with null as their value, so
    // a script need not test whether a key is there. The weekday takes its name from the C locale,
    // such as "Monday", and the month is written as "2024-03", whatever the user's language.
    QJsonObject object{{QStringLiteral("days"), f.days}, {QStringLiteral("words"), f.words},
        {QStringLiteral("current_streak"), f.currentStreak},
        {QStringLiteral("longest_streak"), f.longestStreak},
        {QStringLiteral("longest_gap"), f.longestGap},
        {QStringLiteral("busiest_weekday"),
            f.busiestWeekday ? QJsonValue(QLocale::c().dayName(*f.busiestWeekday))
                             : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("busiest_month"),
            f.busiestMonth ? QJsonValue(f.busiestMonth->toString(QStringLiteral("yyyy-MM")))
                           : QJsonValue(QJsonValue::Null)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

QList<QCommandLineOption> statsOptions()
{
    return {yearOption(), allTextOption(), jsonOption()};
}

int runStats(const Invocation &call)
{
    if (!call.words().isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "no words after the options"));
    // Without --year the count runs over all the days the table of notes can hold.
    QDate first = notes::firstDay();
    QDate last = notes::lastDay();
    if (call.parser.isSet(yearOption())) {
        bool number = false;
        const int year = call.parser.value(yearOption()).toInt(&number);
        // A text that is no number gives 0 with the flag false, and the flag is tested first. The
        // limits keep both days set below inside the table's years.
        if (!number || year < notes::kFirstYear || year > notes::kLastYear) {
            return call.usageError(QCoreApplication::translate("cli", "the year is one of %1 to %2")
                                       .arg(notes::kFirstYear)
                                       .arg(notes::kLastYear));
        }
        // For 2024 the count runs from 2024-01-01 to 2024-12-31, both ends given.
        first = QDate(year, 1, 1);
        last = QDate(year, 12, 31);
    }
    calendar::Calendar diary;
    if (const platform::Outcome read = readDiary(call.dataFile, diary, &call.passphrases); !read)
        return call.fail(read.reason());
    statistics::DiaryCounts counts;
    const auto days
        = counts.dayCounts(diary.notes(), first, last, call.parser.isSet(allTextOption()));
    // It takes the same first day as the count above, with today's date for the current streak.
    const statistics::Figures figures = statistics::figuresOf(days, first, platform::today());
    // Compact JSON has no line end of its own, so one is added.
    if (call.parser.isSet(jsonOption()))
        call.console.out() << QString::fromUtf8(figuresJson(figures)) << '\n';
    else
        call.console.out() << statistics::figuresText(figures, true) << '\n';
    return kSuccess;
}

} // namespace cli
