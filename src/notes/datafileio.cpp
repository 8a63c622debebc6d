// The data file on disk: where it lives, reading it whole, and replacing it atomically.
#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace notes {

namespace {

// The bytes read as a data file, unless they hold a NUL byte.
LoadResult withoutNul(QByteArray bytes)
{
    LoadResult result;
    if (bytes.contains('\0')) {
        // Replacing such a file with what little text it yields would destroy it.
        result.status = LoadStatus::Unreadable;
        result.error = QStringLiteral("the file holds NUL bytes, so it is no text file");
        return result;
    }
    result.status = LoadStatus::Loaded;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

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

private:
    int m_fd;
};

// What stands at a path that is no regular file, in the words of the reason for not reading it.
QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("the path is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("the path is a pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("the path is a socket, not a regular file");
    return QStringLiteral("the path is a device, not a regular file");
}

} // namespace

LoadResult loadDataFile(const QString &path)
{
    LoadResult result;
    // Without O_NONBLOCK, opening a FIFO waits for a writer, forever. Nothing is read before the
    // file is known to be a regular one: a device such as /dev/zero never ends.
    const FileDescriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        const int error = errno;
        // A file where a folder of the path should be is one more missing folder: the save
        // names the reason, as for a folder it cannot create.
        if (error == ENOENT || error == ENOTDIR)
            return result; // Missing
        result.status = LoadStatus::Unreadable;
        result.error = qt_error_string(error);
        return result;
    }
    result.status = LoadStatus::Unreadable;
    struct stat st = {};
    if (::fstat(fd.get(), &st) != 0) {
        result.error = qt_error_string(errno);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = notAFile(st.st_mode);
        return result;
    }
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    return withoutNul(std::move(bytes));
}

#else

LoadResult loadDataFile(const QString &path)
{
    LoadResult result;
    const QFileInfo info(path);
    if (!info.exists())
        return result; // Missing
    result.status = LoadStatus::Unreadable;
    if (!info.isFile()) {
        result.error = QStringLiteral("the path is a folder or a device, not a file");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    return withoutNul(std::move(bytes));
}

#endif

namespace {

// Replaces the file at path with the bytes that `write` hands to its sink, in one piece or in
// many. The new file is written beside the old one and renamed over it only when it is
// complete, so a full disk or a crash never leaves a cut-off or missing data file.
SaveResult replaceFile(const QString &path, const std::function<void(const DataFileSink &)> &write)
{
    SaveResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.error = QStringLiteral("the path is a folder, not a file");
        return result;
    }
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("the folder %1 cannot be created")
                           .arg(QDir::toNativeSeparators(folder));
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    // A full disk shows as a short write that Qt reports without an error of its own. After
    // one, the rest is only counted, for the message.
    qint64 written = 0;
    qint64 total = 0;
    bool cutShort = false;
    write([&](QByteArrayView piece) {
        total += piece.size();
        if (!cutShort) {
            const qint64 n = file.write(piece.data(), piece.size());
            written += qMax(n, qint64(0));
            cutShort = n != piece.size();
        }
        return true;
    });
    if (cutShort) {
        result.error = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("only %1 of %2 bytes could be written; the disk may be full")
                  .arg(written)
                  .arg(total);
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace

SaveResult saveDataFile(const QString &path, const QByteArray &bytes)
{
    return replaceFile(path, [&bytes](const DataFileSink &sink) { sink(bytes); });
}

SaveResult saveDataFile(const QString &path, const NoteTable &notes, const QString &toDo,
    const std::optional<WindowGeometry> &geometry)
{
    return replaceFile(
        path, [&](const DataFileSink &sink) { writeDataFile(notes, toDo, geometry, sink); });
}

QString dataFilePathFromArguments(const QStringList &argumentsAfterProgram)
{
    QString text = argumentsAfterProgram.join(u' ');
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.sliced(1, text.size() - 2);
    return text.isEmpty() ? defaultDataFilePath() : text;
}

QString defaultDataFilePath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\DendraCal2.cal");
#else
    // The folder may not exist yet; the first save creates it.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder + QStringLiteral("/DendraCal2.cal");
#endif
}

} // namespace notes
