// The folders of recovery files and backups.
#include "folders.h"

#include "notes/datafile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace recovery {

QString fullPath(const QString &dataFile)
{
    const QFileInfo info(dataFile);
#ifdef Q_OS_UNIX
    // Qt's own canonical path takes the name through UTF-8, which a name of other bytes loses.
    QString folder;
    if (char *real = ::realpath(notes::encodeFileName(info.absolutePath()).constData(), nullptr)) {
        folder = notes::decodeFileName(real);
        std::free(real);
    }
#else
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
#endif
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(info.fileName());
}

QString pathHash(const QString &dataFile, int digits)
{
    // A hash that stays the same from run to run and from Qt version to Qt version, since the
    // names it gives outlive the program.
    const QByteArray hash = QCryptographicHash::hash(
        notes::encodeFileName(fullPath(dataFile)), QCryptographicHash::Sha1);
    return QString::fromLatin1(hash.toHex().left(qBound(1, digits, 16)));
}

QString stateFolder()
{
    // Tests keep out of the user's folders, as QStandardPaths does for its own places.
    if (QStandardPaths::isTestModeEnabled())
        return QDir::homePath() + QStringLiteral("/.qttest/state/")
            + QCoreApplication::applicationName();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt before 6.7 has no state location; this is where the XDG base directories put it.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + u'/' + QCoreApplication::applicationName();
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/recovery");
#endif
}

QString backupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/backups");
}

#ifdef Q_OS_UNIX

QStringList entryNames(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(notes::encodeFileName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            names << notes::decodeFileName(name);
    }
    ::closedir(dir);
    return names;
}

QString readFileBytes(const QString &path, QByteArray &bytes)
{
    const int fd = ::open(notes::encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

bool isRegularFile(const QString &path)
{
    struct stat st = {};
    return ::stat(notes::encodeFileName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool removeFile(const QString &path)
{
    return ::unlink(notes::encodeFileName(path).constData()) == 0;
}

bool renameFile(const QString &from, const QString &to)
{
    return std::rename(
               notes::encodeFileName(from).constData(), notes::encodeFileName(to).constData())
        == 0;
}

#else

QStringList entryNames(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString readFileBytes(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

bool isRegularFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool removeFile(const QString &path)
{
    return QFile::remove(path);
}

bool renameFile(const QString &from, const QString &to)
{
    return QFile::rename(from, to);
}

#endif

} // namespace recovery
