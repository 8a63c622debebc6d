// The command line's options: when they count, and what --help and --version print.
#include "app/commandline.h"
#include "notes/datafile.h"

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
    for (const char *key :
        {"Ctrl+S", "Ctrl+P", "Ctrl+Z, Ctrl+Shift+Z", "Ctrl+F", "F3, Shift+F3", "Ctrl+T", "Ctrl+G",
            "Ctrl+PgUp, Ctrl+PgDown", "Ctrl+Shift+PgUp, Ctrl+Shift+PgDown", "Ctrl+Shift+D",
            "Left, Right", "Up, Down", "PgUp, PgDown", "Home, End", "Alt+C, Alt+E, Alt+G, Alt+H"})
        EXPECT_TRUE(help.contains(QLatin1String(key))) << key;
    EXPECT_TRUE(help.endsWith(u'\n'));
    // A short usage: it fits a terminal of 80 columns.
    for (const QString &line : help.split(u'\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

TEST(CommandLine, ArgumentsAreTakenFromTheirBytesAsFileNames)
{
    // A path that is not UTF-8 comes back as the same bytes when the data file is opened.
    const char *argv[] = {"dendra-calendar", "caf\xE9.cal", "Zo\xC3\xAB", "--help"};
    const QStringList arguments = app::argumentsAfterProgram(4, argv);
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(notes::encodeFileName(arguments[0]), QByteArray("caf\xE9.cal"));
    EXPECT_EQ(arguments[1], QStringLiteral("Zoë"));
    EXPECT_EQ(arguments[2], QStringLiteral("--help"));
    EXPECT_TRUE(app::argumentsAfterProgram(1, argv).isEmpty());
}
