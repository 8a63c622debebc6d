// A Save's work, done off the window's thread: from a snapshot of the calendar and of what the
// file service knows of the file, the merge with a copy changed elsewhere, the day's backup, and
// the new file written, synced and renamed into the old one's place.
#pragma once

#include "calendar/sealing.h"
#include "notes/datafile.h"
#include "notes/notetable.h"
#include "platform/outcome.h"
#include "recovery/changecheck.h"
#include "recovery/merge.h"

#include <QDate>
#include <QString>
#include <future>
#include <memory>
#include <optional>

namespace recovery {
class SaveBackup;
}

namespace calendar {

// What a Save did: its outcome, and what the user should know besides.
struct SaveOutcome
{
    platform::Outcome outcome = platform::Outcome::done();
    // After a save that worked, what the user should know about it, if anything.
    QString notice;
    // The file had changed elsewhere and was merged: the calendar now holds the merge.
    bool merged = false;
    QList<notes::CellIndex> keptBoth;
    bool toDoKeptBoth = false;
    // Why the backup failed; given once in a run of the program, the Save going on regardless.
    QString backupError;
    // The file on disk was changed elsewhere into one that is no copy of the calendar: nothing
    // was written, and the window asks. `refusedStamp` names that file for replaceRefused().
    recovery::CopyFault refused = recovery::CopyFault::None;
    recovery::FileStamp refusedStamp;
    // The copy on disk, changed elsewhere, is encrypted with another passphrase: nothing was
    // written; with unlockOtherCopy() the next Save merges it.
    bool otherCopyNeedsPassphrase = false;
};

// How often a Save looks at the file again when another program replaced it during the
// writing, merging each time, before it gives up.
inline constexpr int kSaveAttempts = 4;

// The copy on disk, as read and parsed.
struct OtherCopy
{
    recovery::FileStamp stamp;
    notes::NoteTable notes;
    QString toDo;
    recovery::CopyFault fault = recovery::CopyFault::None;
    bool lockedOut = false; // encrypted with another passphrase
};
// The copy on disk read in the background when its change was seen, for the next Save.
using EarlyRead = std::shared_future<std::shared_ptr<OtherCopy>>;

// The file as the program last read or wrote it: the base of the next merge, and what the file
// on disk is compared with.
struct FileBase
{
    notes::NoteTable notes;
    QString toDo;
    // The window's geometry that goes with these notes, for a backup made from them.
    std::optional<notes::WindowGeometry> geometry;
    bool isFile = false; // the notes came from a file, read or written
    recovery::FileStamp stamp;
};

// What a Save starts from, taken on the window's thread: cheap, as the note table's texts are
// shared, not copied.
struct SaveInput
{
    QString dataFile;
    QString backups;
    QString defaultDataFile;
    QDate today;
    // The calendar as it was when Save was chosen.
    notes::NoteTable notes;
    QString toDo;
    std::optional<notes::WindowGeometry> geometry;
    FileBase base;
    // The file in its place that is no copy of the calendar which the user said to save over.
    std::optional<recovery::FileStamp> replaceRefused;
    bool backupFailureTold = false;
    EarlyRead readEarly;
    // The diary's key, when it is encrypted: the file and its backup are written with it, and
    // the copy on disk opened with it or with the other copy's.
    SessionKey key;
    SessionKey otherCopyKey;
};

struct SaveResult
{
    SaveOutcome outcome;
    // What the file holds now or, when the save failed, what it was to hold: the calendar and
    // the other copy's changes when they were merged.
    notes::NoteTable notes;
    QString toDo;
    // The base as the Save leaves it: after a merge, at least the other copy.
    FileBase base;
};

// The Save itself, on any thread: touches nothing but the files and `backup`, which keeps the
// day's backup (and may have a copy left to make once the result is given).
SaveResult runSave(const SaveInput &input, recovery::SaveBackup &backup);

} // namespace calendar
