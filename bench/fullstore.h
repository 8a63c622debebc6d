// The full store that the benchmarks and the start-up measure work on: a note on every day
// from 1988 to 2038, of a chosen size, and the data file that holds it.
#pragma once

#include "notes/notetable.h"

#include <QByteArray>
#include <QString>

namespace benchdata {

// A note of exactly `size` characters in lines of about 60, as a typed list would be; the
// `tag` (a year, say) makes the notes differ. Every fifth day carries a "!!" mark.
QString sampleNote(qsizetype size, int tag = 0);

// A note of `noteSize` characters on every real day of the range (18,628 notes).
void fillFullStore(notes::NoteTable &table, qsizetype noteSize);

// The data file of that store, as the program writes it.
QByteArray fullStoreFile(qsizetype noteSize);

// The To Do text and the window geometry written into that file.
QString sampleToDo();

} // namespace benchdata
