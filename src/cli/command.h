// A command of `dendra`: its entry in the command table, and what it is called with.
#pragma once

#include "platform/outcome.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace calendar {
class Calendar;
}

namespace cli {

// The exit status: done, failed (the reason on standard error), or used wrongly.
enum ExitStatus : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

class Console;
class PassphraseSource;
struct Command;

// One run of a command: the data file, the parsed command line after the command's name, and
// the terminal.
struct Invocation
{
    const Command &command;
    QString dataFile;
    const QCommandLineParser &parser;
    Console &console;
    // The passphrase of an encrypted diary (--passphrase-fd, or the terminal).
    PassphraseSource &passphrases;

    QStringList words() const { return parser.positionalArguments(); }

    // "dendra: reason" on standard error; kFailure.
    int fail(const QString &reason) const;
    // The mistake, then the command's usage line, on standard error; kUsage.
    int usageError(const QString &mistake) const;
    // The diary read, changed by `change` and saved as a writing command does (changeDiary):
    // kSuccess, or kFailure with the reason told.
    int write(const std::function<void(calendar::Calendar &)> &change) const;
    // The same for the note of one day, `newNote` giving it from the old one (changeDiaryDay).
    int writeNote(QDate day, const std::function<QString(const QString &)> &newNote) const;
    // The diary read into `diary`; false after the reason was told.
    bool read(calendar::Calendar &diary) const;
    // The same with these days only (readDiaryDays).
    bool read(calendar::Calendar &diary, const QList<QDate> &days) const;
    // The day a date argument names, read as Go to Date reads it, or today when `text` is
    // empty; invalid after a usage error was told.
    QDate day(const QString &text) const;

private:
    // The save's warnings told, and its reason when it failed.
    int told(const platform::Outcome &saved, const QStringList &warnings) const;
};

// A command in the table. The texts are in English, translated when shown (context "cli").
struct Command
{
    const char *name;
    const char *synopsis; // what follows the name: "[--date DATE] [TEXT...]"
    const char *summary; // one line for `dendra --help`
    const char *help; // the paragraphs of `dendra NAME --help`
    QList<QCommandLineOption> (*options)();
    int (*run)(const Invocation &call);
};

// Every command, in the order `dendra --help` lists them.
const QList<Command> &commands();
const Command *findCommand(QStringView name);

// No options besides --help.
inline QList<QCommandLineOption> noOptions()
{
    return {};
}

} // namespace cli
