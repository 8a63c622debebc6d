// Daily backups: before the first Save of a day replaces the data file, a copy of the file as
// it was goes into the backup folder; the newest copies of each data file are kept.
#pragma once

#include "calendar/sealing.h"
#include "platform/outcome.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace recovery {

// How many copies of one data file are kept.
inline constexpr int kBackupsKept = 30;

// "<name without .cal>-YYYY-MM-DD.cal"; for any data file but the default one, a short hash of
// its full path goes before the date, so that two diaries of one name never mix.
QString backupFileName(const QString &dataFile, const QDate &day, const QString &defaultDataFile);

// Keeps a copy of dataFile as the backup of `today` unless that day already has one (the day's
// first Save has been) or there is no file yet, then deletes all but the kBackupsKept newest
// copies of this data file. Done also when no copy was needed; fails with the reason when the
// copy could not be made. `made`, when given, tells whether a copy was made now. With a key, a
// copy of a file in plain text is encrypted with it; an encrypted file is copied as it is.
platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, bool *made = nullptr,
    const crypto::PassphraseKey *key = nullptr);

// The same with the copy's bytes given, for a Save that replaces a file other than the one the
// program last read or wrote (a file emptied or gone): the backup is of that one.
platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, const QByteArray &lastKnown,
    bool *made = nullptr, const crypto::PassphraseKey *key = nullptr);

// The newest backup of dataFile, for a data file that cannot be opened; empty when there is none.
QString newestBackup(
    const QString &dataFile, const QString &backupFolder, const QString &defaultDataFile);

// Encrypts with the key every backup of dataFile still in plain text: they hold the notes as
// they were. The first failure, the rest tried.
platform::Outcome sealBackups(const QString &dataFile, const QString &backupFolder,
    const QString &defaultDataFile, const crypto::PassphraseKey &key);

} // namespace recovery
