// What loading and saving the data file share of the system's file interface.
#pragma once

#include "datafile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <utility>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace notes {

// The path in the bytes that the system's file calls take.
inline QByteArray nativePath(const QString &path)
{
#ifdef Q_OS_UNIX
    return encodeFileName(path);
#else
    return QFile::encodeName(path);
#endif
}

#ifdef Q_OS_UNIX

// Closes a file descriptor when it goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    // The descriptor, no longer closed here.
    int release() { return std::exchange(m_fd, -1); }
    // Closes it now, for the caller to see the error of the close; false with errno set.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// What stands at a path that is no regular file, in the words of the reason for not reading it.
inline QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("notes", "the path is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate(
            "notes", "the path is a pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("notes", "the path is a socket, not a regular file");
    return QCoreApplication::translate("notes", "the path is a device, not a regular file");
}

#endif

} // namespace notes
