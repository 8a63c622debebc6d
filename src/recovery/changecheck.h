// Whether the data file on disk is still the one the program read or last saved: its size and
// modification time first, and only when those differ the bytes, read and hashed.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace recovery {

// What the program remembers of the file as it read or saved it.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    // The bytes' hash; none after a save that streamed the file, whose bytes were never whole
    // in memory. Only compared within one run of the program.
    std::optional<size_t> hash;
};

size_t contentHash(QByteArrayView bytes);

// The stamp of the file at path, whose bytes were just read or written.
FileStamp stampOf(const QString &path, QByteArrayView bytes);
// The stamp of the file at path without its hash.
FileStamp stampOf(const QString &path);

enum class DiskChange {
    Unchanged, // size and time as remembered, or other times but the same bytes
    Changed, // `bytes` holds the file as it is now
    Missing, // the file was there and is gone
    Unreadable, // `error` says why
};

struct ChangeCheck
{
    DiskChange change = DiskChange::Unchanged;
    QByteArray bytes;
    QString error;
    // The file as it is now, to remember once the program has taken it in; its hash is left
    // out when the size alone showed the change.
    FileStamp stamp;
};

ChangeCheck checkForChange(const QString &path, const FileStamp &remembered);

} // namespace recovery
