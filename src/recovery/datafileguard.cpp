// The data file's guard.
#include "datafileguard.h"

#include "backups.h"
#include "calendar/datafilesave.h"
#include "folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <tuple>
#include <utility>

namespace recovery {

GuardFolders GuardFolders::standard()
{
    return {stateFolder(), backupFolder(), notes::defaultDataFilePath()};
}

DataFileGuard::DataFileGuard(const QString &dataFile, RecoveryWriter::Snapshot snapshot,
    const GuardFolders &folders, std::chrono::milliseconds recoveryDelay, QObject *parent)
    : QObject(parent)
    , m_dataFile(dataFile)
    , m_folders(folders)
    , m_lock(dataFile)
    , m_writer(
          recoveryFilePath(dataFile, folders.state), dataFile, std::move(snapshot), recoveryDelay)
{
    connect(&m_writer, &RecoveryWriter::written, this, [this](bool ok, const QString &error) {
        if (!ok)
            emit recoveryWriteFailed(error);
    });
    connect(&m_writer, &RecoveryWriter::moved, this, &DataFileGuard::recoveryMoved);
    m_writer.setAlternatives(
        {recoveryFilePathOfThisProcess(dataFile, folders.state), recoveryFileBeside(dataFile)});
    // A save elsewhere usually renames a new file over the old one, which ends the watch of
    // the file itself; the folder's watch sees the new one arrive.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DataFileGuard::checkNow);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DataFileGuard::checkNow);
    watch();
}

void DataFileGuard::watch()
{
    const QFileInfo info(m_dataFile);
    if (info.exists() && !m_watcher.files().contains(m_dataFile))
        m_watcher.addPath(m_dataFile);
    if (m_watcher.directories().isEmpty() && QFileInfo(info.absolutePath()).isDir())
        m_watcher.addPath(info.absolutePath());
}

void DataFileGuard::useRecoveryFileOfThisProcess()
{
    m_writer.setRecoveryPath(recoveryFilePathOfThisProcess(m_dataFile, m_folders.state));
    m_writer.setAlternatives({recoveryFileBeside(m_dataFile)});
}

QList<RecoveredFile> DataFileGuard::readRecovery(const QDateTime &now) const
{
    expireSetAside(m_folders.state, now);
    // After "open anyway", the file at the own name is that of the copy holding the lock.
    const QString own = recoveryFilePath(m_dataFile, m_folders.state);
    return recoveryFilesOf(m_dataFile, m_folders.state, recoveryPath() != own ? own : QString());
}

bool DataFileGuard::declineRecovery(const RecoveredFile &file, const QDateTime &now)
{
    return setAside(file.path, now);
}

void DataFileGuard::tookInRecovery(const QStringList &paths, const QDateTime &now)
{
    m_unsaved = true;
    if (!m_writer.writeNow().ok)
        return; // kept where they are, to be offered again
    for (const QString &path : paths)
        if (path != recoveryPath())
            setAside(path, now);
}

void DataFileGuard::remember(const notes::NoteTable &notes, const QString &toDo,
    const FileStamp &stamp, const std::optional<notes::WindowGeometry> &geometry)
{
    m_base = notes;
    m_baseToDo = toDo;
    m_baseGeometry = geometry;
    m_baseIsFile = stamp.exists;
    m_stamp = stamp;
    m_remembered = true;
    m_changedElsewhere = false;
    watch();
}

void DataFileGuard::hashInBackground(QByteArray bytes)
{
    const FileStamp stamp = m_stamp;
    if (!stamp.exists || stamp.hash || bytes.size() != stamp.size)
        return;
    m_background.start([this, bytes = std::move(bytes), stamp] {
        const size_t hash = contentHash(bytes);
        QMetaObject::invokeMethod(
            this,
            [this, stamp, hash] {
                // Only for the file as it was read: a Save or a read since has its own stamp.
                if (!m_stamp.hash && m_stamp.sameAs(stamp))
                    m_stamp.hash = hash;
            },
            Qt::QueuedConnection);
    });
}

void DataFileGuard::changed()
{
    m_unsaved = true;
    m_writer.changed();
}

void DataFileGuard::discardChanges()
{
    m_unsaved = false;
    m_writer.discard();
}

notes::SaveResult DataFileGuard::writeRecoveryNow()
{
    if (!m_unsaved)
        return {true, {}, {}};
    return m_writer.writeNow();
}

GuardedSave DataFileGuard::save(notes::NoteTable &notes, QString &toDo,
    const std::optional<notes::WindowGeometry> &geometry, const QDate &today)
{
    GuardedSave outcome;
    for (int attempt = 1;; ++attempt) {
        OtherCopy theirs;
        FileStamp onDisk;
        const DiskChange disk = otherCopy(theirs, onDisk, outcome.result.error);
        if (disk == DiskChange::Unreadable)
            return outcome;
        bool diskIsLastKnown = disk != DiskChange::Missing;
        if (disk == DiskChange::Changed && theirs.fault != CopyFault::None) {
            if (!m_replaceRefused || !m_replaceRefused->sameAs(theirs.stamp)) {
                outcome.refused = theirs.fault;
                outcome.refusedStamp = theirs.stamp;
                return outcome;
            }
            diskIsLastKnown = false; // replaced as the user said; the backup is of m_base
        } else if (disk == DiskChange::Changed) {
            MergeResult merged
                = mergeNotes({m_base, m_baseToDo}, {notes, toDo}, {theirs.notes, theirs.toDo});
            notes = std::move(merged.notes);
            toDo = std::move(merged.toDo);
            outcome.merged = true;
            outcome.keptBoth.append(merged.keptBoth);
            outcome.toDoKeptBoth = outcome.toDoKeptBoth || merged.toDoKeptBoth;
            // What is shown now holds the other copy: should this Save fail, the next one
            // merges against that copy, not again against the old base.
            m_base = std::move(theirs.notes);
            m_baseToDo = theirs.toDo;
            m_baseGeometry.reset();
            m_baseIsFile = true;
            m_stamp = theirs.stamp;
        }
        if (attempt == 1)
            backUp(outcome, diskIsLastKnown, today);
        outcome.result = calendar::saveDataFile(m_dataFile, notes, toDo, geometry,
            [this, &onDisk] { return stampOf(m_dataFile).sameAs(onDisk); });
        if (!outcome.result.replacedMeanwhile || attempt == kSaveAttempts)
            break;
    }
    if (!outcome.result.ok)
        return outcome;
    std::sort(outcome.keptBoth.begin(), outcome.keptBoth.end(), [](const auto &a, const auto &b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    });
    outcome.keptBoth.erase(
        std::unique(outcome.keptBoth.begin(), outcome.keptBoth.end()), outcome.keptBoth.end());
    m_base = notes;
    m_baseToDo = toDo;
    m_baseGeometry = geometry;
    m_baseIsFile = true;
    m_replaceRefused.reset();
    m_stamp = stampOf(m_dataFile);
    m_changedElsewhere = false;
    m_unsaved = false;
    m_writer.discard();
    watch();
    return outcome;
}

void DataFileGuard::backUp(GuardedSave &outcome, bool diskIsLastKnown, const QDate &today)
{
    const platform::Outcome backup = diskIsLastKnown
        ? backUpBeforeSave(m_dataFile, m_folders.backups, today, m_folders.defaultDataFile)
        : m_baseIsFile ? backUpBeforeSave(m_dataFile, m_folders.backups, today,
              m_folders.defaultDataFile, notes::writeDataFile(m_base, m_baseToDo, m_baseGeometry))
                       : platform::Outcome::done();
    if (!backup && !m_backupFailureTold) {
        outcome.backupError = backup.reason();
        m_backupFailureTold = true;
    }
}

void DataFileGuard::readInBackground(QByteArray bytes, const FileStamp &stamp)
{
    m_background.start([this, bytes = std::move(bytes), stamp] {
        auto copy = std::make_shared<OtherCopy>();
        copy->stamp = stamp;
        const notes::DataFileHeader header = notes::readDataFile(bytes, copy->notes);
        copy->toDo = header.toDo.value_or(QString());
        copy->fault = copyFault(header);
        const bool refused = copy->fault != CopyFault::None;
        {
            const std::lock_guard lock(m_readEarlyMutex);
            m_readEarly = std::move(copy);
        }
        // Told on the guard's thread; dropped if the guard is gone by then.
        if (refused)
            QMetaObject::invokeMethod(
                this, &DataFileGuard::refusedCopyOnDisk, Qt::QueuedConnection);
    });
}

DiskChange DataFileGuard::otherCopy(OtherCopy &other, FileStamp &now, QString &error)
{
    m_background.waitForDone(); // a read begun is sooner done than one begun now
    std::shared_ptr<OtherCopy> early;
    {
        const std::lock_guard lock(m_readEarlyMutex);
        early = std::exchange(m_readEarly, nullptr);
    }
    if (early) {
        now = stampOf(m_dataFile);
        if (now.exists && now.sameAs(early->stamp)) {
            other = std::move(*early);
            return DiskChange::Changed;
        }
    }
    const ChangeCheck disk = checkDisk();
    now = disk.stamp;
    if (disk.change == DiskChange::Unreadable)
        error = disk.error;
    if (disk.change != DiskChange::Changed)
        return disk.change;
    const notes::DataFileHeader header = notes::readDataFile(disk.bytes, other.notes);
    other.toDo = header.toDo.value_or(QString());
    other.fault = copyFault(header);
    other.stamp = disk.stamp;
    return DiskChange::Changed;
}

void DataFileGuard::checkNow()
{
    watch();
    // Before the file is taken in, and once a change waits for the next Save's merge (which
    // looks at the file again), there is nothing to tell: no need to read it.
    if (!m_remembered || m_changedElsewhere)
        return;
    ChangeCheck check = checkDisk();
    if (check.change != DiskChange::Changed)
        return; // a file gone is written again at the next Save
    if (m_unsaved) {
        m_changedElsewhere = true;
        // Read now, off this thread, the next Save needs only to merge.
        readInBackground(check.bytes, check.stamp);
    } else if (!check.stamp.hash) {
        check.stamp.hash = contentHash(check.bytes); // for the file read again
    }
    emit changedOnDisk(check);
}

} // namespace recovery
