// The commands of dendra against a small diary: what each prints, its exit status, and what
// the writing ones leave in the file.
#include "dendrarun.h"

#include <QDir>

using namespace cli_tests;

namespace {

// Runs the built program as a separate process on a diary in a temporary home and checks exit
// status, both output streams and the file left behind. Calls that only read or are refused stand
// in one table of Case rows, while commands that write, exchange files or depend on their
// surroundings have tests of their own. Status 2 stands for a wrong command line, 1 for a
// well-formed command that failed or found nothing, and 0 for success. Dates in the expected texts
// count from 2002-09-22, which the program takes as today in these runs.
struct Case
{
    const char *name;
    QStringList arguments;
    int status;
    QString out; // exactly, when the status is 0
    QString errStart = {}; // what standard error begins with, when not empty
};

// GoogleTest makes a new fixture object for each test, so every test starts with its own home and
// an unchanged diary.
class Commands : public ::testing::Test
{
protected:
    void SetUp() override { home.write(fixtureDiary()); }
    DendraHome home;
};

TEST_F(Commands, ReadAndUsageTable)
{
    // Usage errors are known by this prefix on standard error together with status 2; the wording
    // after it is left free.
    const QString usage = QStringLiteral("dendra: ");
    // The day counts follow from today, Sep 22: "--days 2" ends on Sep 24 and misses the dentist
    // on Sep 25, the default week takes that day in, and 18 days reach Oct 10 exactly, so the last
    // day belongs to the span.
    const Case cases[] = {
        {"today by default", {"show"}, 0, "Bob's Birthday!!!!\nCake at 4\n"},
        {"ISO date", {"show", "2002-09-21"}, 0, "Market\n"},
        {"month name", {"show", "Sep 23, 2002"}, 0, "Café with Zoë\n"},
        {"words for days", {"show", "Yesterday"}, 0, "Market\n"},
        {"tomorrow", {"show", "tomorrow"}, 0, "Café with Zoë\n"},
        {"empty day", {"show", "2002-09-24"}, 0, ""},
        {"outside the range", {"show", "1987-12-31"}, 2, "", usage},
        {"a day the month lacks", {"show", "2002-02-30"}, 2, "", usage},
        {"no date", {"show", "soon"}, 2, "", usage},
        {"two dates", {"show", "2002-09-21", "2002-09-22"}, 2, "", usage},
        {"unknown option", {"show", "--bogus"}, 2, "", usage},
        {"unknown command", {"shw"}, 2, "", usage},
        {"bad date to add", {"add", "--date", "Sep 31, 2002", "x"}, 2, "", usage},
        {"To Do", {"todo"}, 0, "Buy milk\nCall Anna\n"},
        {"todo takes add only", {"todo", "remove"}, 2, "", usage},
        {"find ignores case and accents", {"find", "CAFE", "WITH"}, 0,
            "2002-09-23  Café with Zoë\n"},
        {"find gives the matching line", {"find", "!!"}, 0,
            "2002-09-22  Bob's Birthday!!!!\n2002-09-25  Dentist!!\n2002-10-10  Trip!!!\n"},
        {"find nothing", {"find", "zebra"}, 1, ""},
        {"find without words", {"find"}, 2, "", usage},
        {"upcoming: today and the marked days of a week", {"upcoming"}, 0,
            "Sun 2002-09-22  Bob's Birthday!!!!\nWed 2002-09-25  Dentist!!\n"},
        {"upcoming ends N days after today", {"upcoming", "--days", "2"}, 0,
            "Sun 2002-09-22  Bob's Birthday!!!!\n"},
        {"upcoming further", {"upcoming", "--days=18"}, 0,
            "Sun 2002-09-22  Bob's Birthday!!!!\nWed 2002-09-25  Dentist!!\n"
            "Thu 2002-10-10  Trip!!!\n"},
        {"upcoming takes a number", {"upcoming", "--days", "a week"}, 2, "", usage},
        {"export takes one file", {"export"}, 2, "", usage},
        {"export formats", {"export", "--format", "pdf", "x.pdf"}, 2, "", usage},
        {"export range backwards", {"export", "--from", "2002-10-01", "--to", "2002-09-01", "x"}, 2,
            "", usage},
        {"import asks, which a pipe cannot answer", {"import", "x.ics"}, 2, "", usage},
    };
    // All rows run on the same diary, which works only while none of them writes; a command that
    // changes the file needs a test of its own.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = home.run(c.arguments);
        EXPECT_EQ(ran.status, c.status) << ran.err.toStdString();
        // Compared for every row, whatever its status, so a refused command must leave standard
        // output empty.
        EXPECT_EQ(ran.out, c.out);
        if (!c.errStart.isEmpty()) {
            EXPECT_TRUE(ran.err.startsWith(c.errStart)) << ran.err.toStdString();
            // A usage error says how the command is used, or where to look.
            EXPECT_TRUE(ran.err.contains(u"Usage: dendra") || ran.err.contains(u"--help"));
        }
    }
    EXPECT_EQ(home.read(), fixtureDiary()); // nothing above writes
}

TEST(Upcoming, AMarkedDayByItsLineWithTheMark)
{
    DendraHome home;
    // The three records try one rule each. Sep 22 is today and needs no mark, so its first line
    // that is not empty is printed; Sep 24 is shown by its second line, because that one has the
    // "!!"; Sep 26 has a single "!" and is left out.
    home.write("\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\n\r\nFirst words\r\n<b>>\r\nSep 24, 2002\r\n"
               "at 10\r\nDentist!!\r\n<b>>\r\nSep 26, 2002\r\nno mark ! here\r\n");
    const Ran ran = home.run({"upcoming"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, u"Sun 2002-09-22  First words\nTue 2002-09-24  Dentist!!\n");
}

TEST_F(Commands, HelpVersionAndNoCommand)
{
    // runBare() passes the arguments as they are, without naming the test's diary, so options that
    // stand before the command can be tried too.
    const Ran overview = home.runBare({"--help"});
    EXPECT_EQ(overview.status, 0);
    EXPECT_TRUE(overview.out.contains(u"  show [DATE]"));
    EXPECT_TRUE(overview.out.contains(u"  add [--date DATE] [TEXT...]"));
    EXPECT_TRUE(overview.out.contains(u"/data/dendra-calendar/DendraCal2.cal"))
        << "the default data file";

    const Ran show = home.runBare({"show", "--help"});
    EXPECT_EQ(show.status, 0);
    EXPECT_TRUE(show.out.startsWith(u"Usage: dendra [--file DATAFILE] show [DATE]\n"));
    const Ran add = home.runBare({"add", "--help"});
    EXPECT_TRUE(add.out.contains(u"--date DATE")) << add.out.toStdString();

    const Ran version = home.runBare({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the start of the number is looked for, so a new minor version does not break the test.
    EXPECT_TRUE(version.out.contains(u"1.")) << version.out.toStdString();

    // In turn: no command at all, --file without its value, --file with an empty value, and an
    // unknown option before a valid command.
    for (const QStringList &wrong : {QStringList{}, QStringList{"--file"},
             QStringList{"--file", "", "show"}, QStringList{"--bogus", "show"}}) {
        const Ran ran = home.runBare(wrong);
        EXPECT_EQ(ran.status, 2) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(ran.err.startsWith(u"dendra: ")) << ran.err.toStdString();
        EXPECT_TRUE(ran.out.isEmpty());
    }
}

TEST_F(Commands, DefaultDataFileIsTheProgramsOwn)
{
    const QString dataHome = home.path(QStringLiteral("data/dendra-calendar"));
    // QFile::copy() makes no folders and does not overwrite, so the folder has to be there first
    // and the target must not exist yet.
    ASSERT_TRUE(QDir().mkpath(dataHome));
    ASSERT_TRUE(QFile::copy(home.dataFile(), dataHome + QStringLiteral("/DendraCal2.cal")))
        << "the program keeps its diary there";
    const Ran ran = home.runBare({"show", "2002-09-21"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, u"Market\n");
}

TEST_F(Commands, AddAppendsParagraphsAndSaves)
{
    // Separate words are joined with single spaces into one paragraph, and without --date it goes
    // to today's note, which the bare show below prints.
    Ran ran = home.run({"add", "Bring", "a", "present"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(home.run({"show"}).out, u"Bob's Birthday!!!!\nCake at 4\nBring a present\n");

    // Standard input, one paragraph a line, to an empty day; the file as the program writes it.
    ran = home.run({"add", "--date", "2002-09-24"}, "first\r\nsecond\nthird\n");
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    // The input mixes CR LF and LF, yet each line is stored with CR LF, and the line end after
    // "third" makes no empty fourth paragraph. The closing "<b>>" shows that the next record still
    // follows.
    EXPECT_TRUE(home.read().contains("Sep 24, 2002\r\nfirst\r\nsecond\r\nthird\r\n<b>>"))
        << home.read().toStdString();
    // The rest of the diary and the To Do list stay.
    EXPECT_EQ(home.run({"show", "2002-09-21"}).out, u"Market\n");
    // The To Do list stands in front of the first "<b>>", so this match also shows that nothing
    // was added to its end.
    EXPECT_TRUE(home.read().contains("Buy milk\r\nCall Anna\r\n<b>>"));

    // An item for the To Do list.
    ran = home.run({"todo", "add", "Eggs", "too"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(home.run({"todo"}).out, u"Buy milk\nCall Anna\nEggs too\n");

    // Nothing to add: no words and an empty input.
    const QByteArray before = home.read();
    // The second argument is the standard input. It is given but empty, which counts as a usage
    // error, and the file must stay the same to the byte.
    ran = home.run({"add"}, "");
    EXPECT_EQ(ran.status, 2);
    EXPECT_TRUE(ran.err.startsWith(u"dendra: "));
    EXPECT_EQ(home.read(), before);
}

TEST_F(Commands, ExportAndImportAsTheMenuItemsDo)
{
    const QString ics = home.path(QStringLiteral("week.ics"));
    // The range takes both date forms in one call. It includes its two ends: Sep 21 is looked for
    // in the file here, and Sep 23 after the import below.
    Ran ran
        = home.run({"export", "--from", "2002-09-21", "--to", "Sep 23, 2002", "--no-todo", ics});
    // A fatal check, because the rest of the test reads this file and imports it into a second
    // diary.
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    QFile exported(ics);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray text = exported.readAll();
    EXPECT_TRUE(text.contains("SUMMARY:Market")) << text.toStdString();
    EXPECT_FALSE(text.contains("Dentist")) << "a day after the range";
    EXPECT_FALSE(text.contains("VTODO")) << "--no-todo";

    // The name ends in .txt on purpose: --format decides what is written, not the ending.
    ran = home.run({"export", "--format", "md", home.path(QStringLiteral("all.txt"))});
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    QFile markdown(home.path(QStringLiteral("all.txt")));
    ASSERT_TRUE(markdown.open(QIODevice::ReadOnly));
    const QByteArray md = markdown.readAll();
    EXPECT_TRUE(md.startsWith("# Dendra Calendar\n")) << md.toStdString();
    EXPECT_TRUE(md.contains("- Trip!!!")) << md.toStdString();

    // Into another diary: the summary on standard output, the notes as they were.
    DendraHome other;
    // --yes answers the question beforehand; without it import refuses to run on a pipe, as the
    // table above shows.
    ran = other.run({"import", "--yes", ics});
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_TRUE(ran.out.startsWith(u"Import ")) << ran.out.toStdString();
    EXPECT_EQ(other.run({"show", "2002-09-22"}).out, u"Bob's Birthday!!!!\nCake at 4\n");
    EXPECT_EQ(other.run({"show", "2002-09-23"}).out, u"Café with Zoë\n");
    // The same file again adds nothing, and says so.
    const QByteArray imported = other.read();
    ran = other.run({"import", "--yes", ics});
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.out.contains(u"nothing new")) << ran.out.toStdString();
    // Comparing the whole file shows more than the message does: a repeated import must not double
    // a note or change any other byte.
    EXPECT_EQ(other.read(), imported);

    // A file that cannot be read, and one that is no calendar: the reason, nothing changed.
    for (const QString &bad : {home.path(QStringLiteral("none.ics")), home.dataFile()}) {
        ran = other.run({"import", "--yes", bad});
        // The command line is right in both cases and only the work fails, hence 1 and not 2.
        EXPECT_EQ(ran.status, 1) << bad.toStdString();
        EXPECT_TRUE(ran.err.startsWith(u"dendra: ")) << ran.err.toStdString();
        EXPECT_EQ(other.read(), imported);
    }
    // An export that cannot be written.
    ran = home.run({"export", home.path(QString())});
    EXPECT_EQ(ran.status, 1);
    EXPECT_TRUE(ran.err.startsWith(u"dendra: ")) << ran.err.toStdString();
}

TEST(DendraProgram, LinksNoGuiLibraryAndNeedsNoDisplay)
{
    QProcess readelf;
    // The dynamic section names only the libraries the program itself links, not those that its
    // libraries bring in.
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(DENDRA_BINARY)});
    ASSERT_TRUE(readelf.waitForFinished());
    const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
    // This must be found first of all: if readelf printed nothing, the checks for absent libraries
    // below would pass without showing anything.
    EXPECT_TRUE(needed.contains(u"[libQt6Core.so")) << needed.toStdString();
    EXPECT_FALSE(needed.contains(u"libQt6Gui")) << needed.toStdString();
    EXPECT_FALSE(needed.contains(u"libQt6Widgets")) << needed.toStdString();
    // Those of export, import and the notification come with their modules only.
    EXPECT_FALSE(needed.contains(u"libical")) << needed.toStdString();
    EXPECT_FALSE(needed.contains(u"libQt6DBus")) << needed.toStdString();

    // Every run of these tests is without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
    // (DendraHome); here a write and a read.
    DendraHome home;
    EXPECT_FALSE(home.environment().contains(QStringLiteral("DISPLAY")));
    // This home has no diary yet, so add also has to make the file, and the show after it prints
    // just this line.
    EXPECT_EQ(home.run({"add", "No screen needed"}).status, 0);
    EXPECT_EQ(home.run({"show"}).out, u"No screen needed\n");
}

TEST(CommandFiles, MissingAndUnreadableDataFile)
{
    DendraHome home;
    // Missing: nothing to show; add makes the file.
    Ran ran = home.run({"show"});
    // A missing file counts as an empty diary, not as a failure.
    EXPECT_EQ(ran.status, 0);
    EXPECT_TRUE(ran.out.isEmpty());
    ran = home.run({"add", "First line"});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    EXPECT_EQ(home.run({"show"}).out, u"First line\n");

    // Unreadable (a folder at its name): exit 1 with the reason, nothing made or changed.
    DendraHome other;
    ASSERT_TRUE(QDir().mkdir(other.dataFile()));
    // One command that reads and one that writes, since both have to load the file first.
    for (const QStringList &arguments : {QStringList{"show"}, QStringList{"add", "x"}}) {
        ran = other.run(arguments);
        EXPECT_EQ(ran.status, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(ran.err.startsWith(u"dendra: ")) << ran.err.toStdString();
        // The prefix "dendra: " alone is 8 characters, so a size above 10 means that some text
        // follows it.
        EXPECT_GT(ran.err.size(), 10) << "the reason";
        // add must not put a new file in place of the folder.
        EXPECT_TRUE(QFileInfo(other.dataFile()).isDir());
    }
}

} // namespace

TEST(DendraProgram, WithoutItsModulesOnlyTheirCommandsFailAndSayWhy)
{
    DendraHome home;
    // The variable points the program to a folder that is not there, so no module can be loaded
    // from it.
    home.setVariable(QStringLiteral("DENDRA_CALENDAR_MODULES"), home.path(QStringLiteral("none")));
    // Today's note, so that the reminder at the end has a line to print.
    ASSERT_EQ(home.run({"add", "Written without modules!!"}).status, 0);
    for (const QStringList &command : {QStringList{"export", home.path(QStringLiteral("a.ics"))},
             QStringList{"import", "--yes", home.path(QStringLiteral("a.ics"))}}) {
        const Ran ran = home.run(command);
        EXPECT_EQ(ran.status, 1) << command.join(u' ').toStdString();
        EXPECT_TRUE(ran.err.startsWith(u"dendra: ")) << ran.err.toStdString();
        // The status alone would not be enough, since importing a missing file also gives 1; the
        // module's name shows which failure it was.
        EXPECT_TRUE(ran.err.contains(u"exchange-commands.so")) << ran.err.toStdString();
    }
    // The reminder prints its lines instead, after the reason.
    const Ran reminded = home.run({"upcoming", "--notify"});
    EXPECT_EQ(reminded.status, 0);
    EXPECT_EQ(reminded.out, u"Sun 2002-09-22  Written without modules!!\n");
    EXPECT_TRUE(reminded.err.contains(u"notify-command.so")) << reminded.err.toStdString();
}
