// Making and pruning the daily backups.
#include "backups.h"

#include "calendar/atomicfile.h"
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace recovery {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kCal = QStringLiteral(".cal");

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

// Deletes the oldest copies of this data file beyond the number kept. Only what the program
// could have written counts as a copy: the prefix, a real date no later than today, and a file
// of the user's own; another data file's names never match the prefix and a date.
QStringList copiesOf(const QString &folder, const QString &prefix, const QDate &latest)
{
    QStringList copies;
    for (const QString &name : entryNames(folder)) {
        if (!name.startsWith(prefix) || !name.endsWith(kCal))
            continue;
        const QString date = name.sliced(prefix.size()).chopped(kCal.size());
        const QDate day = QDate::fromString(date, kDateFormat);
        if (!day.isValid() || day.toString(kDateFormat) != date
            || (latest.isValid() && day > latest))
            continue;
        if (calendar::occupantOf(QDir(folder).filePath(name)) == calendar::Occupant::OwnFile)
            copies << name;
    }
    return copies;
}

void prune(const QString &folder, const QString &prefix, const QDate &today)
{
    QStringList copies = copiesOf(folder, prefix, today);
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (qsizetype i = kBackupsKept; i < copies.size(); ++i)
        removeFile(QDir(folder).filePath(copies[i]));
}

} // namespace

QString backupFileName(const QString &dataFile, const QDate &day, const QString &defaultDataFile)
{
    return namePrefix(dataFile, defaultDataFile) + day.toString(kDateFormat) + kCal;
}

namespace {

// The backup of the day from the bytes given, or else from the data file.
platform::Outcome backUp(const QString &dataFile, const QString &backupFolder, const QDate &today,
    const QString &defaultDataFile, const QByteArray *lastKnown, bool *made,
    const crypto::PassphraseKey *key)
{
    if (made)
        *made = false;
    if (!lastKnown && !isRegularFile(dataFile))
        return platform::Outcome::done(); // nothing to keep yet, or nothing the program could read
    const QString target
        = QDir(backupFolder).filePath(backupFileName(dataFile, today, defaultDataFile));
    QString what;
    switch (calendar::occupantOf(target, &what)) {
    case calendar::Occupant::OwnFile:
        return platform::Outcome::done(); // the day's first Save has been
    case calendar::Occupant::Other:
        // Not the program's: left alone, and the user told, rather than a day without a copy.
        return platform::Outcome::failed(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), what));
    case calendar::Occupant::Nothing:
        break;
    }
    // The copy holds what was there, whatever it is: a file the program cannot read too.
    QByteArray bytes;
    if (lastKnown) {
        bytes = *lastKnown;
    } else if (const QString error = readFileBytes(dataFile, bytes); !error.isEmpty()) {
        return platform::Outcome::failed(error);
    }
    const platform::Outcome written = calendar::writeFileAtomically(
        target, calendar::sealed(key, bytes), {calendar::FileAccess::OwnerOnly, {}});
    if (!written)
        return written;
    if (made)
        *made = true;
    prune(backupFolder, namePrefix(dataFile, defaultDataFile), today);
    return platform::Outcome::done();
}

} // namespace

platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, bool *made,
    const crypto::PassphraseKey *key)
{
    return backUp(dataFile, backupFolder, today, defaultDataFile, nullptr, made, key);
}

platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, const QByteArray &lastKnown, bool *made,
    const crypto::PassphraseKey *key)
{
    return backUp(dataFile, backupFolder, today, defaultDataFile, &lastKnown, made, key);
}

QString newestBackup(
    const QString &dataFile, const QString &backupFolder, const QString &defaultDataFile)
{
    const QStringList copies
        = copiesOf(backupFolder, namePrefix(dataFile, defaultDataFile), QDate());
    // The date in the name sorts as text.
    const auto newest = std::max_element(copies.begin(), copies.end());
    return newest == copies.end() ? QString() : QDir(backupFolder).filePath(*newest);
}

platform::Outcome sealBackups(const QString &dataFile, const QString &backupFolder,
    const QString &defaultDataFile, const crypto::PassphraseKey &key)
{
    platform::Outcome first = platform::Outcome::done();
    for (const QString &name :
        copiesOf(backupFolder, namePrefix(dataFile, defaultDataFile), QDate())) {
        const platform::Outcome sealed
            = calendar::sealInPlace(QDir(backupFolder).filePath(name), key);
        if (!sealed && first)
            first = sealed;
    }
    return first;
}

} // namespace recovery
