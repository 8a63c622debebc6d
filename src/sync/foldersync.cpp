// The sync passes: the folder's changed files in, the calendar's changed days and items out.
#include "sync/foldersync.h"

#include "calendar/atomicfile.h"
#include "notes/notetable.h"
#include "recovery/folders.h"
#include "recovery/merge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace syncfolder {

namespace {

constexpr std::size_t kStatThreads = 4;

FileRecord recordOf(const struct stat &st)
{
    FileRecord record;
    record.size = st.st_size;
    record.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    record.inode = qint64(st.st_ino);
    return record;
}

// The regular .ics files of the folder with their size and time: one readdir and a stat each,
// the cost of a sync when nothing changed. The stats go on a few threads: each waits on the
// system alone, and a folder of a whole diary holds some 18,000 files.
QHash<QString, FileRecord> listFolder(const QString &folder)
{
    QHash<QString, FileRecord> files;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return files;
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.endsWith(".ics") && !name.startsWith('.'))
            names.emplace_back(name.toByteArray());
    }
    std::vector<FileRecord> records(names.size());
    const int fd = ::dirfd(dir);
    const auto statRange = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            struct stat st = {};
            if (::fstatat(fd, names[i].constData(), &st, 0) == 0 && S_ISREG(st.st_mode))
                records[i] = recordOf(st);
        }
    };
    const std::size_t threads = names.size() < 2000 ? 1 : kStatThreads;
    std::vector<std::thread> workers;
    const std::size_t share = (names.size() + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(
            statRange, std::min(t * share, names.size()), std::min((t + 1) * share, names.size()));
    statRange(0, std::min(share, names.size()));
    for (std::thread &worker : workers)
        worker.join();
    ::closedir(dir);
    files.reserve(qsizetype(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        if (records[i].size >= 0)
            files.insert(QFile::decodeName(names[i]), records[i]);
    return files;
}

// The size -1 when there is no file.
FileRecord statOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        return recordOf(st);
    return {};
}

QString tr(const char *text)
{
    return QCoreApplication::translate("sync", text);
}

} // namespace

FolderSync::FolderSync(const QString &folder, const ItemFormat &format, SyncState state)
    : m_folder(folder)
    , m_format(format)
    , m_state(std::move(state))
{ }

QString FolderSync::ownName(const QString &uid) const
{
    // Named after the uid, as the folder's other programs expect, with what a file name
    // cannot hold replaced.
    QString name = uid;
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() || c == u'@' || c == u'.' || c == u'-' || c == u'_'))
            c = u'_';
    return name + QStringLiteral(".ics");
}

QString FolderSync::nameOf(QDate day, const SyncedDay &synced) const
{
    if (!synced.fileName.isEmpty())
        return synced.fileName;
    auto own = m_ownNames.constFind(day);
    if (own == m_ownNames.cend())
        own = m_ownNames.insert(day, ownName(m_format.dayUid(day)));
    return *own;
}

const QHash<QString, QDate> &FolderSync::dayIndex()
{
    if (m_dayIndexStale) {
        m_dayIndex.clear();
        m_dayIndex.reserve(qsizetype(m_state.days.size()));
        for (const auto &[day, synced] : m_state.days)
            m_dayIndex.insert(nameOf(day, synced), day);
        m_dayIndexStale = false;
    }
    return m_dayIndex;
}

bool FolderSync::readFile(const QString &name, FileRecord &record,
    std::vector<FolderEntry> &entries, SyncReport &report) const
{
    QByteArray bytes;
    const QString error = recovery::readFileBytes(QDir(m_folder).filePath(name), bytes);
    if (!error.isEmpty()) {
        report.errors.append(tr("%1 cannot be read (%2)").arg(name, error));
        return false;
    }
    record.size = bytes.size();
    record.hash = fileHash(bytes);
    entries = m_format.read(bytes);
    return true;
}

void FolderSync::takeDay(
    calendar::Calendar &calendar, QDate day, const std::optional<DayFile> &file, SyncReport &report)
{
    const QString &here = calendar.note(day);
    const auto synced = m_state.days.find(day);
    const auto known = m_known.find(day);
    const std::optional<QString> folder = file ? std::optional<QString>(file->text) : std::nullopt;
    const QString base = synced == m_state.days.end() ? QString()
        : known != m_known.end()                      ? known->second
                                 : syncedText(synced->second.textHash, here, folder);
    const DayDecision decision = decideDay(base, here, folder);
    if (decision.changesHere) {
        calendar.setNote(day, decision.text);
        report.daysIn.append(day);
        report.keptBoth += decision.keptBoth;
    }
    report.stateChanged = true;
    m_dayIndexStale = true;
    if (!file) {
        m_state.days.erase(day);
        m_known.erase(day);
        return;
    }
    const bool own = file->uid == m_format.dayUid(day) && file->name == ownName(file->uid);
    m_state.days[day] = {own ? QString() : file->name, own ? QString() : file->uid, file->record,
        textHash(file->text)};
    m_known[day] = file->text;
}

SyncReport FolderSync::syncIn(calendar::Calendar &calendar)
{
    SyncReport report;
    const QHash<QString, FileRecord> listed = listFolder(m_folder);

    // Where each file of the last sync went.
    const QHash<QString, QDate> dayOf = dayIndex(); // a copy: the passes below change the days
    QHash<QString, QString> toDoOf;
    for (const auto &[uid, synced] : m_state.toDos)
        toDoOf.insert(synced.fileName, uid);
    const auto knownRecord = [&](const QString &name) -> const FileRecord * {
        if (const auto d = dayOf.constFind(name); d != dayOf.cend())
            return &m_state.days[*d].file;
        if (const auto t = toDoOf.constFind(name); t != toDoOf.cend())
            return &m_state.toDos[*t].file;
        for (const auto *files : {&m_state.others, &m_state.mergedAway})
            if (const auto o = files->find(name); o != files->end())
                return &o->second;
        return nullptr;
    };

    std::map<QDate, DayFile> dayFiles; // the changed files of days, and the new ones
    std::vector<DayFile> extras; // of days that have a file already
    QList<SyncedToDo> toDoFiles;
    QSet<QString> changedToDoFiles;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const QString &name = it.key();
        const FileRecord *known = knownRecord(name);
        if (known && known->sameStat(*it))
            continue;
        FileRecord record = *it;
        std::vector<FolderEntry> entries;
        if (!readFile(name, record, entries, report))
            continue;
        if (known && known->hash == record.hash) {
            // Touched, not changed.
            const_cast<FileRecord *>(known)->modifiedNs = record.modifiedNs;
            report.stateChanged = true;
            continue;
        }
        if (entries.empty()) {
            // Holds no note or item: not read again while it stays as it is. A day's file
            // that became unreadable keeps the day as it is.
            if (!dayOf.contains(name) && !toDoOf.contains(name)) {
                m_state.others[name] = record;
                report.stateChanged = true;
            }
            continue;
        }
        m_state.others.erase(name);
        const FolderEntry &entry = entries.front();
        if (entry.kind == FolderEntry::Kind::ToDo) {
            changedToDoFiles.insert(name);
            toDoFiles.append({name, record, {entry.uid, entry.text, entry.done}});
            continue;
        }
        const DayFile file{entry.day, name, entry.uid, record, entry.text};
        const auto synced = m_state.days.find(entry.day);
        const bool hasOtherFile = synced != m_state.days.end()
            && nameOf(entry.day, synced->second) != name
            && listed.contains(nameOf(entry.day, synced->second));
        if (hasOtherFile || dayFiles.count(entry.day))
            extras.push_back(file);
        else
            dayFiles[entry.day] = file;
        // A day's file that now holds another day (moved elsewhere) leaves its old day.
        if (const auto was = dayOf.constFind(name); was != dayOf.cend() && *was != entry.day)
            dayFiles.try_emplace(*was, DayFile{*was, {}, {}, {}, {}});
    }

    for (const auto &[name, day] : dayOf.asKeyValueRange())
        if (!listed.contains(name) && !dayFiles.count(day))
            takeDay(calendar, day, std::nullopt, report); // removed elsewhere
    for (const auto &[day, file] : dayFiles)
        takeDay(calendar, day, file.name.isEmpty() ? std::nullopt : std::optional(file), report);
    for (const DayFile &file : extras) {
        // Another device's entry for a day that has its file: its text joins the day's, and
        // the entry goes at the next writing, the day's own file then holding both.
        bool both = false;
        const QString merged
            = recovery::mergeText(QString(), calendar.note(file.day), file.text, &both);
        if (merged != calendar.note(file.day)) {
            calendar.setNote(file.day, merged);
            report.daysIn.append(file.day);
            report.keptBoth += both;
        }
        report.stateChanged = true;
        m_state.mergedAway[file.name] = file.record;
    }
    for (auto *files : {&m_state.others, &m_state.mergedAway})
        for (auto it = files->begin(); it != files->end();)
            it = listed.contains(it->first) ? std::next(it) : files->erase(it);

    // The To Do list: the items of the files unchanged as the state has them.
    bool toDoChanged = !changedToDoFiles.isEmpty();
    for (const auto &[uid, synced] : m_state.toDos) {
        if (!listed.contains(synced.fileName))
            toDoChanged = true;
        else if (!changedToDoFiles.contains(synced.fileName))
            toDoFiles.append(synced);
    }
    if (toDoChanged)
        takeToDo(calendar, toDoFiles, report);
    std::sort(report.daysIn.begin(), report.daysIn.end());
    report.daysIn.erase(
        std::unique(report.daysIn.begin(), report.daysIn.end()), report.daysIn.end());
    return report;
}

namespace {

QList<ToDoItem> itemsOf(const QList<SyncedToDo> &files)
{
    QList<ToDoItem> items;
    for (const SyncedToDo &file : files)
        items.append(file.item);
    return items;
}

} // namespace

void FolderSync::takeToDo(
    calendar::Calendar &calendar, const QList<SyncedToDo> &folder, SyncReport &report)
{
    QList<SyncedToDo> synced;
    for (const auto &[uid, file] : m_state.toDos)
        synced.append(file);
    const ToDoDecision decision = decideToDo(itemsOf(synced), calendar.toDo(), itemsOf(folder),
        [this](const QString &text, int repeat) { return m_format.toDoUid(text, repeat); });
    if (decision.toDo != calendar.toDo()) {
        calendar.setToDo(decision.toDo);
        report.toDoIn += decision.changedHere;
    }
    // The folder as it is: what changed here goes out at the next writing.
    m_state.toDos.clear();
    for (const SyncedToDo &file : folder)
        m_state.toDos[file.item.uid] = file;
    report.stateChanged = true;
}

bool FolderSync::writeFile(
    const QString &name, const QByteArray &bytes, FileRecord &record, SyncReport &report)
{
    const QString path = QDir(m_folder).filePath(name);
    calendar::WriteOptions options;
    options.flushEach = false; // the folder is flushed once, after the last file
    if (const platform::Outcome written = calendar::writeFileAtomically(path, bytes, options);
        !written) {
        report.errors.append(tr("%1 cannot be written (%2)").arg(name, written.reason()));
        return false;
    }
    record = statOf(path);
    record.hash = fileHash(bytes);
    ++report.written;
    report.stateChanged = true;
    return true;
}

bool FolderSync::removeFile(const QString &name, SyncReport &report)
{
    const QString path = QDir(m_folder).filePath(name);
    if (!QFile::exists(path))
        return true;
    if (!recovery::removeFile(path)) {
        report.errors.append(tr("%1 cannot be removed").arg(name));
        return false;
    }
    ++report.removed;
    report.stateChanged = true;
    return true;
}

void FolderSync::writeDay(calendar::Calendar &calendar, QDate day, SyncReport &report)
{
    const auto synced = m_state.days.find(day);
    const bool wasSynced = synced != m_state.days.end();
    const auto known = m_known.find(day);
    {
        const QString &here = calendar.note(day);
        if (!wasSynced && here.isEmpty())
            return;
        if (known != m_known.end()) {
            if (known->second.constData() == here.constData() || known->second == here)
                return;
        } else if (wasSynced && textHash(here) == synced->second.textHash) {
            m_known[day] = here;
            return;
        }
    }
    // Changed here since the last sync: the file as it is now first.
    const QString here = calendar.note(day);
    const QString name = wasSynced ? nameOf(day, synced->second) : ownName(m_format.dayUid(day));
    const QString uid
        = wasSynced && !synced->second.uid.isEmpty() ? synced->second.uid : m_format.dayUid(day);
    FileRecord now = statOf(QDir(m_folder).filePath(name));
    std::optional<QString> folder;
    const auto base = [&] {
        if (!wasSynced)
            return QString();
        return known != m_known.end() ? known->second
                                      : syncedText(synced->second.textHash, here, folder);
    };
    QString synchronized;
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
        m_dayIndexStale = m_dayIndexStale || !wasSynced;
        m_state.days[day] = {own ? QString() : name, own ? QString() : uid, record, textHash(text)};
        m_known[day] = calendar.note(day);
        report.stateChanged = true;
    };
    if (!decision.writesFolder) {
        if (folder)
            remember(now, *folder);
        return;
    }
    if (decision.text.isEmpty()) {
        if (removeFile(name, report)) {
            m_dayIndexStale = true;
            m_state.days.erase(day);
            m_known.erase(day);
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
    const int total = int(notes::firstDay().daysTo(notes::lastDay())) + 1;
    int done = 0;
    for (QDate day = notes::firstDay(); day <= notes::lastDay(); day = day.addDays(1), ++done) {
        if (progress && done % 64 == 0 && !progress(done, total))
            break;
        writeDay(calendar, day, report);
    }
    // Other devices' entries merged into days with files of their own, unless changed since.
    for (const auto &[name, record] : m_state.mergedAway)
        if (statOf(QDir(m_folder).filePath(name)).sameStat(record))
            removeFile(name, report);
    if (!m_state.mergedAway.empty())
        report.stateChanged = true;
    m_state.mergedAway.clear();
    writeToDo(calendar, report);
    if (report.written > 0 || report.removed > 0)
        if (const platform::Outcome flushed = calendar::flushFileSystem(m_folder); !flushed)
            report.errors.append(
                tr("the folder cannot be written to the disk (%1)").arg(flushed.reason()));
    if (progress)
        progress(total, total);
    return report;
}

} // namespace syncfolder
