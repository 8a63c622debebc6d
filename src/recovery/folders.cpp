// The folders of recovery files and backups.
#include "folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace recovery {

QString fullPath(const QString &dataFile)
{
    const QFileInfo info(dataFile);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(folder).filePath(info.fileName());
}

QString pathHash(const QString &dataFile, int digits)
{
    // A hash that stays the same from run to run and from Qt version to Qt version, since the
    // names it gives outlive the program.
    const QByteArray hash
        = QCryptographicHash::hash(fullPath(dataFile).toUtf8(), QCryptographicHash::Sha1);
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

} // namespace recovery
