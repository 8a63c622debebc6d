// The options of dendra export, import and sync, which the program parses before it loads the
// module that runs those commands.
#include "exchangeoptions.h"

#include "commands.h"

namespace cli {

// Makes each option once, on first use, and returns the same object by reference afterwards, so
// the code that registers an option and the code that asks a parser for its value agree on its
// name. The list functions copy these objects into the sets for export, import and sync.
const QCommandLineOption &formatOption()
{
    // No default value is set on the option: when it is not given, value() is empty, and the
    // choice between md and ics is not made here.
    static const QCommandLineOption format(QStringLiteral("format"),
        QStringLiteral("ics (iCalendar) or md (Markdown); without it md for a FILE ending in "
                       ".md, else ics"),
        QStringLiteral("FORMAT"));
    return format;
}
const QCommandLineOption &fromOption()
{
    static const QCommandLineOption from(QStringLiteral("from"),
        QStringLiteral("the first day (January 1, 1988 without it)"), QStringLiteral("DATE"));
    return from;
}
const QCommandLineOption &toOption()
{
    static const QCommandLineOption to(QStringLiteral("to"),
        QStringLiteral("the last day (December 31, 2038 without it)"), QStringLiteral("DATE"));
    return to;
}
const QCommandLineOption &noToDoOption()
{
    static const QCommandLineOption noToDo(
        QStringLiteral("no-todo"), QStringLiteral("leave the To Do list out"));
    return noToDo;
}

QList<QCommandLineOption> exportOptions()
{
    // optionLines() prints a list in its own order, so the order here is that of a help text made
    // from it.
    return {formatOption(), fromOption(), toOption(), noToDoOption()};
}

const QCommandLineOption &yesOption()
{
    // Without a value name this is a plain switch, to be asked for with isSet().
    static const QCommandLineOption yes(
        QStringLiteral("yes"), QStringLiteral("import without asking"));
    return yes;
}

QList<QCommandLineOption> importOptions()
{
    return {yesOption()};
}

const QCommandLineOption &folderOption()
{
    static const QCommandLineOption folder(QStringLiteral("folder"),
        QStringLiteral("the diary's sync folder from now on"), QStringLiteral("DIR"));
    return folder;
}

const QCommandLineOption &offOption()
{
    static const QCommandLineOption off(
        QStringLiteral("off"), QStringLiteral("the diary has no sync folder from now on"));
    return off;
}

QList<QCommandLineOption> syncOptions()
{
    return {folderOption(), offOption()};
}

} // namespace cli
