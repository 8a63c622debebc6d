// CalendarFile: the diary's files behind one door.
#include "calendarfile.h"

#include "calendar/datafilesave.h"
#include "calendar/savejob.h"
#include "platform/clock.h"
#include "recovery/backups.h"
#include "recovery/folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <future>
#include <utility>

namespace calendar {

using namespace recovery;

// A Save on its way: what it started from and, once the Save's thread is done, what came of it.
struct CalendarFile::SaveJob
{
    SaveInput input;
    SaveResult result;
    // The backup's copy made after the Save, where it failed; set on the Save's thread after
    // the result.
    QString copyError;
    bool finished = false; // the result is taken in
    bool copyErrorTold = false;
    // The calendar changed after the snapshot: those changes are not in this Save.
    bool changedMeanwhile = false;
    // The writers' lock taken before the snapshot (lockWritersUntilSaved()), if it was.
    WriterLock writers;
};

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
    m_saving.setMaxThreadCount(1); // one Save after the other, each after its backup's copy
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
    if (m_saveJob)
        m_saveJob->changedMeanwhile = true;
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

std::shared_ptr<CalendarFile::SaveJob> CalendarFile::launchSave()
{
    auto job = std::make_shared<SaveJob>();
    SaveInput &in = job->input;
    in = {m_dataFile, m_folders.backups, m_folders.defaultDataFile, platform::today(),
        m_calendar.notes(), m_calendar.toDo(), m_calendar.geometry(),
        {m_base, m_baseToDo, m_baseGeometry, m_baseIsFile, m_stamp}, m_replaceRefused,
        m_backupFailureTold, std::exchange(m_readEarly, {}), m_key, m_otherCopyKey};
    m_saveJob = job;
    if (m_askBeforeReplacing) {
        job->result.base = in.base;
        job->result.outcome.outcome
            = platform::Outcome::failed(QCoreApplication::translate("calendar",
                "the file could not be read at start-up and is not replaced without asking"));
        finishLater(job);
        return job;
    }
    job->writers = std::move(m_writerLock);
    m_saving.start([this, job] {
        recovery::SaveBackup backup(job->input.dataFile, job->input.backups, job->input.today,
            job->input.defaultDataFile, job->input.key.get());
        {
            // No other writer between the look at the file and its replacement.
            WriterLock writers
                = job->writers.isHeld() ? std::move(job->writers) : WriterLock(job->input.dataFile);
            if (writers.outcome()) {
                job->result = runSave(job->input, backup);
            } else {
                job->result.base = job->input.base;
                job->result.outcome.outcome = writers.outcome();
            }
        }
        finishLater(job);
        // Another file system: the old file, replaced, is copied while the window goes on.
        if (backup.copyPending()) {
            if (const platform::Outcome copied = backup.copyReplaced(); !copied) {
                job->copyError = copied.reason();
                QMetaObject::invokeMethod(
                    this, [this, job] { tellCopyFailure(*job); }, Qt::QueuedConnection);
            }
        }
    });
    return job;
}

void CalendarFile::finishLater(const std::shared_ptr<SaveJob> &job)
{
    QMetaObject::invokeMethod(
        this,
        [this, job] {
            if (!job->finished)
                emit saveFinished(finishSave(*job));
        },
        Qt::QueuedConnection);
}

bool CalendarFile::startSave()
{
    if (m_saveJob)
        return false;
    launchSave();
    return true;
}

SaveOutcome CalendarFile::save()
{
    // What comes of a Save in progress may begin another (the window's Ctrl+S meanwhile).
    while (m_saveJob)
        waitForSave();
    const std::shared_ptr<SaveJob> job = launchSave();
    m_saving.waitForDone();
    SaveOutcome outcome = finishSave(*job);
    if (!job->copyError.isEmpty() && !m_backupFailureTold) {
        job->copyErrorTold = m_backupFailureTold = true;
        outcome.backupError = job->copyError;
    }
    return outcome;
}

platform::Outcome CalendarFile::lockWritersUntilSaved()
{
    if (!m_writerLock.isHeld())
        m_writerLock = WriterLock(m_dataFile);
    return m_writerLock.outcome();
}

void CalendarFile::waitForSave()
{
    const std::shared_ptr<SaveJob> job = m_saveJob;
    if (!job)
        return;
    m_saving.waitForDone();
    if (!job->finished)
        emit saveFinished(finishSave(*job));
    tellCopyFailure(*job);
}

int CalendarFile::removeUnfinishedSaves()
{
    if (m_saveJob) {
        m_removeUnfinishedAfterSave = true;
        return 0;
    }
    return calendar::removeUnfinishedWrites(m_dataFile);
}

void CalendarFile::tellCopyFailure(SaveJob &job)
{
    if (job.copyError.isEmpty() || std::exchange(job.copyErrorTold, true) || m_backupFailureTold)
        return;
    m_backupFailureTold = true;
    emit backupFailed(job.copyError);
}

SaveOutcome CalendarFile::finishSave(SaveJob &job)
{
    if (job.finished)
        return job.result.outcome;
    job.finished = true;
    if (m_saveJob.get() == &job)
        m_saveJob.reset();
    const SaveInput &in = job.input;
    SaveResult &result = job.result;
    const SaveOutcome &outcome = result.outcome;
    if (!outcome.backupError.isEmpty())
        m_backupFailureTold = true;
    FileBase &base = result.base;
    m_base = std::move(base.notes);
    m_baseToDo = std::move(base.toDo);
    m_baseGeometry = base.geometry;
    m_baseIsFile = base.isFile;
    m_stamp = base.stamp;
    if (outcome.merged && !job.changedMeanwhile) {
        m_calendar.reload(result.notes, result.toDo, !outcome.outcome.ok());
    } else if (outcome.merged) {
        // Typed while the Save merged: the merge taken in, and the typing kept, unsaved.
        MergeResult both = mergeNotes({in.notes, in.toDo}, {m_calendar.notes(), m_calendar.toDo()},
            {result.notes, result.toDo});
        m_calendar.reload(std::move(both.notes), both.toDo, true);
    }
    if (outcome.outcome.ok()) {
        m_replaceRefused.reset();
        m_changedElsewhere = false;
        if (!job.changedMeanwhile) {
            m_unsaved = false;
            m_writer.discard();
            m_calendar.markSaved();
        }
        watch();
    }
    if (std::exchange(m_removeUnfinishedAfterSave, false))
        calendar::removeUnfinishedWrites(m_dataFile);
    // The Save's own rename, or another program's meanwhile, against the file as saved.
    if (std::exchange(m_checkAfterSave, false))
        QMetaObject::invokeMethod(this, &CalendarFile::checkNow, Qt::QueuedConnection);
    return outcome;
}

void CalendarFile::readInBackground(QByteArray bytes, const FileStamp &stamp)
{
    auto read = std::make_shared<std::promise<std::shared_ptr<OtherCopy>>>();
    m_readEarly = read->get_future().share();
    m_background.start([this, read, bytes = std::move(bytes), stamp, key = m_key,
                           otherKey = m_otherCopyKey]() mutable {
        // One that does not open is read again at the Save, which tells why.
        if (!unsealCopy(key, otherKey, bytes)) {
            read->set_value(nullptr);
            return;
        }
        auto copy = std::make_shared<OtherCopy>();
        copy->stamp = stamp;
        const notes::DataFileHeader header = notes::readDataFile(bytes, copy->notes);
        copy->toDo = header.toDo.value_or(QString());
        copy->fault = copyFault(header);
        const bool refused = copy->fault != CopyFault::None;
        read->set_value(std::move(copy));
        // Told on the guard's thread; dropped if the guard is gone by then.
        if (refused)
            QMetaObject::invokeMethod(this, &CalendarFile::refusedCopyOnDisk, Qt::QueuedConnection);
    });
}

void CalendarFile::checkNow()
{
    watch();
    // Before the file is taken in, and once a change waits for the next Save's merge (which
    // looks at the file again), there is nothing to tell: no need to read it.
    if (!m_remembered || m_changedElsewhere)
        return;
    if (m_saveJob) {
        m_checkAfterSave = true;
        return;
    }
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
    if (!unsealCopy(m_key, m_otherCopyKey, check.bytes)) {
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
