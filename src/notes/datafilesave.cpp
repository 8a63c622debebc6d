// Saving the data file: the atomic replacement of the old file by the new one.
#include "datafile.h"
#include "datafilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace notes {

namespace {

#ifdef Q_OS_UNIX

// The longest file name the folder takes, in bytes.
qsizetype nameMax(const QByteArray &folder)
{
    const long max = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return max > 0 ? qsizetype(max) : 255;
}

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kRandomLetters = 4;

// The two letters that end a temporary file's name: a check of the rest of it (FNV-1a, fixed
// for good: a later version must recognise the files of an earlier one).
QByteArray checkLetters(QByteArrayView rest)
{
    quint32 hash = 2166136261u;
    for (const char c : rest)
        hash = (hash ^ uchar(c)) * 16777619u;
    constexpr quint32 count = sizeof kLetters - 1;
    const char letters[2] = {kLetters[hash % count], kLetters[hash / count % count]};
    return QByteArray(letters, 2);
}

// The temporary file's name: the data file's name and a dot and six letters or digits, four
// random and two checking the rest, so that a file that a user named so by hand
// ("diary.cal.backup") is almost never taken for one. The name is cut short when the whole
// would not fit the folder's limit (at a character's start).
QByteArray temporaryName(const QByteArray &name, qsizetype max)
{
    constexpr qsizetype kSuffix = 7;
    qsizetype keep = std::min(name.size(), max - kSuffix);
    while (keep > 0 && keep < name.size() && (uchar(name[keep]) & 0xC0) == 0x80)
        --keep;
    QByteArray temporary = name.left(keep) + '.';
    for (int i = 0; i < kRandomLetters; ++i)
        temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return temporary + checkLetters(temporary);
}

// The file a save replaces: at the end of its symbolic links, if any, so that a link to the
// data file stays a link to the new file. A link that points nowhere gets its target created.
QByteArray finalTarget(QByteArray path)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st = {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : 4096), Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n <= 0)
            return path;
        target.truncate(n);
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }
    return path;
}

// Creates the folder and the folders above it that are missing; the reason when it cannot.
QString makeFolders(const QByteArray &folder)
{
    struct stat st = {};
    if (folder.isEmpty() || ::stat(folder.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) || folder.isEmpty() ? QString() : qt_error_string(ENOTDIR);
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? folder : folder.left(slash);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return qt_error_string(errno);
        if (slash < 0)
            break;
    }
    if (::stat(folder.constData(), &st) != 0)
        return qt_error_string(errno);
    return S_ISDIR(st.st_mode) ? QString() : qt_error_string(ENOTDIR);
}

// The mode a new file gets: what open() gives for 0666 under the process's umask.
mode_t newFileMode()
{
    // umask() can only be read by setting it; nothing else creates files at this moment.
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return 0666 & ~mask;
}

#ifdef Q_OS_LINUX
// Copies the extended attributes of the file at path to fd: the ACL
// (system.posix_acl_access) and the user's own attributes. What the process may not set, such
// as another program's trusted attributes, is left behind.
void copyExtendedAttributes(const QByteArray &path, int fd)
{
    ssize_t size = ::listxattr(path.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(qsizetype(size), Qt::Uninitialized);
    size = ::listxattr(path.constData(), names.data(), size_t(names.size()));
    if (size <= 0)
        return;
    names.truncate(size);
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        ssize_t length = ::getxattr(path.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            continue;
        QByteArray value(qsizetype(length), Qt::Uninitialized);
        length = ::getxattr(path.constData(), name.constData(), value.data(), size_t(value.size()));
        if (length >= 0)
            ::fsetxattr(fd, name.constData(), value.constData(), size_t(length), 0);
    }
}
#endif

// Gives the new file what the old one had besides its bytes: the owner and group where the
// process may set them (root may; an owner may set a group it belongs to), the mode, and on
// Linux the ACL and the extended attributes. So a save never changes who may read the diary.
// False with errno set when the mode cannot be set.
bool keepOwnerAndAttributes(int fd, const QByteArray &oldPath, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid); // the group alone, else the process's own
    // After the owner, which clears the set-user-ID and set-group-ID bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return false;
#ifdef Q_OS_LINUX
    copyExtendedAttributes(oldPath, fd); // after the mode: the ACL sets the group bits
#else
    Q_UNUSED(oldPath);
#endif
    return true;
}

// Writes all of piece to fd; false with errno set when the system takes less.
bool writeAll(int fd, QByteArrayView piece, qint64 &written)
{
    const char *p = piece.data();
    qsizetype left = piece.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
        p += n;
        left -= n;
    }
    return true;
}

// Replaces the file at path with the bytes that `write` hands to its sink, in one piece or in
// many. The new file is written beside the old one, under a name of its own that fits the
// folder, and renamed over it only when it is complete and on the disk, so a full disk or a
// crash never leaves a cut-off or missing data file. Every failure names the system's reason.
SaveResult replaceFile(const QString &path, const std::function<void(const DataFileSink &)> &write,
    const StillExpected &stillExpected)
{
    SaveResult result;
    const QByteArray target = finalTarget(nativePath(path));
    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT) {
        result.error = qt_error_string(errno);
        return result;
    }
    if (exists && (S_ISDIR(old.st_mode) || S_ISCHR(old.st_mode) || S_ISBLK(old.st_mode))) {
        result.error = notAFile(old.st_mode); // a FIFO or a socket may be replaced
        return result;
    }
    if (exists && S_ISREG(old.st_mode) && ::access(target.constData(), W_OK) != 0) {
        result.error = QCoreApplication::translate("notes", "the file is read-only (%1)")
                           .arg(qt_error_string(errno));
        return result;
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : target.left(slash);
    const QByteArray name = target.sliced(slash + 1);
    if (const QString reason = makeFolders(slash < 0 ? QByteArray() : folder); !reason.isEmpty()) {
        result.error = QCoreApplication::translate("notes", "the folder %1 cannot be created (%2)")
                           .arg(decodeFileName(folder), reason);
        return result;
    }

    // The new file is the user's alone until it is complete.
    const qsizetype max = nameMax(folder);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + '/' + temporaryName(name, max);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        result.error = QCoreApplication::translate(
            "notes", "the new file cannot be created beside the old one (%1)")
                           .arg(qt_error_string(errno));
        return result;
    }
    FileDescriptor file(fd);
    const auto fail = [&](const QString &reason) {
        ::unlink(temporary.constData());
        result.error = reason;
        return result;
    };

    // After a short write, the rest is only counted, for the message.
    qint64 written = 0;
    qint64 total = 0;
    int writeError = 0;
    write([&](QByteArrayView piece) {
        total += piece.size();
        if (writeError == 0 && !writeAll(file.get(), piece, written))
            writeError = errno;
        return true;
    });
    if (writeError != 0) {
        return fail(
            QCoreApplication::translate("notes", "only %1 of %2 bytes could be written (%3)")
                .arg(written)
                .arg(total)
                .arg(qt_error_string(writeError)));
    }
    const bool replacesFile = exists && S_ISREG(old.st_mode);
    if (!(replacesFile ? keepOwnerAndAttributes(file.get(), target, old)
                       : ::fchmod(file.get(), newFileMode()) == 0))
        return fail(
            QCoreApplication::translate("notes", "the new file's permissions cannot be set (%1)")
                .arg(qt_error_string(errno)));
    if (::fsync(file.get()) != 0 || !file.close())
        return fail(QCoreApplication::translate(
            "notes", "the new file could not be written to the disk (%1)")
                        .arg(qt_error_string(errno)));
    // Writing takes a while; a file another program put in the old one's place meanwhile is
    // not to be replaced unseen.
    if (stillExpected && !stillExpected()) {
        result.replacedMeanwhile = true;
        return fail(QCoreApplication::translate(
            "notes", "the file was changed elsewhere while it was being saved"));
    }
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(
            QCoreApplication::translate("notes", "the new file could not replace the old one (%1)")
                .arg(qt_error_string(errno)));
    result.ok = true;
    // The replace is atomic only as a new file in the old one's place; other names of the old
    // file go on naming it.
    if (replacesFile && old.st_nlink > 1)
        result.notice = QCoreApplication::translate("notes",
            "The data file had other names (hard links). They keep the text it had before this "
            "save: the save puts a new file in the old one's place.");
    return result;
}

#else

// Replaces the file at path with the bytes that `write` hands to its sink, in one piece or in
// many. The new file is written beside the old one and renamed over it only when it is
// complete, so a full disk or a crash never leaves a cut-off or missing data file.
SaveResult replaceFile(const QString &path, const std::function<void(const DataFileSink &)> &write,
    const StillExpected &stillExpected)
{
    SaveResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.error = QCoreApplication::translate("notes", "the path is a folder, not a file");
        return result;
    }
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        result.error = QCoreApplication::translate("notes", "the folder %1 cannot be created")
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
            : QCoreApplication::translate(
                "notes", "only %1 of %2 bytes could be written; the disk may be full")
                  .arg(written)
                  .arg(total);
        file.cancelWriting();
        return result;
    }
    if (stillExpected && !stillExpected()) {
        file.cancelWriting();
        result.replacedMeanwhile = true;
        result.error = QCoreApplication::translate(
            "notes", "the file was changed elsewhere while it was being saved");
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

#endif

} // namespace

SaveResult saveDataFile(
    const QString &path, const QByteArray &bytes, const StillExpected &stillExpected)
{
    return replaceFile(
        path, [&bytes](const DataFileSink &sink) { sink(bytes); }, stillExpected);
}

SaveResult saveDataFile(const QString &path, const NoteTable &notes, const QString &toDo,
    const std::optional<WindowGeometry> &geometry, const StillExpected &stillExpected)
{
    return replaceFile(
        path, [&](const DataFileSink &sink) { writeDataFile(notes, toDo, geometry, sink); },
        stillExpected);
}

#ifdef Q_OS_UNIX

int removeUnfinishedSaves(const QString &path)
{
    const QByteArray target = finalTarget(nativePath(path));
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : target.left(slash);
    // The name as temporaryName() gives it, without its six letters.
    const QByteArray prefix
        = temporaryName(target.sliced(slash + 1), nameMax(folder)).chopped(kRandomLetters + 2);
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.size() != prefix.size() + kRandomLetters + 2 || !name.startsWith(prefix)
            || checkLetters(name.chopped(2)) != name.last(2))
            continue;
        const QByteArray file = folder + '/' + name.toByteArray();
        struct stat st = {};
        if (::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && ::unlink(file.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

#else

int removeUnfinishedSaves(const QString &)
{
    return 0; // QSaveFile's own temporary files are removed by the system's rules
}

#endif

} // namespace notes
