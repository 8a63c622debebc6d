// The three-way merge of the notes: this program's copy and a copy changed elsewhere, each
// against the file both started from, day by day and the To Do text as one text.
#pragma once

#include "notes/datafile.h"
#include "notes/notetable.h"

#include <QList>
#include <QString>

namespace recovery {

// The line between the two texts of a day that both copies changed.
inline constexpr char16_t kAlsoWrittenLine[] = u"——— also written in another copy ———";

// One side of a merge. The merge only reads it.
struct NoteSide
{
    const notes::NoteTable &notes;
    const QString &toDo;
};

struct MergeResult
{
    notes::NoteTable notes;
    QString toDo;
    // The day slots, in date order, whose text was changed on both sides to different texts,
    // and which so kept both. (A slot of a day that a month lacks can hold a note too.)
    QList<notes::CellIndex> keptBoth;
    bool toDoKeptBoth = false;
};

// A text changed on one side takes that side; changed on both to different texts, it becomes
// this program's text, the line kAlsoWrittenLine and the other text, each on lines of their
// own. A text emptied on one side and changed on the other keeps the changed text, so that no
// typing is lost.
QString mergeText(const QString &base, const QString &mine, const QString &theirs, bool *keptBoth);

MergeResult mergeNotes(const NoteSide &base, const NoteSide &mine, const NoteSide &theirs);

// Why a file read from the data file's place is no copy of the calendar to merge (or to read
// in): what an emptied file, a sync tool's conflict stub or a web page gives. Merging such a
// "copy" would take every note that this side did not change as deleted there.
enum class CopyFault {
    None,
    NoRecord, // no record with a date: empty, or the head of a data file only
    NotDataFile, // the lines before the records are no window geometry
};

CopyFault copyFault(const notes::DataFileHeader &header);

} // namespace recovery
