// The Save's work off the window's thread: the merge, the backup and the atomic replace.
#include "savejob.h"

#include "calendar/datafilesave.h"
#include "recovery/backups.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>
#include <utility>

namespace calendar {

using namespace recovery;

namespace {

// The copy on disk when it is not the one remembered: as read in the background when its
// change was seen, if the file is still as it was then, else read now. `now` is the stamp of the
// file on disk at that moment.
DiskChange otherCopy(const SaveInput &input, const FileStamp &remembered, EarlyRead &early,
    OtherCopy &other, FileStamp &now, QString &error)
{
    const QString &dataFile = input.dataFile;
    if (early.valid()) {
        const std::shared_ptr<OtherCopy> copy = std::exchange(early, {}).get();
        now = stampOf(dataFile);
        if (copy && now.exists && now.sameAs(copy->stamp)) {
            other = *copy;
            return DiskChange::Changed;
        }
    }
    ChangeCheck disk = checkForChange(dataFile, remembered);
    now = disk.stamp;
    if (disk.change == DiskChange::Unreadable)
        error = disk.error;
    if (disk.change != DiskChange::Changed)
        return disk.change;
    if (const platform::Outcome opened
        = unsealCopy(input.key, input.otherCopyKey, disk.bytes, &other.lockedOut);
        !opened) {
        error = opened.reason();
        return DiskChange::Unreadable; // nothing is saved over a copy that could not be opened
    }
    const notes::DataFileHeader header = notes::readDataFile(disk.bytes, other.notes);
    other.toDo = header.toDo.value_or(QString());
    other.fault = copyFault(header);
    other.stamp = disk.stamp;
    return DiskChange::Changed;
}

} // namespace

SaveResult runSave(const SaveInput &input, SaveBackup &backup)
{
    SaveResult result;
    SaveOutcome &outcome = result.outcome;
    FileBase &base = result.base;
    base = input.base;
    // The merge goes into copies; the calendar takes it when the result is back.
    notes::NoteTable &notes = result.notes;
    QString &toDo = result.toDo;
    notes = input.notes;
    toDo = input.toDo;
    EarlyRead early = input.readEarly;
    bool backupFailureTold = input.backupFailureTold;
    const auto backupDone = [&](const platform::Outcome &backedUp) {
        if (!backedUp && !backupFailureTold) {
            outcome.backupError = backedUp.reason();
            backupFailureTold = true;
        }
    };
    bool replacedMeanwhile = false;
    for (int attempt = 1;; ++attempt) {
        OtherCopy theirs;
        FileStamp onDisk;
        QString unreadable;
        const DiskChange disk = otherCopy(input, base.stamp, early, theirs, onDisk, unreadable);
        if (disk == DiskChange::Unreadable) {
            outcome.outcome = platform::Outcome::failed(unreadable);
            outcome.otherCopyNeedsPassphrase = theirs.lockedOut;
            break;
        }
        bool diskIsLastKnown = disk != DiskChange::Missing;
        if (disk == DiskChange::Changed && theirs.fault != CopyFault::None) {
            if (!input.replaceRefused || !input.replaceRefused->sameAs(theirs.stamp)) {
                outcome.refused = theirs.fault;
                outcome.refusedStamp = theirs.stamp;
                outcome.outcome = platform::Outcome::failed(QCoreApplication::translate(
                    "calendar", "the file in its place is no copy of the calendar"));
                break;
            }
            diskIsLastKnown = false; // replaced as the user said; the backup is of the base
        } else if (disk == DiskChange::Changed) {
            MergeResult merged
                = mergeNotes({base.notes, base.toDo}, {notes, toDo}, {theirs.notes, theirs.toDo});
            notes = std::move(merged.notes);
            toDo = std::move(merged.toDo);
            outcome.merged = true;
            outcome.keptBoth.append(merged.keptBoth);
            outcome.toDoKeptBoth = outcome.toDoKeptBoth || merged.toDoKeptBoth;
            // What is shown now holds the other copy: should this Save fail, the next one
            // merges against that copy, not again against the old base.
            base = {std::move(theirs.notes), theirs.toDo, std::nullopt, true, theirs.stamp};
        }
        // The day's backup is of the file on disk or, when that is not the one last read or
        // written, of that one as the program knows it.
        if (attempt == 1 && diskIsLastKnown) {
            backupDone(backup.beforeWriting());
        } else if (attempt == 1 && base.isFile) {
            const QByteArray lastKnown = notes::writeDataFile(base.notes, base.toDo, base.geometry);
            backupDone(backup.beforeWriting(&lastKnown));
        }
        outcome.outcome = saveDataFile(
            input.dataFile, notes, toDo, input.geometry,
            [&] {
                if (!stampOf(input.dataFile).sameAs(onDisk))
                    return false;
                backupDone(backup.beforeReplace());
                return true;
            },
            &outcome.notice, &replacedMeanwhile, input.key.get());
        backupDone(backup.afterReplace(outcome.outcome.ok()));
        if (!replacedMeanwhile || attempt == kSaveAttempts)
            break;
    }
    if (!outcome.outcome)
        return result;
    std::sort(outcome.keptBoth.begin(), outcome.keptBoth.end(), [](const auto &a, const auto &b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    });
    outcome.keptBoth.erase(
        std::unique(outcome.keptBoth.begin(), outcome.keptBoth.end()), outcome.keptBoth.end());
    base = {notes, toDo, input.geometry, true, stampOf(input.dataFile)};
    return result;
}

} // namespace calendar
