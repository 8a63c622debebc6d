// The diary as the commands use it, through the file service: read for the commands that only
// read, and read, changed and saved as the program's Save does for the commands that write.
#pragma once

#include "calendar/calendar.h"
#include "calendar/calendarfile.h"
#include "passphrase.h"
#include "platform/outcome.h"

#include <QString>
#include <functional>
#include <optional>

namespace cli {

class Console;

// Reads the data file into `into`; a missing file gives an empty diary, a file that cannot be
// read fails with the reason. An encrypted one is opened with a passphrase from `passphrases`.
platform::Outcome readDiary(
    const QString &dataFile, calendar::Calendar &into, PassphraseSource *passphrases = nullptr);
// The same for some days only, without decoding the other days' records: the To Do list and
// those days' notes as readDiary() gives them. An encrypted file is read whole, as readDiary()
// reads it.
platform::Outcome readDiaryDays(const QString &dataFile, const QList<QDate> &days,
    calendar::Calendar &into, PassphraseSource *passphrases = nullptr);

// Reads the data file, lets `change` change the diary and saves it when anything changed: the
// same backup, merge and atomic writing as the program's Save. Another program's recovery file
// is left alone. A file that cannot be read is not replaced. The save's notice and a failed
// backup, when there are any, are in `warnings`.
platform::Outcome changeDiary(const QString &dataFile,
    const std::function<void(calendar::Calendar &)> &change, QStringList &warnings,
    PassphraseSource *passphrases = nullptr);
// The same for the note of one day, `newNote` giving it from the old one. Where the file is a
// plain data file whose head and records of that day's year are as the program's writer writes
// them and whose records are in the writer's order, only the day's record is replaced (or put
// in its place), with the Save's backup and atomic writing, and without decoding the other
// years: the file written is the one changeDiary() would write. Any other file goes the way of
// changeDiary().
platform::Outcome changeDiaryDay(const QString &dataFile, QDate day,
    const std::function<QString(const QString &)> &newNote, QStringList &warnings,
    PassphraseSource *passphrases = nullptr);
// changeDiaryDay()'s change of the file in place, under the writers' lock; none when the file
// is not one it changes so (or it changed meanwhile), for changeDiary() to do.
std::optional<platform::Outcome> changeDayInPlace(const QString &dataFile, QDate day,
    const std::function<QString(const QString &)> &newNote, QStringList &warnings);
// The same with the file service at hand (to set or drop the diary's key); a failure of
// `change` stops before the save.
platform::Outcome changeDiaryFile(const QString &dataFile,
    const std::function<platform::Outcome(calendar::CalendarFile &)> &change, QStringList &warnings,
    PassphraseSource *passphrases = nullptr);

// What a writing command adds: the words joined by blanks, or, without words, the lines of
// standard input when it is no terminal, one paragraph a line. Empty when there is nothing.
QStringList paragraphsToAdd(const QStringList &words, Console &console);

// The text with the paragraphs after its last one (a text ending in an empty paragraph has its
// place for the first of them), paragraphs separated by CR LF as the notes are.
QString withParagraphs(QString text, const QStringList &paragraphs);

// Text of a note or of the To Do list as a script reads it: one paragraph a line, LF.
QString asLines(const QString &text);

} // namespace cli
