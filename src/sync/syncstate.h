// The last synced state of a diary with its folder, the base of the next sync's merge: for
// every file of the folder what it was when last read or written, and the texts then (by their
// hash). Kept in the program's state folder, written atomically.
#pragma once

#include "platform/outcome.h"
#include "sync/decision.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>

namespace syncfolder {

// A file of the folder as it was last read or written: its size and modification time, and
// the hash of its bytes to tell a file touched from one changed.
struct FileRecord
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
    // A file renamed into the place (as every atomic writer does) is another inode, however
    // alike its size and time.
    qint64 inode = 0;
    QByteArray hash;
    bool sameStat(const FileRecord &other) const
    {
        return size == other.size && modifiedNs == other.modifiedNs && inode == other.inode;
    }
    friend bool operator==(const FileRecord &, const FileRecord &) = default;
};

QByteArray fileHash(QByteArrayView bytes);

struct SyncedDay
{
    QString fileName; // empty: the day's own file, named after dayUid
    QString uid; // empty: dayUid
    FileRecord file;
    QByteArray textHash; // of the text the file holds
    friend bool operator==(const SyncedDay &, const SyncedDay &) = default;
};

struct SyncedToDo
{
    QString fileName;
    FileRecord file;
    ToDoItem item;
    friend bool operator==(const SyncedToDo &, const SyncedToDo &) = default;
};

struct SyncState
{
    std::map<QDate, SyncedDay> days;
    std::map<QString, SyncedToDo> toDos; // by uid
    // Files that hold no note or item (events, files of other programs), not read again
    // while unchanged; and the entries of other devices merged into a day that has a file of
    // its own, which go from the folder at the next writing.
    std::map<QString, FileRecord> others;
    std::map<QString, FileRecord> mergedAway;
    friend bool operator==(const SyncState &, const SyncState &) = default;
};

QByteArray serialized(const SyncState &state);
// False (and an empty state) for bytes that are no state: the next sync compares texts.
bool readState(const QByteArray &bytes, SyncState &state);

// Where the state and the folder setting of the data file's diary are kept.
class StateFiles
{
public:
    StateFiles(const QString &stateFolder, const QString &dataFile);

    // The diary's sync folder; empty when it has none.
    QString folder() const;
    platform::Outcome setFolder(const QString &folder) const;

    // The state with the folder; empty when there is none or it cannot be read.
    SyncState load(const QString &folder) const;
    platform::Outcome store(const QString &folder, const SyncState &state) const;
    QString statePath(const QString &folder) const;

private:
    QString m_stateFolder;
    QString m_key;
};

} // namespace syncfolder
