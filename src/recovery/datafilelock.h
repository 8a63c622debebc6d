// One data file, one program: a lock file beside the data file, "<data file>.lock", held while
// the file is open. A lock left by a process that is gone, or one that names no process, is
// taken over.
#pragma once

#include <QString>

namespace recovery {

enum class LockStatus {
    Locked, // this program holds the lock
    HeldElsewhere, // another running program holds it; holder() says which
    Unavailable, // no lock file can be made there (a read-only folder, say); error() says why
};

struct LockHolder
{
    bool known = false; // false: the lock is held, but its file names no process
    qint64 pid = 0;
    QString host;
    QString application;
};

// Whether the process is running on this machine.
bool isProcessRunning(qint64 pid);

// The lock keeps the bytes of the data file's name (a name that is not UTF-8 too, which Qt's
// own lock file would take through UTF-8 to another name) and writes what Qt's lock file
// writes: the process, the program and the host on lines of their own, the file locked with
// flock() while held, so that a copy of either kind sees the other's lock.
class DataFileLock
{
public:
    explicit DataFileLock(const QString &dataFile);
    ~DataFileLock();
    DataFileLock(const DataFileLock &) = delete;
    DataFileLock &operator=(const DataFileLock &) = delete;

    static QString lockPath(const QString &dataFile);
    // Whether anything stands at the lock file's name.
    static bool lockFileExists(const QString &dataFile);

    LockStatus tryLock();
    // The program holding the lock, after tryLock() gave HeldElsewhere.
    LockHolder holder() const { return m_holder; }
    QString error() const { return m_error; }
    bool isLocked() const { return m_fd >= 0; }
    void unlock();

private:
    QByteArray m_path;
    int m_fd = -1;
    LockHolder m_holder;
    QString m_error;
};

} // namespace recovery
