// One data file, one program: a lock file beside the data file, "<data file>.lock", held while
// the file is open. A lock left by a process that is gone is taken over.
#pragma once

#include <QLockFile>
#include <QString>

namespace recovery {

enum class LockStatus {
    Locked, // this program holds the lock
    HeldElsewhere, // another running program holds it; holder() says which
    Unavailable, // no lock file can be made there (a read-only folder, say); error() says why
};

struct LockHolder
{
    qint64 pid = 0;
    QString host;
    QString application;
};

class DataFileLock
{
public:
    explicit DataFileLock(const QString &dataFile);
    ~DataFileLock() = default;
    DataFileLock(const DataFileLock &) = delete;
    DataFileLock &operator=(const DataFileLock &) = delete;

    static QString lockPath(const QString &dataFile);

    LockStatus tryLock();
    // The program holding the lock, after tryLock() gave HeldElsewhere.
    LockHolder holder() const;
    QString error() const;
    bool isLocked() const { return m_lock.isLocked(); }
    void unlock() { m_lock.unlock(); }

private:
    QLockFile m_lock;
    QString m_error;
};

} // namespace recovery
