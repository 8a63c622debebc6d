// The sync passes: the folder's changed files in; the synced texts found again after a start.
#include "sync/foldersync.h"

#include "notes/notetable.h"
#include "recovery/folders.h"
#include "recovery/merge.h"
#include "sync/folderfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <algorithm>

namespace syncfolder {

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
        report.errors.append(
            QCoreApplication::translate("syncfolder", "%1 cannot be read (%2)").arg(name, error));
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
    const QString *known = knownText(day);
    const std::optional<QString> folder = file ? std::optional<QString>(file->text) : std::nullopt;
    const QString base = synced == m_state.days.end() ? QString()
        : known                                       ? *known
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
        forgetKnownText(day);
        return;
    }
    const bool own = file->uid == m_format.dayUid(day) && file->name == ownName(file->uid);
    m_state.days[day] = {own ? QString() : file->name, own ? QString() : file->uid, file->record,
        textHash(file->text)};
    setKnownText(day, file->text);
}

SyncReport FolderSync::syncIn(calendar::Calendar &calendar)
{
    SyncReport report;
    const std::optional<QHash<QString, FileRecord>> listing = listFolder(m_folder);
    // A folder not there (not mounted, say) or emptied whole is no folder whose files were all
    // removed elsewhere: taken as such, it would empty every day that did not change here.
    const bool hadFiles = !m_state.days.empty() || !m_state.toDos.empty();
    if (!listing || (listing->isEmpty() && hadFiles)) {
        report.errors.append(!listing
                ? QCoreApplication::translate("syncfolder", "the folder cannot be read")
                : QCoreApplication::translate(
                    "syncfolder", "the folder holds none of its files; nothing is removed"));
        return report;
    }
    const QHash<QString, FileRecord> &listed = *listing;

    // Where each file of the last sync went.
    const QHash<QString, QDate> dayOf = dayIndex(); // a copy: the passes below change the days
    QHash<QString, QString> toDoOf;
    for (const auto &[uid, synced] : m_state.toDos)
        toDoOf.insert(synced.fileName, uid);
    const auto knownRecord = [&](const QString &name) -> FileRecord * {
        if (const auto d = dayOf.constFind(name); d != dayOf.cend())
            return &m_state.days[*d].file;
        if (const auto t = toDoOf.constFind(name); t != toDoOf.cend())
            return &m_state.toDos[*t].file;
        for (auto *files : {&m_state.others, &m_state.mergedAway})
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
        FileRecord *known = knownRecord(name);
        if (known && known->sameStat(*it))
            continue;
        FileRecord record = *it;
        std::vector<FolderEntry> entries;
        if (!readFile(name, record, entries, report))
            continue;
        if (known && known->hash == record.hash) {
            // Touched, or replaced by the same bytes: not read again while it stays so.
            *known = record;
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
        m_state.mergedAway[file.name] = file.record;
        report.stateChanged = true;
        if (calendar.note(file.day).contains(file.text))
            continue; // merged before (the writing that removes it did not come)
        bool both = false;
        const QString merged
            = recovery::mergeText(QString(), calendar.note(file.day), file.text, &both);
        if (merged != calendar.note(file.day)) {
            calendar.setNote(file.day, merged);
            report.daysIn.append(file.day);
            report.keptBoth += both;
        }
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

std::map<QDate, QByteArray> FolderSync::syncedHashes() const
{
    std::map<QDate, QByteArray> hashes;
    for (const auto &[day, synced] : m_state.days)
        if (!knownText(day))
            hashes.emplace_hint(hashes.end(), day, synced.textHash);
    return hashes;
}

FolderSync::SyncedTexts FolderSync::syncedTexts(
    const notes::NoteTable &notes, const std::map<QDate, QByteArray> &hashes)
{
    SyncedTexts texts;
    for (const auto &[day, hash] : hashes)
        if (const QString &text = notes.note(day); textHash(text) == hash)
            texts.emplace_hint(texts.end(), day, SyncedText{text, hash});
    return texts;
}

void FolderSync::takeSyncedTexts(const SyncedTexts &texts)
{
    for (const auto &[day, synced] : texts) {
        // Only where the day is still synced as it was hashed: a file that came in meanwhile
        // made another text the synced one.
        const auto now = m_state.days.find(day);
        if (now != m_state.days.end() && now->second.textHash == synced.hash)
            if (!knownText(day))
                setKnownText(day, synced.text);
    }
}

const QString *FolderSync::knownText(QDate day) const
{
    const qint64 at = notes::firstDay().daysTo(day);
    return at >= 0 && at < qint64(m_known.size()) && m_known[at] ? &*m_known[at] : nullptr;
}

void FolderSync::setKnownText(QDate day, const QString &text)
{
    if (!notes::holdsDay(day))
        return;
    if (m_known.empty())
        m_known.resize(notes::firstDay().daysTo(notes::lastDay()) + 1);
    m_known[notes::firstDay().daysTo(day)] = text;
}

void FolderSync::forgetKnownText(QDate day)
{
    const qint64 at = notes::firstDay().daysTo(day);
    if (at >= 0 && at < qint64(m_known.size()))
        m_known[at].reset();
}

} // namespace syncfolder
