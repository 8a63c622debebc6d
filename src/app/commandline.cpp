// The command line's options and their texts.
#include "commandline.h"

#include "notes/datafile.h"

namespace app {

// The program calls this twice: on the raw argv before QApplication exists, and again once
// QApplication has taken out its own options. That is why it works from argc and argv and needs no
// application object.
QStringList argumentsAfterProgram(int argc, const char *const *argv)
{
    QStringList arguments;
    // Index 0 is the program's own name; an argc of 0 or 1 gives an empty list.
    for (int i = 1; i < argc; ++i)
        arguments << notes::decodeFileName(argv[i]);
    return arguments;
}

CommandLineAction commandLineAction(const QStringList &arguments)
{
    // Two arguments such as "--help me" fail this test and go on as data file text. The
    // comparisons are exact, so "--Help" is data file text too.
    if (arguments.size() == 1) {
        if (arguments.front() == u"--help")
            return CommandLineAction::ShowHelp;
        if (arguments.front() == u"--version")
            return CommandLineAction::ShowVersion;
    }
    // No arguments at all and unknown options such as "--verbose" also end here; nothing is
    // rejected.
    return CommandLineAction::Run;
}

// This is printed before any translation is installed, so the text is a plain literal and stays
// English. The path replaces %1; another percent sign followed by a digit in the text would become
// a placeholder as well.
QString helpText(const QString &defaultDataFile)
{
    return QStringLiteral(
        "Usage: dendra-calendar [DATA FILE]\n"
        "       dendra-calendar --help | --version\n"
        "\n"
        "Dendra Calendar keeps a note for every day and a To Do list in one data file.\n"
        "DATA FILE is the whole argument text, arguments joined by single blanks.\n"
        "Without it the data file is\n"
        "  %1\n"
        "\n"
        "Keys:\n"
        "  Ctrl+S               save the data file\n"
        "  Ctrl+P               print the selected month\n"
        "  Ctrl+Z, Ctrl+Shift+Z undo, redo the last annual event or import (in the grid)\n"
        "                       or the typing (in an editor)\n"
        "  Ctrl+F               find a text in every note and the To Do list\n"
        "  F3, Shift+F3         the next, the previous day that holds it\n"
        "  Ctrl+T               today\n"
        "  Ctrl+G               go to a date typed or picked\n"
        "  Ctrl+PgUp, Ctrl+PgDown\n"
        "                       the previous, the next month\n"
        "  Ctrl+Shift+PgUp, Ctrl+Shift+PgDown\n"
        "                       the same day a year before, a year after\n"
        "  Ctrl+Shift+D         On This Day: this date's notes in the other years\n"
        "  Left, Right          the day before, the day after (in the month grid)\n"
        "  Up, Down             the week before, the week after (in the month grid)\n"
        "  F6, Shift+F6         the next, the previous pane: grid, day's note, To Do\n"
        "  PgUp, PgDown         the previous, the next month (in the month grid)\n"
        "  Home, End            the first, the last day of the month (in the month grid)\n"
        "  Alt+C, Alt+E, Alt+G, Alt+H\n"
        "                       the Calendar, Edit, Go and Help menus\n"
        "\n"
        "Closing the window asks whether to save. See dendra-calendar(1).\n")
        .arg(defaultDataFile);
}

// The line break belongs to the text because fputs adds none.
QString versionText(const QString &version)
{
    return QStringLiteral("Dendra Calendar %1\n").arg(version);
}

} // namespace app
