// CalendarFile: the one door to the diary's files, for the window and for a program without
// one: the data file read into the calendar document and saved from it, its lock, the recovery
// file of unsaved changes, the daily backup and the merge at Save, and the watch for the file
// changed elsewhere. It holds no notes of its own beyond the base of the next merge.
#pragma once

#include "calendar/atomicfile.h"
#include "calendar/calendar.h"
#include "calendar/savejob.h"
#include "calendar/sealing.h"
#include "calendar/writerlock.h"
#include "platform/outcome.h"
#include "recovery/changecheck.h"
#include "recovery/datafilelock.h"
#include "recovery/merge.h"
#include "recovery/recoverywriter.h"

#include <QDate>
#include <QFileSystemWatcher>
#include <QObject>
#include <QThreadPool>
#include <memory>

namespace calendar {

// Where the service keeps its files; the standard places unless a test says otherwise.
struct FileFolders
{
    QString state; // recovery files
    QString backups;
    QString defaultDataFile; // the one whose backups carry no hash in their names

    static FileFolders standard();
};

class CalendarFile : public QObject
{
    Q_OBJECT
public:
    // The files of the data file at `dataFile`, read into and saved from `calendar`, whose
    // changes the recovery file follows once the file is taken in (rememberAsRead). The day of
    // a backup comes from the program's clock (platform::today()).
    CalendarFile(const QString &dataFile, Calendar &calendar,
        const FileFolders &folders = FileFolders::standard(),
        std::chrono::milliseconds recoveryDelay = recovery::kRecoveryDelay,
        QObject *parent = nullptr);

    const QString &dataFile() const { return m_dataFile; }
    Calendar &calendar() { return m_calendar; }
    const QString &recoveryPath() const { return m_writer.recoveryPath(); }
    const FileFolders &folders() const { return m_folders; }

    // Reads the data file into the calendar, its geometry lines told by geometryRestored(). A
    // missing file gives an empty calendar. A file that exists but cannot be read leaves the
    // calendar empty and fails with the reason; until consentToReplace(), save() replaces no
    // file.
    platform::Outcome load();
    bool needsConsentToReplace() const { return m_askBeforeReplacing; }
    const QString &unreadableReason() const { return m_unreadableReason; }
    void consentToReplace() { m_askBeforeReplacing = false; }
    // load() found the data file encrypted: unlock() opens it with its passphrase. Until then
    // the calendar is empty and save() replaces nothing.
    bool needsPassphrase() const { return !m_sealedBytes.isEmpty(); }
    // Opens the encrypted data file that load() found, all of it authenticated, and takes it
    // into the calendar as load() does; its key writes every file of the diary from then on.
    // On WrongPassphrase the caller asks again; any other refusal means a damaged file, which
    // is not replaced without consentToReplace().
    crypto::Refusal unlock(QByteArrayView passphrase);
    // The data file did not open, being damaged: the backup at `path` is shown instead, as
    // unsaved changes, opened with the passphrase when it is encrypted. The data file is still
    // not replaced without consentToReplace(); the diary stays encrypted with the passphrase.
    crypto::Refusal openBackup(const QString &path, QByteArrayView passphrase);
    // The diary's encryption: every file written for it from now on (the data file at the
    // next Save, the recovery file, the backups) is an age file of `key`; null writes plain
    // text again. A key also encrypts the diary's backups and recovery files that are still
    // in plain text; the first failure, if any, is returned.
    platform::Outcome setKey(SessionKey key);
    bool isEncrypted() const { return m_key != nullptr; }
    const SessionKey &key() const { return m_key; }
    // The passphrase of the copy on disk, changed elsewhere and encrypted with another one
    // (see SaveOutcome::otherCopyNeedsPassphrase); the next merge opens it with that.
    crypto::Refusal unlockOtherCopy(QByteArrayView passphrase);

    // The calendar as it is now (its geometry set) is the file load() read: the base of the
    // next merge, and what the file on disk is compared with. From now on its changes are
    // unsaved changes, which the recovery file follows.
    void rememberAsRead();

    // Start-up. The lock: on HeldElsewhere the window asks, with lockHolder().
    recovery::LockStatus lock() { return m_lock.tryLock(); }
    recovery::LockHolder lockHolder() const { return m_lock.holder(); }
    QString lockError() const { return m_lock.error(); }
    // The file was opened although another copy of the program has it open: that copy's
    // recovery file is left alone, and this one writes its own, named with its process id.
    // So too when the recovery file at the own name is kept (it could not be read).
    void useRecoveryFileOfThisProcess();
    // Every recovery file of a run that did not end properly, newest first (see
    // recoveryFilesOf); set-aside files past their days are deleted first.
    QList<recovery::RecoveredFile> readRecovery(const QDateTime &now) const;
    // No to a recovery file: it is moved aside (see expireSetAside).
    bool declineRecovery(const recovery::RecoveredFile &file, const QDateTime &now);
    // Yes to the files at `paths`, now shown as unsaved changes: the recovery file is written at
    // once, and the files taken in besides it are moved aside, so that none is offered twice.
    void tookInRecovery(const QStringList &paths, const QDateTime &now);

    // The file as the program read it, given as it was read (rememberAsRead() gives the
    // calendar): the base of the next merge, and what to compare the file on disk with. The
    // stamp comes from stampOf() on the bytes read.
    // The geometry, when given, is the window's as it came from the file: a backup made from
    // these notes (see save()) carries it.
    void remember(const notes::NoteTable &notes, const QString &toDo,
        const recovery::FileStamp &stamp,
        const std::optional<notes::WindowGeometry> &geometry = std::nullopt);

    bool hasUnsavedChanges() const { return m_unsaved; }
    // No at closing: the changes are given up, the recovery file removed.
    void discardChanges();
    // For ending by a signal or with the session: the recovery file written at once when
    // anything is unsaved.
    platform::Outcome writeRecoveryNow();
    // Waits for recovery writes, the hash and a Save in progress (at the end of the program, in
    // tests).
    void waitForWrites()
    {
        waitForSave();
        m_writer.waitForWrites();
        m_saving.waitForDone();
        m_background.waitForDone();
    }

    // Save of the calendar: the file merged first when it changed elsewhere (the merge goes
    // into the calendar), the day's backup, then the file replaced, if it is still the one
    // merged with; else merged again. A file that is no copy of the calendar is neither merged
    // nor replaced (see SaveOutcome::refused); nor is a file unreadable at load() without
    // consentToReplace(). On success the calendar is marked saved and the recovery file is
    // removed, unless it changed while it was being saved: those changes stay unsaved.
    // Every Save holds the writers' lock (writerlock.h) from its look at the file on disk to
    // the file replaced, taken on the Save's thread.
    // startSave() does the work on a thread of its own, from a snapshot of the calendar taken
    // now, and tells saveFinished(); false when a Save is in progress already, which it leaves
    // to end first. save() waits for a Save in progress, then saves and waits.
    bool startSave();
    SaveOutcome save();
    bool isSaving() const { return m_saveJob != nullptr; }
    // The Save in progress, if any, finished now: saveFinished() is told before this returns.
    void waitForSave();
    // For a read, change and save as one writer (a command of dendra): the writers' lock taken
    // now, before load(), and held until the next save() has written, so that no other writer
    // comes between. Fails when another writer held it for all of the wait.
    platform::Outcome lockWritersUntilSaved();
    // A copy of the calendar at `path`, the data file and the unsaved state left as they are.
    platform::Outcome saveCopyTo(const QString &path) const;
    // The user said to save over the refused file with that stamp: the next Save replaces it
    // if it is still that file, and backs up the file the program last read or wrote.
    void replaceRefused(const recovery::FileStamp &stamp) { m_replaceRefused = stamp; }
    // The copy on disk was not read in, being no copy of the calendar: as for a change seen
    // while changes are unsaved, the next Save looks at it and asks.
    void keepShownOverDisk() { m_changedElsewhere = true; }

    // Start-up, with the lock held: deletes what saves killed before their end left beside the
    // data file; the number deleted. With a Save in progress (the lock is taken once the window
    // is up), whose new file is no leftover, that is done when the Save is over.
    int removeUnfinishedSaves();

    // The file on disk against the one remembered (cheap when size and time are the same).
    recovery::ChangeCheck checkDisk() const
    {
        return recovery::checkForChange(m_dataFile, m_stamp);
    }
    // A change on disk was seen while changes were unsaved: it is merged at the next Save.
    bool changedElsewhere() const { return m_changedElsewhere; }
    // The watcher's and the window's check (on activation): emits changedOnDisk when the file
    // is not the one remembered; a file unchanged is silent.
    void checkNow();

signals:
    // The file changed on disk. With nothing unsaved, it was read again into the calendar
    // (unless it is no copy of the calendar: refusedCopyOnDisk); with unsaved changes,
    // changedElsewhere() is now true.
    void changedOnDisk(const recovery::ChangeCheck &check);
    // The copy on disk, read while changes were unsaved, is no copy of the calendar (emptied,
    // or replaced by other text): the next Save asks before it replaces it.
    void refusedCopyOnDisk();
    void recoveryWriteFailed(const QString &error);
    // A Save begun by startSave() is done (on success the file is in its place).
    void saveFinished(const calendar::SaveOutcome &saved);
    // The day's backup, copied after its Save where the backup folder is on another file
    // system, failed (told once in a run, as SaveOutcome::backupError).
    void backupFailed(const QString &error);
    // The recovery file could not be written at its place (`reason`) and is at `path` now.
    void recoveryMoved(const QString &path, const QString &reason);

private:
    struct SaveJob;
    // Takes the data file's plain bytes into the calendar.
    void takeIn(const QByteArray &plain);
    // load() of an encrypted data file: read whole, kept for unlock(), the calendar left
    // empty. None when the file is no age file.
    std::optional<platform::Outcome> loadIfEncrypted();
    // Something unsaved changed (typing, an annual event): the recovery file follows.
    void changed();
    // The file changed on disk while nothing is unsaved: read again into the calendar.
    void readAgain(recovery::ChangeCheck &check);
    void watch();
    void readInBackground(QByteArray bytes, const recovery::FileStamp &stamp);
    // A Save from the calendar as it is now, begun on the Save's thread.
    std::shared_ptr<SaveJob> launchSave();
    // The result of the Save taken in, on this thread: the base, the merge into the calendar,
    // the saved state; once only.
    SaveOutcome finishSave(SaveJob &job);
    // finishSave() by the event loop of the service's thread, and saveFinished() told, unless
    // done before; may be called from any thread.
    void finishLater(const std::shared_ptr<SaveJob> &job);
    void tellCopyFailure(SaveJob &job);

    QString m_dataFile;
    Calendar &m_calendar;
    FileFolders m_folders;
    recovery::DataFileLock m_lock;
    recovery::RecoveryWriter m_writer;
    QFileSystemWatcher m_watcher;
    notes::NoteTable m_base;
    QString m_baseToDo;
    recovery::FileStamp m_stamp;
    // The file as load() found it, until rememberAsRead() takes it.
    recovery::FileStamp m_loadedStamp;
    // The size and hash of the bytes load() read, until rememberAsRead() takes them.
    struct LoadedHash
    {
        qint64 size = 0;
        size_t hash = 0;
    };
    std::optional<LoadedHash> m_loadedHash;
    // The data file as load() found it, encrypted, until unlock() opens it.
    QByteArray m_sealedBytes;
    SessionKey m_key;
    // The key of a copy on disk encrypted with another passphrase, for the merge.
    SessionKey m_otherCopyKey;
    // Set when the data file existed but could not be read: save() replaces no file until
    // consentToReplace().
    bool m_askBeforeReplacing = false;
    QString m_unreadableReason;
    // The geometry that goes with m_base, for a backup made from it.
    std::optional<notes::WindowGeometry> m_baseGeometry;
    bool m_baseIsFile = false; // m_base came from a file, read or written
    std::optional<recovery::FileStamp> m_replaceRefused;
    WriterLock m_writerLock; // held from lockWritersUntilSaved() to the save
    bool m_remembered = false;
    bool m_unsaved = false;
    bool m_changedElsewhere = false;
    bool m_backupFailureTold = false;
    // The other copy, read in the background while changes wait for the next Save.
    EarlyRead m_readEarly;
    // The Save in progress, until its result is taken in.
    std::shared_ptr<SaveJob> m_saveJob;
    // A change on disk was to be looked at while a Save was in progress: looked at after it.
    bool m_checkAfterSave = false;
    // So too the leftovers of killed saves.
    bool m_removeUnfinishedAfterSave = false;
    // Last, so that they are gone, their work done, before anything that work touches; the
    // Save's first, as it may wait for a read in the background.
    QThreadPool m_background;
    QThreadPool m_saving;
};

} // namespace calendar
