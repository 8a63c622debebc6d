// The command table of `dendra`: each command's name, synopsis, help and the function that
// runs it. A new command is a file of its own and a line here.
#include "command.h"
#include "commandmodule.h"
#include "commands.h"

namespace cli {

// Holds the list of commands and gives it to the callers by reference. A row joins what the user
// types and reads (name, synopsis, one-line summary, longer help) to two functions named but not
// called here: the one that lists the options and the one that does the work. A command without
// options of its own names noOptions. The rows of export, import and sync take their options
// directly but run through a module, so their options are known without loading it. The run
// functions of the other rows are named directly.
const QList<Command> &commands()
{
    // Built at the first call and kept until the program ends. The fields of a row go by position,
    // so their order must stay that of Command. The synopsis and help are written by hand and
    // repeat facts kept in the commands' own files, such as the 7 days of upcoming, the five years
    // of --all-text and the JSON keys of stats; a change there needs the same change here. The
    // help is broken into lines by hand too, with no line end after the last one.
    static const QList<Command> table = {
        {"show", "[DATE]", "print a day's note, one paragraph a line",
            "Prints the note of DATE (today without it) as plain text, one paragraph a line;\n"
            "nothing when the day has no note.",
            noOptions, runShow},
        {"add", "[--date DATE] [TEXT...]", "add paragraphs at the end of a day's note",
            "Appends TEXT, the words joined by blanks, as a new paragraph at the end of the\n"
            "note of DATE (today without --date), and saves. Without TEXT the paragraphs are\n"
            "read from standard input, one a line, when it is not a terminal.",
            addOptions, runAdd},
        {"encrypt", "", "encrypt the diary with a passphrase",
            "Asks for a new passphrase (twice on a terminal) and saves the diary encrypted with\n"
            "it, in the age format: `age -d` reads it with the passphrase. Its backups and\n"
            "recovery files in plain text are encrypted too. Without the passphrase nobody,\n"
            "including you, can read the diary again.",
            noOptions, runEncrypt},
        {"decrypt", "[-o OUT | --in-place]", "print or write the plain text of an encrypted diary",
            "Writes the plain data file of an encrypted diary to standard output, or into OUT\n"
            "(created readable by you only), once the whole file is authenticated: a damaged\n"
            "file writes nothing and fails with its reason. --in-place saves the diary in plain\n"
            "text again.",
            decryptOptions, runDecrypt},
        {"todo", "[add TEXT...]", "print the To Do list, or add an item to it",
            "Prints the To Do list, one item a line. With add, appends TEXT (the words joined\n"
            "by blanks, or standard input's lines) as new items, and saves.",
            noOptions, runToDo},
        {"find", "WORDS...", "list every day whose note holds the words",
            "Prints every day whose note holds WORDS (joined by blanks), as the Find pane\n"
            "matches them, letter case and accents ignored, one line a day: the date and the\n"
            "first line that holds them. One #tag alone finds the days that hold that tag,\n"
            "with the line that holds it. Exit status 1 when no day does.",
            noOptions, runFind},
        {"upcoming", "[--days N] [--notify]", "today's note and the marked days ahead",
            "Prints today's note by its first line, then every day of the next N days (7\n"
            "without --days) whose note is marked with !! or more, by the line with the mark:\n"
            "  Sun 2002-09-22  Bob's Birthday!!!!",
            upcomingOptions, runUpcoming},
        {"export", "[--format ics|md] [--from DATE] [--to DATE] [--no-todo] FILE",
            "write the notes as iCalendar or Markdown",
            "Writes the notes of every day, or of the days from --from to --to, and the To Do\n"
            "list, to FILE as the Export menu item does: iCalendar (ics) or Markdown (md).",
            exportOptions, runExportThroughModule},
        {"import", "[--yes] FILE.ics", "add the entries of an iCalendar file",
            "Adds the events, journal entries and to-dos of an iCalendar file to the notes and\n"
            "the To Do list, as the Import menu item does, and saves. The summary is printed\n"
            "first; without --yes the import asks on the terminal, and refuses when standard\n"
            "input is no terminal.",
            importOptions, runImportThroughModule},
        {"stats", "[--year YEAR] [--all-text] [--json]", "print the figures of writing",
            "Prints the figures of the whole diary, or of YEAR, one a line: the days written,\n"
            "the words, the current streak of days written in a row up to today (today not\n"
            "yet written does not end it), the longest streak, the longest gap between days\n"
            "written, the busiest month and weekday. A paragraph that stands on the same day\n"
            "in five or more years (an annual event, an imported holiday) is no writing unless\n"
            "--all-text is given. With --json one JSON object with the keys days, words,\n"
            "current_streak, longest_streak, longest_gap, busiest_weekday and busiest_month\n"
            "(YYYY-MM).",
            statsOptions, runStats},
        {"sync", "[--folder DIR | --off]", "keep the diary in step with its sync folder once",
            "Reads the files of the diary's sync folder changed since the last sync into the\n"
            "diary, writes the days and To Do items changed here to the folder, and saves;\n"
            "prints what came in and what went out. A day changed on both sides keeps both\n"
            "texts. --folder DIR sets the diary's folder (the same setting as Calendar > Sync\n"
            "Folder... in the window) and syncs; --off forgets it. Run it after the sync\n"
            "tool, such as vdirsyncer, that pairs the folder with a CalDAV server.",
            syncOptions, runSyncThroughModule},
        {"tags", "[--json]", "list the tags and how many days hold each",
            "Prints every #tag of the notes with the number of days that hold it, a tab\n"
            "between them, the most used first, then by name. Tags are told apart ignoring\n"
            "case and accents and shown as first written. With --json, one object from each\n"
            "tag to its number of days.",
            tagsOptions, runTags},
    };
    // The list outlives the call, so callers may keep references to its rows.
    return table;
}

} // namespace cli
