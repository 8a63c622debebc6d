// dendra add [--date DATE] [TEXT...]: new paragraphs at the end of a day's note.
#include "commands.h"
#include "console.h"
#include "diary.h"

#include <QCoreApplication>

namespace cli {

namespace {

const QCommandLineOption &dateOption()
{
    static const QCommandLineOption date(QStringLiteral("date"),
        QStringLiteral("the day (today without it)"), QStringLiteral("DATE"));
    return date;
}

// The paragraphs of standard input: one a line, its line end (LF or CR LF) not part of it.
QStringList inputParagraphs(const QByteArray &input)
{
    QString text = QString::fromUtf8(input);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace

QList<QCommandLineOption> addOptions()
{
    return {dateOption()};
}

int runAdd(const Invocation &call)
{
    const QDate day = call.day(call.parser.value(dateOption()));
    if (!day.isValid())
        return kUsage;
    QStringList paragraphs;
    if (!call.words().isEmpty())
        paragraphs << call.words().join(u' ');
    else if (!call.console.inputIsTerminal())
        paragraphs = inputParagraphs(call.console.readAllInput());
    if (paragraphs.isEmpty())
        return call.usageError(QCoreApplication::translate("cli", "nothing to add"));

    QStringList warnings;
    const platform::Outcome saved = changeDiary(
        call.dataFile,
        [&](calendar::Calendar &diary) {
            QString note = diary.note(day);
            // A note ending in an empty paragraph has its place for the next one.
            if (!note.isEmpty() && !note.endsWith(QStringLiteral("\r\n")))
                note += QStringLiteral("\r\n");
            diary.setNote(day, note + paragraphs.join(QStringLiteral("\r\n")));
        },
        warnings, &call.passphrases);
    for (const QString &warning : warnings)
        call.console.error(warning);
    return saved ? kSuccess : call.fail(saved.reason());
}

} // namespace cli
