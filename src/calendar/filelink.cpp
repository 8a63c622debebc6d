// Second names in the program's own folders, and their privacy.
#include "filelink.h"

#include "calendar/atomicfile.h"
#include "notes/datafilesystem.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <acl/libacl.h>
#include <sys/acl.h>
#endif

namespace calendar {

using platform::Outcome;

#ifdef Q_OS_UNIX

Outcome linkIntoOwnFolder(const QString &path, const QString &link, LinkFault &fault)
{
    fault = LinkFault::Failed;
    const QByteArray file = notes::nativePath(path);
    struct stat st = {};
    if (::stat(file.constData(), &st) != 0)
        return Outcome::failed(qt_error_string(errno));
    // A file with other names would show, through them, what is done to it later; another
    // user's file is not this user's to keep.
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) {
        fault = LinkFault::CopyInstead;
        return Outcome::failed(QString());
    }
    if (const QString reason = makeOwnFolder(QFileInfo(link).absolutePath()); !reason.isEmpty())
        return Outcome::failed(reason);
    const QByteArray name = notes::nativePath(link);
    if (::linkat(AT_FDCWD, file.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
        fault = LinkFault::None;
        return Outcome::done();
    }
    const int error = errno;
    if (error == EXDEV || error == EPERM || error == EMLINK || error == EOPNOTSUPP)
        fault = LinkFault::CopyInstead;
    return Outcome::failed(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(link), qt_error_string(error)));
}

Outcome makeOwnerOnly(const QString &path)
{
    const QByteArray file = notes::nativePath(path);
    struct stat st = {};
    if (::lstat(file.constData(), &st) != 0)
        return Outcome::failed(qt_error_string(errno));
    const mode_t mode = st.st_mode & 0700;
#ifdef Q_OS_LINUX
    // An ACL of the data file's named users and groups would stay with its second name.
    if (acl_t acl = ::acl_from_mode(mode)) {
        (void)::acl_set_file(file.constData(), ACL_TYPE_ACCESS, acl); // none where none is held
        ::acl_free(acl);
    }
#endif
    if (::chmod(file.constData(), mode) != 0)
        return Outcome::failed(qt_error_string(errno));
    return Outcome::done();
}

#else

Outcome linkIntoOwnFolder(const QString &, const QString &, LinkFault &fault)
{
    fault = LinkFault::CopyInstead;
    return Outcome::failed(QString());
}

Outcome makeOwnerOnly(const QString &)
{
    return Outcome::done();
}

#endif

} // namespace calendar
