// dendra show [DATE]: a day's note as plain text.
#include "commands.h"
#include "console.h"
#include "diary.h"

#include <QCoreApplication>

namespace cli {

int runShow(const Invocation &call)
{
    const QStringList words = call.words();
    if (words.size() > 1)
        return call.usageError(
            QCoreApplication::translate("cli", "one date only (quote a date with blanks)"));
    const QDate day = call.day(words.value(0));
    if (!day.isValid())
        return kUsage;
    calendar::Calendar diary;
    // The one day's record only: a day of a diary of decades shows at once.
    if (!call.read(diary, {day}))
        return kFailure;
    call.console.out() << asLines(diary.note(day));
    return kSuccess;
}

} // namespace cli
