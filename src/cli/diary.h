// The diary as the commands use it, through the file service: read for the commands that only
// read, and read, changed and saved as the program's Save does for the commands that write.
#pragma once

#include "calendar/calendar.h"
#include "calendar/calendarfile.h"
#include "platform/outcome.h"

#include <QString>
#include <functional>

namespace cli {

class Console;

// Reads the data file into `into`; a missing file gives an empty diary, a file that cannot be
// read fails with the reason.
platform::Outcome readDiary(const QString &dataFile, calendar::Calendar &into);
// The same for the days of some years only, without reading the other years' records: the
// To Do list and those days' notes as readDiary() gives them.
platform::Outcome readDiaryYears(
    const QString &dataFile, const QList<int> &years, calendar::Calendar &into);

// Reads the data file, lets `change` change the diary and saves it when anything changed: the
// same backup, merge and atomic writing as the program's Save. Another program's recovery file
// is left alone. A file that cannot be read is not replaced. The save's notice and a failed
// backup, when there are any, are in `warnings`.
platform::Outcome changeDiary(const QString &dataFile,
    const std::function<void(calendar::Calendar &)> &change, QStringList &warnings);

// What a writing command adds: the words joined by blanks, or, without words, the lines of
// standard input when it is no terminal, one paragraph a line. Empty when there is nothing.
QStringList paragraphsToAdd(const QStringList &words, Console &console);

// The text with the paragraphs after its last one (a text ending in an empty paragraph has its
// place for the first of them), paragraphs separated by CR LF as the notes are.
QString withParagraphs(QString text, const QStringList &paragraphs);

// Text of a note or of the To Do list as a script reads it: one paragraph a line, LF.
QString asLines(const QString &text);

} // namespace cli
