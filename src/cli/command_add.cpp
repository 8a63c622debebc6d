// dendra add [--date DATE] [TEXT...]: new paragraphs at the end of a day's note.
#include "commands.h"
#include "console.h"
#include "diary.h"

#include <QCoreApplication>

namespace cli {

namespace {

// Appends paragraphs to one day's note: day and text are settled first, and only then does
// writeNote() get a function that makes the new note from the old one.
const QCommandLineOption &dateOption()
{
    static const QCommandLineOption date(QStringLiteral("date"),
        QStringLiteral("the day (today without it)"), QStringLiteral("DATE"));
    return date;
}

} // namespace

QList<QCommandLineOption> addOptions()
{
    return {dateOption()};
}

int runAdd(const Invocation &call)
{
    const QDate day = call.day(call.parser.value(dateOption()));
    // The usage error was told by call.day(), so only the status is left to return.
    if (!day.isValid())
        return kUsage;
    const QStringList paragraphs = paragraphsToAdd(call.words(), call.console);
    if (paragraphs.isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "nothing to add"));
    return call.writeNote(
        day, [&](const QString &note) { return withParagraphs(note, paragraphs); });
}

} // namespace cli
