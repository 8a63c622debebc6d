// The command line's options: when they count, and what --help and --version print.
#include "app/commandline.h"

#include <gtest/gtest.h>

using app::CommandLineAction;

TEST(CommandLine, AnOptionCountsOnlyAsTheWholeArgumentText)
{
    const struct
    {
        QStringList arguments;
        CommandLineAction action;
    } cases[] = {
        {{}, CommandLineAction::Run},
        {{"--help"}, CommandLineAction::ShowHelp},
        {{"--version"}, CommandLineAction::ShowVersion},
        {{"calendar.cal"}, CommandLineAction::Run},
        // Anything else is a data file path: a second argument, quotes, blanks, case, "-h".
        {{"--help", "notes.cal"}, CommandLineAction::Run},
        {{"notes.cal", "--version"}, CommandLineAction::Run},
        {{"--help", "--version"}, CommandLineAction::Run},
        {{"\"--help\""}, CommandLineAction::Run},
        {{"--help "}, CommandLineAction::Run},
        {{" --version"}, CommandLineAction::Run},
        {{"--HELP"}, CommandLineAction::Run},
        {{"-h"}, CommandLineAction::Run},
        {{"-v"}, CommandLineAction::Run},
        {{"--help=1"}, CommandLineAction::Run},
        {{""}, CommandLineAction::Run},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::commandLineAction(c.arguments), c.action)
            << c.arguments.join(u'|').toStdString();
}

TEST(CommandLine, HelpNamesTheArgumentTheDefaultPathAndTheShortcuts)
{
    const QString help = app::helpText(QStringLiteral("/home/ann/.local/share/x/DendraCal2.cal"));
    EXPECT_TRUE(help.startsWith(u"Usage: dendra-calendar [DATA FILE]\n")) << help.toStdString();
    EXPECT_TRUE(help.contains(u"\n  /home/ann/.local/share/x/DendraCal2.cal\n"))
        << help.toStdString();
    for (const char *key : {"Ctrl+S", "Ctrl+P", "Left, Right", "Up, Down", "Alt+C, Alt+H"})
        EXPECT_TRUE(help.contains(QLatin1String(key))) << key;
    EXPECT_TRUE(help.endsWith(u'\n'));
    // A short usage: it fits a terminal of 80 columns.
    for (const QString &line : help.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}
