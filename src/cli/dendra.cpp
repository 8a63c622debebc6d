// `dendra`: the global options, then the command and its own.
#include "dendra.h"

#include "app/commandline.h"
#include "command.h"
#include "console.h"
#include "dayargument.h"
#include "diary.h"
#include "notes/datafile.h"
#include "passphrase.h"
#include "platform/clock.h"

#include <QCoreApplication>

namespace cli {

namespace {

// Turns an argument list into the run of one command by two parses: the first takes the global
// options and stops at the command's name, the second takes the rest with that command's own
// options. Between them the command is looked up in the table and the global values are checked.
// An Invocation then carries the results to the command and gives it reading, saving and error
// reporting over the diary functions. The help texts come from the same table, and a command's
// help lists the option objects its parser is given.
const QCommandLineOption &helpOption()
{
    static const QCommandLineOption help(QStringLiteral("help"));
    return help;
}

// A line of a help text in two columns; a left side too wide for its column stands alone.
QString columnLine(const QString &left, qsizetype width, const QString &right)
{
    // An equal length counts as too wide, because no blank would be left between the columns: at
    // width 22, a left side of 21 characters gets one blank and one of 22 stands alone.
    if (left.size() >= width)
        return left + u'\n' + QString(width, u' ') + right + u'\n';
    return left.leftJustified(width) + right + u'\n';
}

// The options' lines of a help text: the name, its value, the description.
QString optionLines(const QList<QCommandLineOption> &options)
{
    QString lines;
    for (const QCommandLineOption &option : options) {
        QString left = QStringLiteral("  --") + option.names().constFirst();
        if (!option.valueName().isEmpty())
            left += u' ' + option.valueName();
        lines += columnLine(left, 22, option.description());
    }
    return lines;
}

// A usage error before any command is known: the mistake, then where to look.
int globalUsageError(Console &console, const QString &mistake)
{
    console.error(mistake);
    console.errorText(QCoreApplication::translate("cli", "Try 'dendra --help'.") + u'\n');
    return kUsage;
}

} // namespace

int Invocation::fail(const QString &reason) const
{
    console.error(reason);
    return kFailure;
}

int Invocation::usageError(const QString &mistake) const
{
    // The mistake, the usage and the hint all go to standard error, so a script reading standard
    // output gets none of them.
    console.error(mistake);
    console.errorText(usageLine(command)
        + QCoreApplication::translate("cli", "Try 'dendra %1 --help'.")
              .arg(QString::fromLatin1(command.name))
        + u'\n');
    return kUsage;
}

int Invocation::write(const std::function<void(calendar::Calendar &)> &change) const
{
    QStringList warnings;
    // told() takes the warnings by reference and runs after changeDiary() has returned, so it sees
    // what was added during the save.
    return told(changeDiary(dataFile, change, warnings, &passphrases), warnings);
}

// `newNote` can run twice: when the file is replaced during the in-place change, changeDiaryDay()
// starts again from the note as it then is. It must therefore work from its argument alone,
// without effects that add up.
int Invocation::writeNote(QDate day, const std::function<QString(const QString &)> &newNote) const
{
    QStringList warnings;
    return told(changeDiaryDay(dataFile, day, newNote, warnings, &passphrases), warnings);
}

int Invocation::told(const platform::Outcome &saved, const QStringList &warnings) const
{
    // Warnings are printed whether or not the save succeeded and leave the status alone: a saved
    // diary whose backup failed still gives kSuccess.
    for (const QString &warning : warnings)
        console.error(warning);
    return saved ? kSuccess : fail(saved.reason());
}

bool Invocation::read(calendar::Calendar &diary) const
{
    // A false result has its reason printed already, so the caller only has to return a failing
    // status.
    const platform::Outcome read = readDiary(dataFile, diary, &passphrases);
    if (!read)
        fail(read.reason());
    return read.ok();
}

bool Invocation::read(calendar::Calendar &diary, const QList<QDate> &days) const
{
    // From a plain file the diary holds just the notes of `days`, while an encrypted one fills it
    // whole. An empty note on another day therefore does not mean that the file has none.
    const platform::Outcome read = readDiaryDays(dataFile, days, diary, &passphrases);
    if (!read)
        fail(read.reason());
    return read.ok();
}

QDate Invocation::day(const QString &text) const
{
    // Only a text without characters means today; blanks alone go on to the date parser.
    if (text.isEmpty())
        return platform::today();
    const find::TypedDate typed = readDayArgument(text, platform::today());
    // The status from usageError() is dropped here, since the method returns a date. After
    // "tomorrow" past the calendar's end, the caller sees an invalid date with the error already
    // printed.
    if (!typed.ok())
        usageError(typed.error);
    return typed.date;
}

const Command *findCommand(QStringView name)
{
    for (const Command &command : commands())
        if (name == QLatin1StringView(command.name))
            return &command;
    return nullptr;
}

QString usageLine(const Command &command)
{
    // Trimming removes the blank left by an empty synopsis, and would remove a line end too, so
    // that is added afterwards.
    return QStringLiteral("Usage: dendra [--file DATAFILE] %1 %2")
               .arg(QLatin1StringView(command.name), QLatin1StringView(command.synopsis))
               .trimmed()
        + u'\n';
}

QString commandHelp(const Command &command)
{
    QList<QCommandLineOption> options = command.options();
    options << helpOption();
    // The description is set on the list's copy; the shared option that the parsers use stays as
    // it is.
    options.back().setDescription(QStringLiteral("print this help"));
    return usageLine(command) + u'\n' + QString::fromUtf8(command.help) + u'\n'
        + QStringLiteral("\nOptions:\n") + optionLines(options);
}

QString overviewHelp(const QString &defaultDataFile)
{
    QString text = QStringLiteral(
        "Usage: dendra [--file DATAFILE] COMMAND [ARGUMENTS...]\n"
        "       dendra --help | --version | COMMAND --help\n"
        "\n"
        "The diary of Dendra Calendar from a terminal: read a day, add to it, find, export\n"
        "and import, with no window and no display. A command that writes saves the data file\n"
        "as the program's Save does, also while the program has it open.\n"
        "\n"
        "Commands:\n");
    for (const Command &command : commands()) {
        // The two leading blanks and the one between leave 30 characters for name and synopsis
        // together; with more, the summary moves to the next line.
        const QString left = QStringLiteral("  %1 %2").arg(
            QLatin1StringView(command.name), QLatin1StringView(command.synopsis));
        text += columnLine(left, 34, QString::fromUtf8(command.summary));
    }
    text += QStringLiteral(
        "\n"
        "Options:\n"
        "  --file DATAFILE     the data file; without it\n"
        "                      %1\n"
        "  --passphrase-fd N   read the passphrase of an encrypted diary from the open file\n"
        "                      descriptor N, a line each; without it a terminal asks\n"
        "  --help              print this help, or with a command its own\n"
        "  --version           print the version\n"
        "\n"
        "DATE is read as Go to Date reads it: 2002-09-22, \"Sep 22, 2002\", the locale's short\n"
        "form, today, yesterday, tomorrow.\n"
        "Exit status: 0 done, 1 failed (the reason on standard error), 2 used wrongly.\n"
        "See dendra(1).\n")
                .arg(defaultDataFile);
    return text;
}

int runDendra(const QStringList &arguments, Console &console)
{
    QCommandLineParser global;
    // The command's own options come after its name.
    global.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption file(QStringLiteral("file"), QString(), QStringLiteral("DATAFILE"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption passphraseFd(
        QStringLiteral("passphrase-fd"), QString(), QStringLiteral("N"));
    global.addOptions({file, helpOption(), version, passphraseFd});
    // parse() skips the first element as the program's name, hence the one put in front. Unlike
    // process(), it returns on an error instead of ending the program.
    if (!global.parse(QStringList{QStringLiteral("dendra")} + arguments))
        return globalUsageError(console, global.errorText());
    if (global.isSet(helpOption())) {
        console.out() << overviewHelp(notes::defaultDataFilePath());
        return kSuccess;
    }
    if (global.isSet(version)) {
        console.out() << app::versionText(QCoreApplication::applicationVersion());
        return kSuccess;
    }
    // For `--file a export --to today` this holds export, --to and today, with --to still unread.
    const QStringList rest = global.positionalArguments();
    if (rest.isEmpty())
        return globalUsageError(console, QCoreApplication::translate("cli", "no command given"));
    const Command *command = findCommand(rest.front());
    if (!command)
        return globalUsageError(
            console, QCoreApplication::translate("cli", "unknown command: %1").arg(rest.front()));
    if (global.isSet(file) && global.value(file).isEmpty())
        return globalUsageError(
            console, QCoreApplication::translate("cli", "--file needs the data file's path"));

    // -1 means that no descriptor was given, so a negative number typed by the user is refused
    // below. toInt() also gives 0 for text that is no number, and 0 is standard input, so only
    // `number` tells the two apart.
    int fd = -1;
    if (global.isSet(passphraseFd)) {
        bool number = false;
        fd = global.value(passphraseFd).toInt(&number);
        if (!number || fd < 0)
            return globalUsageError(console,
                QCoreApplication::translate(
                    "cli", "--passphrase-fd needs a file descriptor's number"));
    }
    PassphraseSource passphrases(fd);

    QCommandLineParser parser;
    parser.addOptions(command->options());
    parser.addOption(helpOption());
    const QString dataFile = global.isSet(file) ? global.value(file) : notes::defaultDataFilePath();
    // The call refers to the parser, which is not parsed yet: a parse error can then be reported
    // through usageError(), and the command later finds its parsed options there.
    const Invocation call{*command, dataFile, parser, console, passphrases};
    if (!parser.parse(QStringList{QStringLiteral("dendra")} + rest.mid(1)))
        return call.usageError(parser.errorText());
    if (parser.isSet(helpOption())) {
        console.out() << commandHelp(*command);
        return kSuccess;
    }
    return command->run(call);
}

} // namespace cli
