// The data file on disk: where it lives and reading it whole.
#include "datafile.h"
#include "datafilereader.h"
#include "datafilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace notes {

namespace {

QString nulBytesError()
{
    return QCoreApplication::translate("notes", "the file holds NUL bytes, so it is no text file");
}

// The bytes read as a data file, unless they hold a NUL byte. An encrypted one (an age file,
// binary by nature) is for the file service to open.
LoadResult withoutNul(QByteArray bytes)
{
    LoadResult result;
    if (bytes.contains('\0') && !bytes.startsWith("age-encryption.org/")) {
        // Replacing such a file with what little text it yields would destroy it.
        result.status = LoadStatus::Unreadable;
        result.error = nulBytesError();
        return result;
    }
    result.status = LoadStatus::Loaded;
    result.bytes = std::move(bytes);
    return result;
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

// For a path that does not exist: the symbolic link on the way to it whose target is missing,
// in words to add to the system's reason, or nothing when there is none. The file behind such
// a link has gone away (an unmounted disk, a moved folder) rather than never been made.
QString brokenLink(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        struct stat st = {};
        if (::lstat(part.constData(), &st) != 0)
            return {}; // missing itself: the save creates it
        if (S_ISLNK(st.st_mode) && ::stat(part.constData(), &st) != 0) {
            QByteArray target(4096, Qt::Uninitialized);
            const ssize_t n = ::readlink(part.constData(), target.data(), size_t(target.size()));
            target.truncate(qMax(n, ssize_t(0)));
            return QCoreApplication::translate(
                "notes", ": the symbolic link %1 points to %2, which does not exist")
                .arg(decodeFileName(part), decodeFileName(target));
        }
        if (slash < 0)
            return {};
    }
}

// The file at path opened for reading, when it is a regular file, for the caller to close;
// else -1, and `result` says why (Missing or Unreadable).
int openDataFile(const QString &path, LoadResult &result)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer, forever. Nothing is read before the
    // file is known to be a regular one: a device such as /dev/zero never ends.
    FileDescriptor fd(
        ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        const int error = errno;
        const QString link = error == ENOENT ? brokenLink(nativePath(path)) : QString();
        // A file where a folder of the path should be is one more missing folder: the save
        // names the reason, as for a folder it cannot create.
        if ((error == ENOENT && link.isEmpty()) || error == ENOTDIR)
            return -1; // Missing
        // A path the system refuses, such as one too long, is no empty calendar to show.
        result.status = LoadStatus::Unreadable;
        result.error = qt_error_string(error) + link;
        return -1;
    }
    result.status = LoadStatus::Unreadable;
    struct stat st = {};
    if (::fstat(fd.get(), &st) != 0) {
        result.error = qt_error_string(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = notAFile(st.st_mode);
        return -1;
    }
    return fd.release();
}

} // namespace

LoadResult loadDataFile(const QString &path)
{
    LoadResult result;
    const FileDescriptor fd(openDataFile(path, result));
    if (fd.get() < 0)
        return result;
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

StreamedLoad readDataFileAt(
    const QString &path, NoteTable &notes, const std::function<void(QByteArrayView)> &eachPiece)
{
    StreamedLoad load;
    const FileDescriptor fd(openDataFile(path, load.result));
    if (fd.get() < 0)
        return load;
    QFile file;
    if (!file.open(
            fd.get(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        load.result.error = file.errorString();
        return load;
    }
    DataFileReader reader(notes);
    QByteArray buffer(kReadPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0) {
            load.result.error = file.errorString();
            return load;
        }
        if (n == 0)
            break;
        const QByteArrayView piece(buffer.constData(), n);
        if (piece.contains('\0')) {
            load.result.error = nulBytesError();
            return load;
        }
        reader.add(piece);
        if (eachPiece)
            eachPiece(piece);
        load.size += n;
    }
    load.header = reader.finish();
    load.result.status = LoadStatus::Loaded;
    return load;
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
        result.error
            = QCoreApplication::translate("notes", "the path is a folder or a device, not a file");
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

// Elsewhere the file is read whole and then split.
StreamedLoad readDataFileAt(
    const QString &path, NoteTable &notes, const std::function<void(QByteArrayView)> &eachPiece)
{
    StreamedLoad load;
    load.result = loadDataFile(path);
    if (load.result.status != LoadStatus::Loaded)
        return load;
    const QByteArray bytes = std::exchange(load.result.bytes, {});
    load.header = readDataFile(bytes, notes);
    if (eachPiece)
        eachPiece(bytes);
    load.size = bytes.size();
    return load;
}

#endif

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
