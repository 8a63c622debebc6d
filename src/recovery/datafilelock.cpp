// The data file's lock, through the system's calls on the name's own bytes.
#include "datafilelock.h"

#include "notes/datafile.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery {

namespace {

// What a lock file holds: the process, the program and the host, one to a line.
QByteArray lockContents()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
        + '\n';
}

// The holder a lock file names; not known when its first lines are no process and host.
LockHolder holderIn(const QByteArray &contents)
{
    LockHolder h;
    const QList<QByteArray> lines = contents.split('\n');
    if (lines.size() < 4)
        return h;
    bool number = false;
    h.pid = lines[0].toLongLong(&number);
    h.application = QString::fromUtf8(lines[1]);
    h.host = QString::fromUtf8(lines[2]);
    h.known = number && h.pid > 0 && !h.host.isEmpty();
    if (!h.known)
        h = {};
    return h;
}

// Reads the lock file at path and whether a live holder has it locked with flock().
bool readLock(const QByteArray &path, LockHolder &holder, bool &locked)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    QByteArray contents(512, Qt::Uninitialized);
    const ssize_t n = ::read(fd, contents.data(), size_t(contents.size()));
    contents.truncate(n > 0 ? n : 0);
    holder = holderIn(contents);
    locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return true;
}

} // namespace

bool isProcessRunning(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

DataFileLock::DataFileLock(const QString &dataFile)
    : m_path(notes::encodeFileName(lockPath(dataFile)))
{ }

DataFileLock::~DataFileLock()
{
    unlock();
}

QString DataFileLock::lockPath(const QString &dataFile)
{
    return dataFile + QStringLiteral(".lock");
}

bool DataFileLock::lockFileExists(const QString &dataFile)
{
    struct stat st = {};
    return ::lstat(notes::encodeFileName(lockPath(dataFile)).constData(), &st) == 0;
}

LockStatus DataFileLock::tryLock()
{
    m_error.clear();
    m_holder = {};
    if (isLocked())
        return LockStatus::Locked;
    // A lock is stale only when its process is gone, never because of its age: a program
    // keeps its file open for hours. One that names no process and that nobody holds is stale
    // too, after a moment's wait for a lock being written.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd
            = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            (void)::flock(fd, LOCK_EX | LOCK_NB); // where the file system has no such locks,
                                                  // the process named is the lock
            const QByteArray contents = lockContents();
            if (::write(fd, contents.constData(), size_t(contents.size())) != contents.size()
                || ::fsync(fd) != 0) {
                ::unlink(m_path.constData());
                ::close(fd);
                m_error = QCoreApplication::translate("recovery", "The lock file cannot be made.");
                return LockStatus::Unavailable;
            }
            m_fd = fd;
            return LockStatus::Locked;
        }
        if (errno != EEXIST) {
            m_error = errno == EACCES || errno == EPERM || errno == EROFS
                ? QCoreApplication::translate(
                    "recovery", "No lock file can be made in the data file's folder.")
                : QCoreApplication::translate("recovery", "The lock file cannot be made.");
            return LockStatus::Unavailable;
        }
        LockHolder holder;
        bool locked = false;
        if (!readLock(m_path, holder, locked)) {
            if (errno == ENOENT)
                continue; // gone in the meantime
            m_error = QCoreApplication::translate(
                "recovery", "Something that is no lock file stands at the lock file's name.");
            return LockStatus::Unavailable;
        }
        const bool ours = holder.known && holder.host == QSysInfo::machineHostName();
        if (!locked && !holder.known && attempt == 0) {
            QThread::msleep(50);
            continue;
        }
        if (locked || (holder.known && !ours) || (ours && isProcessRunning(holder.pid))) {
            m_holder = holder;
            return LockStatus::HeldElsewhere;
        }
        ::unlink(m_path.constData());
    }
    m_error = QCoreApplication::translate("recovery", "The lock file cannot be made.");
    return LockStatus::Unavailable;
}

void DataFileLock::unlock()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace recovery
