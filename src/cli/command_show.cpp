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
    if (const platform::Outcome read = readDiary(call.dataFile, diary, &call.passphrases); !read)
        return call.fail(read.reason());
    const QString &note = diary.note(day);
    if (!note.isEmpty())
        call.console.out() << QString(note).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                           << '\n';
    return kSuccess;
}

} // namespace cli
