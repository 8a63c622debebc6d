// CalendarFile: the diary's files behind one door.
#include "calendarfile.h"

#include "calendar/datafilesave.h"
#include "platform/clock.h"
#include "recovery/backups.h"
#include "recovery/folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <tuple>
#include <utility>

namespace calendar {

using namespace recovery;

FileFolders FileFolders::standard()
{
    return {stateFolder(), backupFolder(), notes::defaultDataFilePath()};
}

CalendarFile::CalendarFile(const QString &dataFile, Calendar &calendar, const FileFolders &folders,
    std::chrono::milliseconds recoveryDelay, QObject *parent)
    : QObject(parent)
    , m_dataFile(dataFile)
    , m_calendar(calendar)
    , m_folders(folders)
    , m_lock(dataFile)
    , m_writer(
          recoveryFilePath(dataFile, folders.state), dataFile,
          // Taken on the writer's thread (this one); cheap, as the note table's texts are
          // shared, not copied.
          [&calendar] {
              return CalendarState{calendar.notes(), calendar.toDo(), calendar.geometry()};
          },
          recoveryDelay)
{
    connect(&m_writer, &RecoveryWriter::written, this, [this](bool ok, const QString &error) {
        if (!ok)
            emit recoveryWriteFailed(error);
    });
    connect(&m_writer, &RecoveryWriter::moved, this, &CalendarFile::recoveryMoved);
    m_writer.setAlternatives(
        {recoveryFilePathOfThisProcess(dataFile, folders.state), recoveryFileBeside(dataFile)});
    // A save elsewhere usually renames a new file over the old one, which ends the watch of
    // the file itself; the folder's watch sees the new one arrive.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CalendarFile::checkNow);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CalendarFile::checkNow);
    // A reload is no change: it emits none of these.
    connect(&m_calendar, &Calendar::noteChanged, this, &CalendarFile::changed);
    connect(&m_calendar, &Calendar::notesChanged, this, &CalendarFile::changed);
    connect(&m_calendar, &Calendar::toDoChanged, this, &CalendarFile::changed);
    watch();
}

platform::Outcome CalendarFile::load()
{
    if (std::optional<platform::Outcome> sealed = loadIfEncrypted())
        return *sealed;
    // Read and hashed piece by piece: the file's bytes are never whole in memory beside the
    // notes made from them.
    notes::NoteTable read;
    recovery::ContentHash hash;
    const notes::StreamedLoad file = notes::readDataFileAt(
        m_dataFile, read, [&hash](QByteArrayView piece) { hash.add(piece); });
    m_loadedStamp = stampOf(m_dataFile);
    if (file.result.status == notes::LoadStatus::Unreadable) {
        // The notes in it must not be replaced by an empty calendar without the user knowing.
        m_askBeforeReplacing = true;
        m_unreadableReason = file.result.error;
        return platform::Outcome::failed(file.result.error);
    }
    if (file.result.status != notes::LoadStatus::Loaded)
        return platform::Outcome::done();
    m_loadedHash = LoadedHash{file.size, hash.value()};
    m_calendar.reload(std::move(read), file.header.toDo.value_or(QString()), false);
    m_calendar.restoreGeometry(file.header.geometry);
    return platform::Outcome::done();
}

void CalendarFile::takeIn(const QByteArray &plain)
{
    notes::NoteTable read;
    const notes::DataFileHeader header = notes::readDataFile(plain, read);
    m_calendar.reload(std::move(read), header.toDo.value_or(QString()), false);
    m_calendar.restoreGeometry(header.geometry);
}

void CalendarFile::rememberAsRead()
{
    remember(m_calendar.notes(), m_calendar.toDo(), m_loadedStamp, m_calendar.geometry());
    // The hash is of the file as it was read, which its stamp, taken after the read, may not
    // show when the file changed between them: then its size differs or the next check reads it.
    if (m_loadedHash && m_stamp.exists && !m_stamp.hash && m_loadedHash->size == m_stamp.size)
        m_stamp.hash = m_loadedHash->hash;
    m_loadedHash.reset();
}

void CalendarFile::watch()
{
    const QFileInfo info(m_dataFile);
    if (info.exists() && !m_watcher.files().contains(m_dataFile))
        m_watcher.addPath(m_dataFile);
    if (m_watcher.directories().isEmpty() && QFileInfo(info.absolutePath()).isDir())
        m_watcher.addPath(info.absolutePath());
}

void CalendarFile::useRecoveryFileOfThisProcess()
{
    m_writer.setRecoveryPath(recoveryFilePathOfThisProcess(m_dataFile, m_folders.state));
    m_writer.setAlternatives({recoveryFileBeside(m_dataFile)});
}

QList<RecoveredFile> CalendarFile::readRecovery(const QDateTime &now) const
{
    expireSetAside(m_folders.state, now);
    // After "open anyway", the file at the own name is that of the copy holding the lock.
    const QString own = recoveryFilePath(m_dataFile, m_folders.state);
    return recoveryFilesOf(
        m_dataFile, m_folders.state, recoveryPath() != own ? own : QString(), m_key.get());
}

bool CalendarFile::declineRecovery(const RecoveredFile &file, const QDateTime &now)
{
    return setAside(file.path, now);
}

void CalendarFile::tookInRecovery(const QStringList &paths, const QDateTime &now)
{
    m_unsaved = true;
    if (!m_writer.writeNow().ok())
        return; // kept where they are, to be offered again
    for (const QString &path : paths)
        if (path != recoveryPath())
            setAside(path, now);
}

void CalendarFile::remember(const notes::NoteTable &notes, const QString &toDo,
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

void CalendarFile::changed()
{
    // Before the file is taken in, a change counts as none.
    if (!m_remembered)
        return;
    m_unsaved = true;
    m_writer.changed();
}

void CalendarFile::discardChanges()
{
    m_unsaved = false;
    m_writer.discard();
}

platform::Outcome CalendarFile::writeRecoveryNow()
{
    if (!m_unsaved)
        return platform::Outcome::done();
    return m_writer.writeNow();
}

platform::Outcome CalendarFile::saveCopyTo(const QString &path) const
{
    return saveDataFile(path, m_calendar.notes(), m_calendar.toDo(), m_calendar.geometry(), {},
        nullptr, nullptr, m_key.get());
}

SaveOutcome CalendarFile::save()
{
    SaveOutcome outcome;
    if (m_askBeforeReplacing) {
        outcome.outcome = platform::Outcome::failed(QCoreApplication::translate("calendar",
            "the file could not be read at start-up and is not replaced without asking"));
        return outcome;
    }
    const QDate today = platform::today();
    // The merge goes into copies; the calendar takes it at the end.
    notes::NoteTable notes = m_calendar.notes();
    QString toDo = m_calendar.toDo();
    const std::optional<notes::WindowGeometry> geometry = m_calendar.geometry();
    bool replacedMeanwhile = false;
    for (int attempt = 1;; ++attempt) {
        OtherCopy theirs;
        FileStamp onDisk;
        QString unreadable;
        const DiskChange disk = otherCopy(theirs, onDisk, unreadable);
        if (disk == DiskChange::Unreadable) {
            outcome.outcome = platform::Outcome::failed(unreadable);
            outcome.otherCopyNeedsPassphrase = theirs.lockedOut;
            break;
        }
        bool diskIsLastKnown = disk != DiskChange::Missing;
        if (disk == DiskChange::Changed && theirs.fault != CopyFault::None) {
            if (!m_replaceRefused || !m_replaceRefused->sameAs(theirs.stamp)) {
                outcome.refused = theirs.fault;
                outcome.refusedStamp = theirs.stamp;
                outcome.outcome = platform::Outcome::failed(QCoreApplication::translate(
                    "calendar", "the file in its place is no copy of the calendar"));
                break;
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
        outcome.outcome = saveDataFile(
            m_dataFile, notes, toDo, geometry,
            [this, &onDisk] { return stampOf(m_dataFile).sameAs(onDisk); }, &outcome.notice,
            &replacedMeanwhile, m_key.get());
        if (!replacedMeanwhile || attempt == kSaveAttempts)
            break;
    }
    if (outcome.merged)
        m_calendar.reload(notes, toDo, !outcome.outcome.ok());
    if (!outcome.outcome)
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
    m_calendar.markSaved();
    watch();
    return outcome;
}

void CalendarFile::backUp(SaveOutcome &outcome, bool diskIsLastKnown, const QDate &today)
{
    const platform::Outcome backup = diskIsLastKnown
        ? backUpBeforeSave(
            m_dataFile, m_folders.backups, today, m_folders.defaultDataFile, nullptr, m_key.get())
        : m_baseIsFile
        ? backUpBeforeSave(m_dataFile, m_folders.backups, today, m_folders.defaultDataFile,
            notes::writeDataFile(m_base, m_baseToDo, m_baseGeometry), nullptr, m_key.get())
        : platform::Outcome::done();
    if (!backup && !m_backupFailureTold) {
        outcome.backupError = backup.reason();
        m_backupFailureTold = true;
    }
}

void CalendarFile::readInBackground(QByteArray bytes, const FileStamp &stamp)
{
    m_background.start([this, bytes = std::move(bytes), stamp, key = m_key,
                           otherKey = m_otherCopyKey]() mutable {
        // One that does not open is read again at the Save, which tells why.
        if (!openCopy(key, otherKey, bytes))
            return;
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
            QMetaObject::invokeMethod(this, &CalendarFile::refusedCopyOnDisk, Qt::QueuedConnection);
    });
}

DiskChange CalendarFile::otherCopy(OtherCopy &other, FileStamp &now, QString &error)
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
    ChangeCheck disk = checkDisk();
    now = disk.stamp;
    if (disk.change == DiskChange::Unreadable)
        error = disk.error;
    if (disk.change != DiskChange::Changed)
        return disk.change;
    if (const platform::Outcome open
        = openCopy(m_key, m_otherCopyKey, disk.bytes, &other.lockedOut);
        !open) {
        error = open.reason();
        return DiskChange::Unreadable; // nothing is saved over a copy that could not be opened
    }
    const notes::DataFileHeader header = notes::readDataFile(disk.bytes, other.notes);
    other.toDo = header.toDo.value_or(QString());
    other.fault = copyFault(header);
    other.stamp = disk.stamp;
    return DiskChange::Changed;
}

void CalendarFile::checkNow()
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
    } else {
        readAgain(check);
    }
    emit changedOnDisk(check);
}

void CalendarFile::readAgain(ChangeCheck &check)
{
    if (!check.stamp.hash)
        check.stamp.hash = contentHash(check.bytes);
    if (!openCopy(m_key, m_otherCopyKey, check.bytes)) {
        // Not shown, not replaced: the next Save looks at it again and says why.
        keepShownOverDisk();
        return;
    }
    notes::NoteTable reread;
    const notes::DataFileHeader header = notes::readDataFile(check.bytes, reread);
    if (copyFault(header) != CopyFault::None) {
        // An emptied file or a stub is no calendar to show: the notes shown may be the only
        // copy left. The next Save asks about it.
        keepShownOverDisk();
        emit refusedCopyOnDisk();
        return;
    }
    m_calendar.reload(std::move(reread), header.toDo.value_or(QString()), false);
    remember(m_calendar.notes(), m_calendar.toDo(), check.stamp, m_calendar.geometry());
}

} // namespace calendar
