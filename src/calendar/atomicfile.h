// The one way the program writes a file: a new file beside the old one, complete and on the
// disk before one rename puts it in the old one's place.
#pragma once

#include "platform/outcome.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace calendar {

// Who may read a file the program writes, and what it does with what it finds at the name.
enum class FileAccess {
    // A file of the user's, at a place of the user's choosing (the data file, an export): a
    // file replaced keeps its owner, group, mode, ACL and extended attributes; a new one gets
    // what the umask gives. A symbolic link at the name is followed, so that the link stays.
    AsTheUsersFile,
    // A copy of the diary in the program's own folders (the recovery file, the backups): a new
    // file is the owner's only (0600) and so is every folder made for it (0700), whatever the
    // umask. What stands at the name and is not a file of this user's (a symbolic link, even
    // one that points nowhere, a folder, another user's file) is never followed nor replaced:
    // the write fails and says so.
    OwnerOnly,
};

// Takes the file's bytes piece by piece, in order; false stops the writing.
using FileSink = std::function<bool(QByteArrayView piece)>;
// Hands the file's bytes to the sink; it may stop early when the sink returns false.
using FileProducer = std::function<void(const FileSink &sink)>;

struct WriteOptions
{
    FileAccess access = FileAccess::AsTheUsersFile;
    // Called when the new file is complete on the disk, just before it takes the old one's
    // place (the last look at the old file); a failure leaves the old file as it was.
    std::function<platform::Outcome()> beforeReplace;
    // False for one of many small files written at once (a sync folder), which the caller
    // puts on the disk together (flushFileSystem) before anything relies on them.
    bool flushEach = true;
};

// Puts everything written to the file system that holds path on the disk (syncfs).
platform::Outcome flushFileSystem(const QString &path);

// Replaces the file at path (or creates it, with the missing folders above it) with the bytes
// the producer hands over. On any failure the old file stays as it was, no temporary file is
// left, and the reason names what the system said (a full disk: how many bytes were written).
platform::Outcome writeFileAtomically(
    const QString &path, const FileProducer &produce, const WriteOptions &options = {});
platform::Outcome writeFileAtomically(
    const QString &path, QByteArrayView bytes, const WriteOptions &options = {});

// Creates the folder, and the folders above it that are missing, as the program's own (0700);
// the reason when it cannot, naming the folder.
QString makeOwnFolder(const QString &folder);

// Deletes the new files of writes to path that never came to their rename (the program was
// killed while writing), found beside it by their names: the file's name, a dot and six
// letters or digits of which the last two check the rest. Only the user's own regular files
// go; the number deleted.
int removeUnfinishedWrites(const QString &path);

// What stands at a name in one of the program's own folders.
enum class Occupant {
    Nothing,
    OwnFile, // a regular file of this user's, named without a symbolic link
    Other, // anything else: a symbolic link, a folder, a device, another user's file
};

// What stands at path, not following a symbolic link there; for Other, `what` (when given)
// says what it is, in the words of a reason.
Occupant occupantOf(const QString &path, QString *what = nullptr);

} // namespace calendar
