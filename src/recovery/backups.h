// Daily backups: the first Save of a day keeps the data file as it was in the backup folder;
// the newest copies of each data file are kept.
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

// The day's backup kept by the Save that replaces the data file: the file replaced is the
// backup. Where the backup folder is on the data file's file system, the old file gets a second
// name there just before the new one takes its place (a hard link: no byte copied); elsewhere
// it is opened then and copied once the Save is done. A data file with other names of its own
// (hard links), or another user's, is copied before the Save writes, as are bytes given.
class SaveBackup
{
public:
    // With a key, a data file still in plain text is copied encrypted, never linked.
    SaveBackup(const QString &dataFile, const QString &backupFolder, const QDate &today,
        const QString &defaultDataFile, const crypto::PassphraseKey *key = nullptr);
    ~SaveBackup();
    SaveBackup(const SaveBackup &) = delete;
    SaveBackup &operator=(const SaveBackup &) = delete;

    // Before the Save writes: nothing when the day has its backup or there is no file yet; the
    // copy of `lastKnown` (when given) or of a file that cannot be linked, made now.
    platform::Outcome beforeWriting(const QByteArray *lastKnown = nullptr);
    // The new file complete, just before it is renamed over the old one: the old one linked,
    // or opened for its copy.
    platform::Outcome beforeReplace();
    // After the rename, `replaced` saying whether it was done: the link made the owner's only
    // (it shared the data file's mode), or taken back when the old file stays the data file.
    platform::Outcome afterReplace(bool replaced);
    // The old file, replaced, waits to be copied from where it was opened.
    bool copyPending() const;
    platform::Outcome copyReplaced();

private:
    enum class Step { Nothing, Link, Linked, Opened };
    void prune();

    QString m_dataFile;
    QString m_folder;
    QString m_defaultDataFile;
    QString m_prefix;
    QString m_target;
    QDate m_today;
    const crypto::PassphraseKey *m_key = nullptr;
    Step m_step = Step::Nothing;
    int m_opened = -1;
};

} // namespace recovery
