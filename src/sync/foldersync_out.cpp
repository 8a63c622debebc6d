// The sync pass out: the days and To Do items changed here written to the folder.
#include "calendar/atomicfile.h"
#include "notes/notetable.h"
#include "recovery/folders.h"
#include "sync/folderfiles.h"
#include "sync/foldersync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace syncfolder {

// Walks the days of the notes' range, then the To Do list, and brings the folder up to what
// changed here since the last sync. syncOut drives the pass: writeDay skips a day that still
// equals its synced text, otherwise looks at the file as it is now, lets decideDay settle the two
// and writes or removes the file; writeToDo does the same by item through decideToDo. The calendar
// takes whatever a merge changes, and m_state takes only what reached the folder, so a failed
// write is tried again by a later pass. Written names gather in m_written until the flush at the
// end.
bool FolderSync::writeFile(
    const QString &name, const QByteArray &bytes, FileRecord &record, SyncReport &report)
{
    const QString path = QDir(m_folder).filePath(name);
    calendar::WriteOptions options;
    options.flushEach = false; // the folder is flushed once, after the last file
    if (const platform::Outcome written = calendar::writeFileAtomically(path, bytes, options);
        !written) {
        report.errors.append(QCoreApplication::translate("syncfolder", "%1 cannot be written (%2)")
                                 .arg(name, written.reason()));
        return false;
    }
    // Taken after the write, so that the next syncIn finds the same stat and does not read our own
    // file back. The stat carries no hash; it comes from the bytes.
    record = statOf(path);
    record.hash = fileHash(bytes);
    ++report.written;
    m_written.append(name);
    report.stateChanged = true;
    return true;
}

bool FolderSync::removeFile(const QString &name, SyncReport &report)
{
    const QString path = QDir(m_folder).filePath(name);
    // A file already gone counts as success but not in `removed`: the caller can then drop its
    // state.
    if (!QFile::exists(path))
        return true;
    if (!recovery::removeFile(path)) {
        report.errors.append(
            QCoreApplication::translate("syncfolder", "%1 cannot be removed").arg(name));
        return false;
    }
    ++report.removed;
    report.stateChanged = true;
    return true;
}

void FolderSync::writeDay(calendar::Calendar &calendar, QDate day,
    std::map<QDate, SyncedDay>::iterator synced, SyncReport &report)
{
    const bool wasSynced = synced != m_state.days.end();
    // Points into m_known, so it is read only before remember() or forgetKnownText() changes that
    // slot.
    const QString *known = knownText(day);
    {
        const QString &here = calendar.note(day);
        if (!wasSynced && here.isEmpty())
            return;
        if (known) {
            // Shared text has the same data pointer, which spares the comparison; equal text in
            // another buffer is caught by the second test.
            if (known->constData() == here.constData() || *known == here)
                return;
        } else if (wasSynced && textHash(here) == synced->second.textHash) {
            // The state had only the hash: with the text known, the next pass need not hash this
            // day.
            setKnownText(day, here);
            return;
        }
    }
    // Changed here since the last sync: the file as it is now first.
    const QString here = calendar.note(day);
    const QString name = wasSynced ? nameOf(day, synced->second) : ownName(m_format.dayUid(day));
    // An empty uid in the state stands for the diary's own; another program's uid is kept when its
    // file is rewritten.
    const QString uid
        = wasSynced && !synced->second.uid.isEmpty() ? synced->second.uid : m_format.dayUid(day);
    FileRecord now = statOf(QDir(m_folder).filePath(name));
    std::optional<QString> folder;
    // Call it only once `folder` is read: syncedText may find the synced text there. With the hash
    // of "a", "b" here and "a" in the folder, it gives "a", so only this side counts as changed.
    const auto base = [&] {
        if (!wasSynced)
            return QString();
        return known ? *known : syncedText(synced->second.textHash, here, folder);
    };
    QString synchronized;
    // Same stat, so the file is not read: the folder still holds the synced text. Where only its
    // hash is known, "b" here makes both `synchronized` and `folder` "b\n"; being equal they show
    // an unchanged folder, and "b" is written.
    if (now.size >= 0 && wasSynced && synced->second.file.sameStat(now)) {
        synchronized = base();
        folder = synchronized;
    } else {
        std::vector<FolderEntry> entries;
        if (now.size >= 0 && readFile(name, now, entries, report))
            for (const FolderEntry &entry : entries)
                if (entry.kind == FolderEntry::Kind::Day && entry.day == day)
                    folder = entry.text;
        synchronized = base();
    }
    const DayDecision decision = decideDay(synchronized, here, folder);
    if (decision.changesHere) {
        calendar.setNote(day, decision.text);
        report.daysIn.append(day);
        report.keptBoth += decision.keptBoth;
    }
    const bool own = uid == m_format.dayUid(day) && name == ownName(uid);
    const auto remember = [&](const FileRecord &record, const QString &text) {
        // A day synced before keeps its file name, so only a day new to the state makes the index
        // stale.
        m_dayIndexStale = m_dayIndexStale || !wasSynced;
        m_state.days[day] = {own ? QString() : name, own ? QString() : uid, record, textHash(text)};
        // The calendar's own string rather than `text`, for the pointer comparison of the next
        // pass.
        setKnownText(day, calendar.note(day));
        report.stateChanged = true;
    };
    // The file already holds the result, as when both sides made the same change: only the state
    // is updated. With no file and no text, the state is left as it was.
    if (!decision.writesFolder) {
        if (folder)
            remember(now, *folder);
        return;
    }
    if (decision.text.isEmpty()) {
        // If the removal fails the day stays in the state, still differing from its synced text,
        // and is tried again.
        if (removeFile(name, report)) {
            m_dayIndexStale = true;
            m_state.days.erase(day);
            forgetKnownText(day);
        }
        return;
    }
    FileRecord record;
    if (writeFile(name, m_format.dayFile(uid, day, decision.text), record, report))
        remember(record, decision.text);
}

void FolderSync::writeToDo(calendar::Calendar &calendar, SyncReport &report)
{
    QList<SyncedToDo> synced;
    QList<SyncedToDo> folder;
    for (const auto &[uid, file] : m_state.toDos) {
        synced.append(file);
        FileRecord now = statOf(QDir(m_folder).filePath(file.fileName));
        // Left out of `folder`, which decideToDo takes as removed elsewhere.
        if (now.size < 0)
            continue;
        if (file.file.sameStat(now)) {
            folder.append(file);
            continue;
        }
        std::vector<FolderEntry> entries;
        if (readFile(file.fileName, now, entries, report))
            for (const FolderEntry &entry : entries)
                if (entry.kind == FolderEntry::Kind::ToDo && entry.uid == uid)
                    folder.append({file.fileName, now, {entry.uid, entry.text, entry.done}});
    }
    const ToDoDecision decision = decideToDo(itemsOf(synced), calendar.toDo(), itemsOf(folder),
        [this](const QString &text, int repeat) { return m_format.toDoUid(text, repeat); });
    if (decision.toDo != calendar.toDo()) {
        calendar.setToDo(decision.toDo);
        report.toDoIn += decision.changedHere;
    }
    QHash<QString, SyncedToDo> files;
    for (const SyncedToDo &file : folder)
        files.insert(file.item.uid, file);
    // decision.synced supposes that every write and removal succeeds; the two loops below correct
    // it for those that fail.
    QList<ToDoItem> kept = decision.synced;
    for (const QString &uid : decision.remove)
        if (!removeFile(files.value(uid).fileName, report))
            kept.append(files.value(uid).item); // to be removed at the next writing
    for (const ToDoItem &item : decision.write) {
        SyncedToDo file{ownName(item.uid), {}, item};
        if (writeFile(file.fileName, m_format.toDoFile(item.uid, item.text), file.file, report))
            files.insert(item.uid, file);
    }
    std::map<QString, SyncedToDo> now;
    // An item whose file could not be written is not in `files` and stays out of the state, so its
    // line counts as added here again next time.
    for (const ToDoItem &item : kept)
        if (files.contains(item.uid))
            now[item.uid] = files.value(item.uid);
    if (now != m_state.toDos) {
        m_state.toDos = std::move(now);
        report.stateChanged = true;
    }
}

SyncReport FolderSync::syncOut(calendar::Calendar &calendar, const SyncProgress &progress)
{
    SyncReport report;
    // A folder not there is not made anew: it may be one not mounted just now.
    if (!QFileInfo(m_folder).isDir()) {
        report.errors.append(QCoreApplication::translate("syncfolder", "the folder is not there"));
        return report;
    }
    const int total = int(notes::firstDay().daysTo(notes::lastDay())) + 1;
    int done = 0;
    // The days and the state's days side by side, both in date order: no lookup per day.
    auto next = m_state.days.begin();
    for (QDate day = notes::firstDay(); day <= notes::lastDay(); day = day.addDays(1), ++done) {
        // Asked every 64 days, the first time before any work; false ends only this loop, and the
        // steps after it still run.
        if (progress && done % 64 == 0 && !progress(done, total))
            break;
        const bool synced = next != m_state.days.end() && next->first == day;
        const auto at = synced ? next : m_state.days.end();
        if (synced)
            ++next; // still valid when writeDay removes this day, or adds one before it
        writeDay(calendar, day, at, report);
    }
    // Other devices' entries merged into days with files of their own, unless changed since.
    for (const auto &[name, record] : m_state.mergedAway)
        if (statOf(QDir(m_folder).filePath(name)).sameStat(record))
            removeFile(name, report);
    if (!m_state.mergedAway.empty())
        report.stateChanged = true;
    // A file left in place, changed or not removable, is now unknown to the state, so the next
    // syncIn reads it as new.
    m_state.mergedAway.clear();
    writeToDo(calendar, report);
    // After removals alone the list is empty, but flushWritten still flushes the folder's own
    // entries.
    if (report.written > 0 || report.removed > 0)
        if (const QString failed = flushWritten(m_folder, std::exchange(m_written, {}));
            !failed.isEmpty())
            report.errors.append(QCoreApplication::translate(
                "syncfolder", "the folder cannot be written to the disk (%1)")
                                     .arg(failed));
    if (progress)
        progress(total, total);
    return report;
}

} // namespace syncfolder
