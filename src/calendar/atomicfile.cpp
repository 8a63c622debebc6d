// The atomic writer: the new file beside the old one, its owner and attributes, the disk, and
// the rename.
#include "atomicfile.h"

#include "notes/datafile.h"
#include "notes/datafilesystem.h"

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
#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/xattr.h>
#endif

namespace calendar {

using platform::Outcome;

#ifdef Q_OS_UNIX

namespace {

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

// The temporary file's name: the file's name and a dot and six letters or digits, four random
// and two checking the rest, so that a file that a user named so by hand ("diary.cal.backup")
// is almost never taken for one. The name is cut short when the whole would not fit the
// folder's limit (at a character's start).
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

// The file a user's file replaces: at the end of its symbolic links, if any, so that a link to
// the file stays a link to the new file. A link that points nowhere gets its target created.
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

// Creates the folder and the folders above it that are missing, each with `mode` exactly;
// the reason when it cannot.
QString makeFolders(const QByteArray &folder, mode_t mode)
{
    struct stat st = {};
    if (folder.isEmpty() || ::stat(folder.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) || folder.isEmpty() ? QString() : qt_error_string(ENOTDIR);
    for (qsizetype slash = folder.indexOf('/', 1);; slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? folder : folder.left(slash);
        if (::mkdir(part.constData(), mode) == 0) {
            // The umask may have taken bits away; a private folder must not have more.
            if (mode != 0777 && ::chmod(part.constData(), mode) != 0)
                return qt_error_string(errno);
        } else if (errno != EEXIST) {
            return qt_error_string(errno);
        }
        if (slash < 0)
            break;
    }
    if (::stat(folder.constData(), &st) != 0)
        return qt_error_string(errno);
    return S_ISDIR(st.st_mode) ? QString() : qt_error_string(ENOTDIR);
}

// The mode a new file of the user's gets: what open() gives for 0666 under the umask.
mode_t newFileMode()
{
    // umask() can only be read by setting it; nothing else creates files at this moment.
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return 0666 & ~mask;
}

#ifdef Q_OS_LINUX
// Copies the ACL of the file at path to fd, through libacl; an ACL that says no more than the
// mode bits is none to copy.
void copyAcl(const QByteArray &path, int fd)
{
    acl_t acl = ::acl_get_file(path.constData(), ACL_TYPE_ACCESS);
    if (!acl)
        return;
    if (::acl_equiv_mode(acl, nullptr) != 0)
        (void)::acl_set_fd(fd, acl); // where the file system holds none, the mode still holds
    ::acl_free(acl);
}

// Copies the other extended attributes of the file at path to fd: the user's own, and what
// else the process may set. Another program's trusted attributes, say, are left behind.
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
        if (name.isEmpty() || name.startsWith("system.posix_acl_"))
            continue; // the ACL is libacl's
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
// Linux the ACL and the extended attributes. So a save never changes who may read the file.
// A private file keeps only the owner's bits of the old mode and no ACL, which would let
// others in. False with errno set when the mode cannot be set.
bool keepOwnerAndAttributes(
    int fd, const QByteArray &oldPath, const struct stat &old, FileAccess access)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid); // the group alone, else the process's own
    const mode_t mode = access == FileAccess::OwnerOnly ? old.st_mode & 0700 : old.st_mode & 07777;
    // After the owner, which clears the set-user-ID and set-group-ID bits.
    if (::fchmod(fd, mode) != 0)
        return false;
#ifdef Q_OS_LINUX
    // After the mode: the ACL sets the group bits.
    if (access == FileAccess::AsTheUsersFile)
        copyAcl(oldPath, fd);
    copyExtendedAttributes(oldPath, fd);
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

QString notOwnReason(const struct stat &st)
{
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate("calendar",
            "a symbolic link stands at its name, which the program does not follow; "
            "it is left as it is");
    if (S_ISREG(st.st_mode))
        return QCoreApplication::translate(
            "calendar", "a file of another user stands at its name; it is left as it is");
    return notes::notAFile(st.st_mode)
        + QCoreApplication::translate("calendar", "; it is left as it is");
}

} // namespace

Occupant occupantOf(const QString &path, QString *what)
{
    struct stat st = {};
    if (::lstat(notes::nativePath(path).constData(), &st) != 0)
        return Occupant::Nothing;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        return Occupant::OwnFile;
    if (what)
        *what = notOwnReason(st);
    return Occupant::Other;
}

Outcome writeFileAtomically(
    const QString &path, const FileProducer &produce, const WriteOptions &options)
{
    const bool own = options.access == FileAccess::OwnerOnly;
    const QByteArray target = own ? notes::nativePath(path) : finalTarget(notes::nativePath(path));
    struct stat old = {};
    // In the program's folders, what is at the name is looked at, never through a link.
    const bool exists
        = (own ? ::lstat(target.constData(), &old) : ::stat(target.constData(), &old)) == 0;
    if (!exists && errno != ENOENT)
        return Outcome::failed(qt_error_string(errno));
    if (exists && own && !(S_ISREG(old.st_mode) && old.st_uid == ::geteuid()))
        return Outcome::failed(notOwnReason(old));
    if (exists && (S_ISDIR(old.st_mode) || S_ISCHR(old.st_mode) || S_ISBLK(old.st_mode)))
        return Outcome::failed(notes::notAFile(old.st_mode)); // a FIFO or a socket may be replaced
    if (exists && S_ISREG(old.st_mode) && ::access(target.constData(), W_OK) != 0)
        return Outcome::failed(QCoreApplication::translate("calendar", "the file is read-only (%1)")
                                   .arg(qt_error_string(errno)));
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : target.left(slash);
    const QByteArray name = target.sliced(slash + 1);
    if (const QString reason = makeFolders(slash < 0 ? QByteArray() : folder, own ? 0700 : 0777);
        !reason.isEmpty()) {
        return Outcome::failed(
            QCoreApplication::translate("calendar", "the folder %1 cannot be created (%2)")
                .arg(notes::decodeFileName(folder), reason));
    }

    // The new file is the user's alone until it is complete. O_EXCL makes a new file or none:
    // it never opens what a link at the temporary name points to.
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
        return Outcome::failed(QCoreApplication::translate(
            "calendar", "the new file cannot be created beside the old one (%1)")
                                   .arg(qt_error_string(errno)));
    }
    notes::FileDescriptor file(fd);
    const auto fail = [&](const QString &reason) {
        ::unlink(temporary.constData());
        return Outcome::failed(reason);
    };

    // After a short write, the rest is only counted, for the message.
    qint64 written = 0;
    qint64 total = 0;
    int writeError = 0;
    produce([&](QByteArrayView piece) {
        total += piece.size();
        if (writeError == 0 && !writeAll(file.get(), piece, written))
            writeError = errno;
        return true;
    });
    if (writeError != 0) {
        return fail(
            QCoreApplication::translate("calendar", "only %1 of %2 bytes could be written (%3)")
                .arg(written)
                .arg(total)
                .arg(qt_error_string(writeError)));
    }
    const bool replacesFile = exists && S_ISREG(old.st_mode);
    const mode_t newMode = own ? 0600 : newFileMode();
    if (!(replacesFile ? keepOwnerAndAttributes(file.get(), target, old, options.access)
                       : ::fchmod(file.get(), newMode) == 0))
        return fail(
            QCoreApplication::translate("calendar", "the new file's permissions cannot be set (%1)")
                .arg(qt_error_string(errno)));
    if ((options.flushEach && ::fsync(file.get()) != 0) || !file.close())
        return fail(QCoreApplication::translate(
            "calendar", "the new file could not be written to the disk (%1)")
                        .arg(qt_error_string(errno)));
    if (options.beforeReplace) {
        if (Outcome ready = options.beforeReplace(); !ready) {
            ::unlink(temporary.constData());
            return ready;
        }
    }
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(QCoreApplication::translate(
            "calendar", "the new file could not replace the old one (%1)")
                        .arg(qt_error_string(errno)));
    return Outcome::done();
}

Outcome flushFileSystem(const QString &path)
{
    notes::FileDescriptor folder(::open(notes::nativePath(path).constData(), O_RDONLY | O_CLOEXEC));
    if (folder.get() < 0 || ::syncfs(folder.get()) != 0)
        return Outcome::failed(qt_error_string(errno));
    return Outcome::done();
}

QString makeOwnFolder(const QString &folder)
{
    const QString reason = makeFolders(notes::nativePath(folder), 0700);
    return reason.isEmpty()
        ? reason
        : QCoreApplication::translate("calendar", "the folder %1 cannot be created (%2)")
              .arg(QDir::toNativeSeparators(folder), reason);
}

int removeUnfinishedWrites(const QString &path)
{
    const QByteArray target = finalTarget(notes::nativePath(path));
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

Outcome flushFileSystem(const QString &)
{
    return Outcome::done(); // each file was committed by QSaveFile
}

QString makeOwnFolder(const QString &folder)
{
    return QDir().mkpath(folder)
        ? QString()
        : QCoreApplication::translate("calendar", "the folder %1 cannot be created")
              .arg(QDir::toNativeSeparators(folder));
}

int removeUnfinishedWrites(const QString &)
{
    return 0; // QSaveFile's own temporary files are removed by the system's rules
}

Occupant occupantOf(const QString &path, QString *what)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Occupant::Nothing;
    if (info.isFile() && !info.isSymLink())
        return Occupant::OwnFile;
    if (what)
        *what = QCoreApplication::translate(
            "calendar", "something that is no file stands at its name; it is left as it is");
    return Occupant::Other;
}

// Where the system has no POSIX calls: Qt's own atomic file, which keeps less of the old one.
Outcome writeFileAtomically(
    const QString &path, const FileProducer &produce, const WriteOptions &options)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Outcome::failed(
            QCoreApplication::translate("calendar", "the path is a folder, not a file"));
    if (!QDir().mkpath(info.absolutePath()))
        return Outcome::failed(
            QCoreApplication::translate("calendar", "the folder %1 cannot be created")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failed(file.errorString());
    qint64 written = 0;
    qint64 total = 0;
    bool cutShort = false;
    produce([&](QByteArrayView piece) {
        total += piece.size();
        if (!cutShort) {
            const qint64 n = file.write(piece.data(), piece.size());
            written += qMax(n, qint64(0));
            cutShort = n != piece.size();
        }
        return true;
    });
    if (cutShort) {
        const QString reason = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QCoreApplication::translate(
                "calendar", "only %1 of %2 bytes could be written; the disk may be full")
                  .arg(written)
                  .arg(total);
        file.cancelWriting();
        return Outcome::failed(reason);
    }
    if (options.beforeReplace) {
        if (Outcome ready = options.beforeReplace(); !ready) {
            file.cancelWriting();
            return ready;
        }
    }
    if (!file.commit())
        return Outcome::failed(file.errorString());
    return Outcome::done();
}

#endif

Outcome writeFileAtomically(const QString &path, QByteArrayView bytes, const WriteOptions &options)
{
    return writeFileAtomically(
        path, [bytes](const FileSink &sink) { sink(bytes); }, options);
}

} // namespace calendar
