// dendra export [--format ics|md] [--from DATE] [--to DATE] [--no-todo] FILE: the Export menu
// item's files, of every day or of the days given.
#include "calendar/calendar.h"
#include "commands.h"
#include "console.h"
#include "exchange/diaryidentity.h"
#include "exchange/exportfile.h"
#include "exchangeoptions.h"

#include <QCoreApplication>
#include <QDir>

namespace cli {

// Writes the notes and, unless told otherwise, the To Do list of the diary to the one file named.
// The command line is checked first: the word count, the format, then each end of the day range.
// Only when all of that holds is the diary read, so a usage error costs no reading. The notes then
// go with the range, a title and the diary's identity to writeExportFile, whose outcome decides
// the exit status.
int runExport(const Invocation &call)
{
    const QStringList words = call.words();
    if (words.size() != 1)
        return call.usageError(QCoreApplication::translate("cli", "export takes one FILE"));
    const QString path = words.front();
    const QString format = call.parser.value(formatOption());
    if (!format.isEmpty() && format != u"ics" && format != u"md")
        return call.usageError(
            QCoreApplication::translate("cli", "the format is ics or md, not %1").arg(format));
    // A format given wins over the file's name: "--format ics notes.md" writes iCalendar. Without
    // one, "notes.MD" gives Markdown and every other ending iCalendar.
    const bool markdown
        = format == u"md" || (format.isEmpty() && path.endsWith(u".md", Qt::CaseInsensitive));

    // Without --from and --to, every day, with the days the table keeps outside its years.
    exchange::DayRange range = exchange::dayRange(exchange::RangeKind::AllDays, {});
    const bool someDays = call.parser.isSet(fromOption()) || call.parser.isSet(toOption());
    for (const auto &[option, end] :
        {std::pair{&fromOption(), &range.first}, std::pair{&toOption(), &range.last}}) {
        // An end not given keeps its value from the range of all days, so --from alone runs to the
        // last day of that range.
        if (!call.parser.isSet(*option))
            continue;
        *end = call.day(call.parser.value(*option));
        if (!end->isValid())
            return kUsage;
    }
    // Checked after both ends are set; the same day for both is a range of one day.
    if (range.first > range.last)
        return call.usageError(QCoreApplication::translate("cli", "--from is after --to"));

    calendar::Calendar diary;
    if (!call.read(diary))
        return kFailure;
    // With only one end given, the title still names both, the other being the end of the range of
    // all days.
    const QString title = someDays
        ? QStringLiteral("Dendra Calendar, %1 to %2")
              .arg(range.first.toString(Qt::ISODate), range.last.toString(Qt::ISODate))
        : QStringLiteral("Dendra Calendar");
    const platform::Outcome written = exchange::writeExportFile(path,
        markdown ? exchange::ExportFormat::Markdown : exchange::ExportFormat::ICalendar, range,
        !call.parser.isSet(noToDoOption()), title, diary.notes(), diary.toDo(),
        exchange::DiaryIdentity::ofDataFile(call.dataFile).idForExport(),
        QDateTime::currentDateTimeUtc());
    if (!written)
        return call.fail(QCoreApplication::translate("exchange", "%1 could not be written: %2")
                             .arg(QDir::toNativeSeparators(path), written.reason()));
    return kSuccess;
}

} // namespace cli
