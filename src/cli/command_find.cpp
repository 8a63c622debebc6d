// dendra find WORDS...: every day whose note holds the words, as the Find pane matches them.
#include "calendar/calendar.h"
#include "commands.h"
#include "console.h"
#include "find/matcher.h"

#include <QCoreApplication>

namespace cli {

int runFind(const Invocation &call)
{
    const find::Query query(call.words().join(u' '));
    if (query.matchesNothing())
        return call.usageError(QCoreApplication::translate("cli", "nothing to find"));
    calendar::Calendar diary;
    if (!call.read(diary))
        return kFailure;
    find::NoteSearch search;
    const std::vector<find::DayMatch> found = search.searchAll(diary.notes(), query);
    for (const find::DayMatch &match : found)
        call.console.out() << match.day.toString(Qt::ISODate) << "  " << match.match.line << '\n';
    // As grep: a script tells "none" by the status.
    return found.empty() ? kFailure : kSuccess;
}

} // namespace cli
