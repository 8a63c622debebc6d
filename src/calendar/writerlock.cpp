// The writers' lock, with flock() on the lock file's own bytes of name.
#include "writerlock.h"

#include "notes/datafile.h"

#include <QCoreApplication>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace calendar {

QString WriterLock::lockPath(const QString &dataFile)
{
    return dataFile + QStringLiteral(".writer-lock");
}

WriterLock::WriterLock(const QString &dataFile, std::chrono::milliseconds wait)
    : m_path(notes::encodeFileName(lockPath(dataFile)))
{
    // Polled rather than blocking, so that a writer that never lets go makes this one fail
    // instead of hanging.
    const auto end = std::chrono::steady_clock::now() + wait;
    std::chrono::microseconds pause{200};
    for (;;) {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removed the file as it let go: this lock is on a file that no
            // other writer opens any more, so take the one at the name now.
            struct stat held = {}, named = {};
            if (::fstat(fd, &held) == 0 && ::lstat(m_path.constData(), &named) == 0
                && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                m_fd = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            return; // no locks on this file system: nothing to wait for
        if (std::chrono::steady_clock::now() >= end)
            break;
        QThread::usleep(static_cast<unsigned long>(pause.count()));
        pause = std::min(pause * 2, std::chrono::microseconds{20000});
    }
    m_outcome = platform::Outcome::failed(QCoreApplication::translate(
        "calendar", "another program has been writing the file for too long; try again"));
}

WriterLock::WriterLock(WriterLock &&other) noexcept
    : m_path(std::move(other.m_path))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_outcome(std::move(other.m_outcome))
{ }

WriterLock &WriterLock::operator=(WriterLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
        m_outcome = std::move(other.m_outcome);
    }
    return *this;
}

void WriterLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no file stays beside the data file; a writer waiting
    // on it sees that it is gone once it has it (above).
    ::unlink(m_path.constData());
    ::flock(m_fd, LOCK_UN);
    ::close(std::exchange(m_fd, -1));
}

} // namespace calendar
