// Making and pruning the daily backups.
#include "backups.h"

#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

namespace recovery {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The part of a backup's name before the date, with its dash.
QString namePrefix(const QString &dataFile, const QString &defaultDataFile)
{
    QString name = QFileInfo(dataFile).fileName();
    if (name.endsWith(QLatin1StringView(".cal"), Qt::CaseInsensitive))
        name.chop(4);
    if (fullPath(dataFile) != fullPath(defaultDataFile))
        name += u'-' + pathHash(dataFile, 8);
    return name + u'-';
}

QString writeCopy(const QByteArray &bytes, const QString &to)
{
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    if (out.write(bytes) != bytes.size()) {
        const QString error = out.error() != QFileDevice::NoError
            ? out.errorString()
            : QCoreApplication::translate(
                "recovery", "The copy could not be written whole; the disk may be full.");
        out.cancelWriting();
        return error;
    }
    return out.commit() ? QString() : out.errorString();
}

QString copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return in.errorString();
    return writeCopy(bytes, to);
}

// Deletes the oldest copies of this data file beyond the number kept. The dates in the names
// order them; a name of another data file never matches the prefix and a date.
void prune(const QDir &folder, const QString &prefix)
{
    const QRegularExpression ours(
        QStringLiteral("^%1\\d{4}-\\d{2}-\\d{2}\\.cal$").arg(QRegularExpression::escape(prefix)));
    QStringList copies = folder.entryList({prefix + QStringLiteral("*.cal")}, QDir::Files);
    copies.removeIf([&](const QString &name) { return !ours.match(name).hasMatch(); });
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (qsizetype i = kBackupsKept; i < copies.size(); ++i)
        QFile::remove(folder.filePath(copies[i]));
}

} // namespace

QString backupFileName(const QString &dataFile, const QDate &day, const QString &defaultDataFile)
{
    return namePrefix(dataFile, defaultDataFile) + day.toString(kDateFormat)
        + QStringLiteral(".cal");
}

namespace {

// The backup of the day from the bytes given, or else from the data file.
platform::Outcome backUp(const QString &dataFile, const QString &backupFolder, const QDate &today,
    const QString &defaultDataFile, const QByteArray *lastKnown, bool *made)
{
    if (made)
        *made = false;
    if (!lastKnown && !QFileInfo(dataFile).isFile())
        return platform::Outcome::done(); // nothing to keep yet
    const QDir folder(backupFolder);
    const QString target = folder.filePath(backupFileName(dataFile, today, defaultDataFile));
    if (QFileInfo::exists(target))
        return platform::Outcome::done(); // the day's first Save has been
    if (!QDir().mkpath(backupFolder))
        return platform::Outcome::failed(
            QCoreApplication::translate("recovery", "The folder %1 cannot be created.")
                .arg(QDir::toNativeSeparators(backupFolder)));
    if (const QString error
        = lastKnown ? writeCopy(*lastKnown, target) : copyFile(dataFile, target);
        !error.isEmpty())
        return platform::Outcome::failed(error);
    if (made)
        *made = true;
    prune(folder, namePrefix(dataFile, defaultDataFile));
    return platform::Outcome::done();
}

} // namespace

platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, bool *made)
{
    return backUp(dataFile, backupFolder, today, defaultDataFile, nullptr, made);
}

platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, const QByteArray &lastKnown, bool *made)
{
    return backUp(dataFile, backupFolder, today, defaultDataFile, &lastKnown, made);
}

} // namespace recovery
