// The recovery file: the unsaved state of one data file (notes, To Do text, window geometry) in
// the data file's own format, after a first line that names the data file and the time.
#pragma once

#include "notes/datafile.h"
#include "notes/notetable.h"

#include <QDateTime>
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

// The first line of a recovery file.
QByteArray recoveryHeaderLine(const QString &dataFile, const QDateTime &written);

// Writes the state atomically (a new file renamed over the old one), creating the folder.
notes::SaveResult writeRecoveryFile(const QString &recoveryPath, const QString &dataFile,
    const QDateTime &written, const notes::NoteTable &notes, const QString &toDo,
    const std::optional<notes::WindowGeometry> &geometry);

enum class RecoveryStatus {
    None, // no recovery file
    Read,
    Unreadable, // the file exists but is no recovery file of this data file; `error` says why
};

struct RecoveredFile
{
    RecoveryStatus status = RecoveryStatus::None;
    QString error;
    QString dataFile; // as the first line names it
    QDateTime written;
    notes::NoteTable notes;
    notes::DataFileHeader header; // geometry and To Do text, as the data file reader gives them
};

// Reads the recovery file at recoveryPath, which must name dataFile in its first line.
RecoveredFile readRecoveryFile(const QString &recoveryPath, const QString &dataFile);

// Moves a declined recovery file aside, stamped with the time, where it stays for a while
// (see expireSetAside) in case the answer was a mistake. False when it cannot be moved.
bool setAside(const QString &recoveryPath, const QDateTime &now);

// How long a set-aside recovery file is kept.
inline constexpr int kSetAsideDays = 7;

// Deletes the set-aside recovery files in folder that are older than kSetAsideDays; returns
// how many it deleted.
int expireSetAside(const QString &folder, const QDateTime &now);

} // namespace recovery
