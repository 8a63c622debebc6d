// Whether the data file on disk is still the one the program read or last saved: its size,
// times and identity first, and only when those differ the bytes, read and hashed.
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
    // Where the system has them: the file's identity (a file renamed into its place is another
    // one) and the times in nanoseconds, among them the time of the last change of the inode,
    // which no program can set back: a file written in place keeping its size and its
    // modification time still shows as touched.
    qint64 device = 0;
    qint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    // The bytes' hash; none after a save that streamed the file, whose bytes were never whole
    // in memory. Only compared within one run of the program.
    std::optional<size_t> hash;

    // The same file, untouched since: everything but the hash alike.
    bool sameAs(const FileStamp &other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified
            && device == other.device && inode == other.inode && modifiedNs == other.modifiedNs
            && changedNs == other.changedNs;
    }
};

size_t contentHash(QByteArrayView bytes);

// contentHash taken piece by piece, as a file is read: the same value as of the whole bytes,
// however they were cut.
class ContentHash
{
public:
    void add(QByteArrayView piece);
    size_t value() const;

private:
    size_t m_hash = 0x5eed;
    QByteArray m_block; // the start of a block not yet whole
};

// The stamp of the file at path, whose bytes were just read or written.
FileStamp stampOf(const QString &path, QByteArrayView bytes);
// The stamp of the file at path without its hash.
FileStamp stampOf(const QString &path);

enum class DiskChange {
    Unchanged, // the stamp as remembered, or another stamp but the same bytes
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
