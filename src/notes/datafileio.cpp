// The data file on disk: where it lives, reading it whole, and replacing it atomically.
#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace notes {

LoadResult loadDataFile(const QString &path)
{
    LoadResult result;
    const QFileInfo info(path);
    if (!info.exists())
        return result; // Missing
    result.status = LoadStatus::Unreadable;
    if (info.isDir()) {
        result.error = QStringLiteral("The path is a folder, not a file.");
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
    if (bytes.contains('\0')) {
        // Replacing such a file with what little text it yields would destroy it.
        result.error = QStringLiteral("The file holds NUL bytes, so it is no text file.");
        return result;
    }
    result.status = LoadStatus::Loaded;
    result.bytes = std::move(bytes);
    return result;
}

SaveResult saveDataFile(const QString &path, const QByteArray &bytes)
{
    SaveResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.error = QStringLiteral("The path is a folder, not a file.");
        return result;
    }
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        result.error = QStringLiteral("The folder %1 cannot be created.")
                           .arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // The new file is written beside the old one and renamed over it only when it is complete,
    // so a full disk or a crash never leaves a cut-off or missing data file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        result.error = file.errorString();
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
