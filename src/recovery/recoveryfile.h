// The recovery file: the unsaved state of one data file (notes, To Do text, window geometry) in
// the data file's own format, after a first line that names the data file and the time, and
// before a last line that counts the days and holds a checksum, so that a cut file shows.
#pragma once

#include "calendar/sealing.h"
#include "merge.h"
#include "notes/datafile.h"
#include "notes/notetable.h"
#include "platform/outcome.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace recovery {

// What a recovery file holds besides the data file's text: the state to write.
struct CalendarState
{
    notes::NoteTable notes;
    QString toDo;
    std::optional<notes::WindowGeometry> geometry;
};

// The recovery file of a data file in `folder`: its name without ".cal", then a hash of its full
// path, so that two data files never share one.
QString recoveryFilePath(const QString &dataFile, const QString &folder);

// The same name for a copy of the program that opened the data file although another copy had
// it open: "...-pid12345.recovery", after this process.
QString recoveryFilePathOfThisProcess(const QString &dataFile, const QString &folder);

// The last place for a recovery file, when the state folder takes none: a hidden file beside
// the data file, ".<name>-<hash>.recovery".
QString recoveryFileBeside(const QString &dataFile);

// The first line of a recovery file.
QByteArray recoveryHeaderLine(const QString &dataFile, const QDateTime &written);

// Writes the state atomically (a new file renamed over the old one), creating the folder; the
// file and the folders made for it are the owner's only, and what is at the name and no file
// of the program's is left alone (the write fails and says so). With a key, the whole file is an
// age file of it.
platform::Outcome writeRecoveryFile(const QString &recoveryPath, const QString &dataFile,
    const QDateTime &written, const notes::NoteTable &notes, const QString &toDo,
    const std::optional<notes::WindowGeometry> &geometry,
    const crypto::PassphraseKey *key = nullptr);

enum class RecoveryStatus {
    None, // no recovery file
    Read,
    Unreadable, // the file exists but is no recovery file of this data file; `error` says why
};

struct RecoveredFile
{
    RecoveryStatus status = RecoveryStatus::None;
    QString error;
    QString path; // the recovery file's
    QString dataFile; // as the first line names it
    QDateTime written;
    // False for a file cut short (its end line missing or not matching what precedes it): it
    // holds only the days before its last, cut record, and no geometry. Such a file is merged
    // into the notes read from the data file, never put in their place.
    bool complete = false;
    int days = 0; // the days with a note that it holds
    notes::NoteTable notes;
    notes::DataFileHeader header; // geometry and To Do text, as the data file reader gives them
};

// Reads the recovery file at recoveryPath, which must name dataFile in its first line; an
// encrypted one is opened with the key.
RecoveredFile readRecoveryFile(const QString &recoveryPath, const QString &dataFile,
    const crypto::PassphraseKey *key = nullptr);

// Every recovery file of dataFile in the state folder and beside the data file, whichever copy
// of the program wrote it (the own name, and a copy's that opened the file anyway,
// "...-pid12345.recovery"), newest first; the files of other data files are left out, and so
// are those of a process still running. `skip` is a path not to read (the recovery file of the
// copy that holds the data file's lock).
QList<RecoveredFile> recoveryFilesOf(const QString &dataFile, const QString &folder,
    const QString &skip = {}, const crypto::PassphraseKey *key = nullptr);

// Encrypts with the key every recovery file of dataFile still in plain text, set aside or
// not, in the state folder and beside the data file; the first failure, the rest tried.
platform::Outcome sealRecoveryFiles(
    const QString &dataFile, const QString &folder, const crypto::PassphraseKey &key);

// The notes and To Do text shown after a recovered file is taken in: the file merged into what
// is shown, against the notes read from the data file. A whole file's days replace those
// read; a file cut short adds only the days it holds, so that the days it lost stay as read.
MergeResult takeInRecovered(
    const NoteSide &read, const NoteSide &shown, const RecoveredFile &recovered);

// Moves a declined recovery file aside, stamped with the time, where it stays for a while
// (see expireSetAside) in case the answer was a mistake. False when it cannot be moved.
bool setAside(const QString &recoveryPath, const QDateTime &now);

// How long a set-aside recovery file is kept.
inline constexpr int kSetAsideDays = 7;

// Deletes the set-aside recovery files in folder that are older than kSetAsideDays; returns
// how many it deleted.
int expireSetAside(const QString &folder, const QDateTime &now);

} // namespace recovery
