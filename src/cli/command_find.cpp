// dendra find WORDS...: every day whose note holds the words, as the Find pane matches them;
// or, for one tag, every day that holds that tag, as the tag pane lists them.
#include "calendar/calendar.h"
#include "commands.h"
#include "console.h"
#include "find/matcher.h"
#include "tags/tagindex.h"
#include "tags/tagtext.h"

#include <QCoreApplication>

namespace cli {

int runFind(const Invocation &call)
{
    const QString words = call.words().join(u' ');
    const find::Query query(words);
    if (query.matchesNothing())
        return call.usageError(QCoreApplication::translate("cli", "nothing to find"));
    calendar::Calendar diary;
    if (!call.read(diary))
        return kFailure;
    std::vector<find::DayMatch> found;
    if (tags::isTag(words)) {
        // "#run" is that tag, not "#running" nor "a#run".
        tags::TagIndex index;
        index.update(diary.notes());
        found = tags::taggedDays(diary.notes(), index, tags::tagKey(words));
    } else {
        find::NoteSearch search;
        found = search.searchAll(diary.notes(), query);
    }
    for (const find::DayMatch &match : found)
        call.console.out() << match.day.toString(Qt::ISODate) << "  " << match.match.line << '\n';
    // As grep: a script tells "none" by the status.
    return found.empty() ? kFailure : kSuccess;
}

} // namespace cli
