// What keeps the open data file safe, for the window that shows it: the lock, the recovery
// file of unsaved changes, the daily backup and the merge at Save, and the watch for the file
// changed elsewhere. It holds no notes of its own beyond the base of the next merge.
#pragma once

#include "calendar/atomicfile.h"
#include "changecheck.h"
#include "datafilelock.h"
#include "merge.h"
#include "recoverywriter.h"

#include <QDate>
#include <QFileSystemWatcher>
#include <QObject>
#include <memory>
#include <mutex>

namespace recovery {

// Where the guard keeps its files; the standard places unless a test says otherwise.
struct GuardFolders
{
    QString state; // recovery files
    QString backups;
    QString defaultDataFile; // the one whose backups carry no hash in their names

    static GuardFolders standard();
};

struct GuardedSave
{
    notes::SaveResult result;
    // The file had changed elsewhere and was merged: the notes and To Do text passed to save()
    // now hold the merge, to be shown.
    bool merged = false;
    QList<notes::CellIndex> keptBoth;
    bool toDoKeptBoth = false;
    // Why the backup failed; given once in a run of the program, the Save going on regardless.
    QString backupError;
    // The file on disk was changed elsewhere into one that is no copy of the calendar: nothing
    // was written, and the window asks. `refusedStamp` names that file for replaceRefused().
    CopyFault refused = CopyFault::None;
    FileStamp refusedStamp;
};

// How often a Save looks at the file again when another program replaced it during the
// writing, merging each time, before it gives up.
inline constexpr int kSaveAttempts = 4;

class DataFileGuard : public QObject
{
    Q_OBJECT
public:
    DataFileGuard(const QString &dataFile, RecoveryWriter::Snapshot snapshot,
        const GuardFolders &folders = GuardFolders::standard(),
        std::chrono::milliseconds recoveryDelay = kRecoveryDelay, QObject *parent = nullptr);

    const QString &dataFile() const { return m_dataFile; }
    const QString &recoveryPath() const { return m_writer.recoveryPath(); }
    const GuardFolders &folders() const { return m_folders; }

    // Start-up. The lock: on HeldElsewhere the window asks, with lockHolder().
    LockStatus lock() { return m_lock.tryLock(); }
    LockHolder lockHolder() const { return m_lock.holder(); }
    QString lockError() const { return m_lock.error(); }
    // The file was opened although another copy of the program has it open: that copy's
    // recovery file is left alone, and this one writes its own, named with its process id.
    // So too when the recovery file at the own name is kept (it could not be read).
    void useRecoveryFileOfThisProcess();
    // Every recovery file of a run that did not end properly, newest first (see
    // recoveryFilesOf); set-aside files past their days are deleted first.
    QList<RecoveredFile> readRecovery(const QDateTime &now) const;
    // No to a recovery file: it is moved aside (see expireSetAside).
    bool declineRecovery(const RecoveredFile &file, const QDateTime &now);
    // Yes to the files at `paths`, now shown as unsaved changes: the recovery file is written at
    // once, and the files taken in besides it are moved aside, so that none is offered twice.
    void tookInRecovery(const QStringList &paths, const QDateTime &now);

    // The file as the program read it: the base of the next merge, and what to compare the
    // file on disk with. The stamp comes from stampOf() on the bytes read.
    // The geometry, when given, is the window's as it came from the file: a backup made from
    // these notes (see save()) carries it.
    void remember(const notes::NoteTable &notes, const QString &toDo, const FileStamp &stamp,
        const std::optional<notes::WindowGeometry> &geometry = std::nullopt);
    // The hash of the bytes just read, for a stamp taken without it, computed on a thread of
    // its own so that start-up does not wait for it. Until it is there, a file touched but not
    // changed counts as changed.
    void hashInBackground(QByteArray bytes);

    // Something unsaved changed (typing, an annual event): the recovery file follows.
    void changed();
    bool hasUnsavedChanges() const { return m_unsaved; }
    // No at closing: the changes are given up, the recovery file removed.
    void discardChanges();
    // For ending by a signal or with the session: the recovery file written at once when
    // anything is unsaved.
    notes::SaveResult writeRecoveryNow();
    // Waits for recovery writes and the hash in progress (at the end of the program, in tests).
    void waitForWrites()
    {
        m_writer.waitForWrites();
        m_background.waitForDone();
    }

    // Save: the file merged first when it changed elsewhere, the day's backup, then the file
    // replaced, if it is still the one merged with; else merged again. A file that is no copy
    // of the calendar is neither merged nor replaced (see GuardedSave::refused). On success
    // the changes count as saved and the recovery file is removed.
    GuardedSave save(notes::NoteTable &notes, QString &toDo,
        const std::optional<notes::WindowGeometry> &geometry, const QDate &today);
    // The user said to save over the refused file with that stamp: the next Save replaces it
    // if it is still that file, and backs up the file the program last read or wrote.
    void replaceRefused(const FileStamp &stamp) { m_replaceRefused = stamp; }
    // The copy on disk was not read in, being no copy of the calendar: as for a change seen
    // while changes are unsaved, the next Save looks at it and asks.
    void keepShownOverDisk() { m_changedElsewhere = true; }

    // Start-up, with the lock held: deletes what saves killed before their end left beside the
    // data file; the number deleted.
    int removeUnfinishedSaves() { return calendar::removeUnfinishedWrites(m_dataFile); }

    // The file on disk against the one remembered (cheap when size and time are the same).
    ChangeCheck checkDisk() const { return checkForChange(m_dataFile, m_stamp); }
    // A change on disk was seen while changes were unsaved: it is merged at the next Save.
    bool changedElsewhere() const { return m_changedElsewhere; }
    // The watcher's and the window's check (on activation): emits changedOnDisk when the file
    // is not the one remembered; a file unchanged is silent.
    void checkNow();

signals:
    // The file changed on disk. With nothing unsaved, the window reads `check.bytes` again
    // and calls remember(); with unsaved changes, changedElsewhere() is now true.
    void changedOnDisk(const recovery::ChangeCheck &check);
    // The copy on disk, read while changes were unsaved, is no copy of the calendar (emptied,
    // or replaced by other text): the next Save asks before it replaces it.
    void refusedCopyOnDisk();
    void recoveryWriteFailed(const QString &error);
    // The recovery file could not be written at its place (`reason`) and is at `path` now.
    void recoveryMoved(const QString &path, const QString &reason);

private:
    // The copy on disk, as read and parsed.
    struct OtherCopy
    {
        FileStamp stamp;
        notes::NoteTable notes;
        QString toDo;
        CopyFault fault = CopyFault::None;
    };
    void watch();
    void readInBackground(QByteArray bytes, const FileStamp &stamp);
    // The copy on disk when it is not the one remembered: read in the background when the
    // change was seen, if the file is still as it was then, else read now.
    // `now` is the stamp of the file on disk at that moment.
    DiskChange otherCopy(OtherCopy &other, FileStamp &now, QString &error);
    // The day's backup before the first Save of the day, of the file on disk or, when that is
    // not the one last read or written, of that one as the program knows it.
    void backUp(GuardedSave &outcome, bool diskIsLastKnown, const QDate &today);

    QString m_dataFile;
    GuardFolders m_folders;
    DataFileLock m_lock;
    RecoveryWriter m_writer;
    QFileSystemWatcher m_watcher;
    notes::NoteTable m_base;
    QString m_baseToDo;
    FileStamp m_stamp;
    // The geometry that goes with m_base, for a backup made from it.
    std::optional<notes::WindowGeometry> m_baseGeometry;
    bool m_baseIsFile = false; // m_base came from a file, read or written
    std::optional<FileStamp> m_replaceRefused;
    bool m_remembered = false;
    bool m_unsaved = false;
    bool m_changedElsewhere = false;
    bool m_backupFailureTold = false;
    // The other copy, read in the background while changes wait for the next Save.
    std::shared_ptr<OtherCopy> m_readEarly;
    std::mutex m_readEarlyMutex;
    // Last, so that it is gone, its work done, before anything that work touches.
    QThreadPool m_background;
};

} // namespace recovery
