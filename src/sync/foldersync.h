// FolderSync: the diary kept in step with a folder of one iCalendar file per day and per To Do
// item: the files changed in the folder since the last sync come in, the days and items
// changed here go out; the state of the last sync is the base of both.
#pragma once

#include "calendar/calendar.h"
#include "sync/itemformat.h"
#include "sync/syncstate.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace syncfolder {

// What a sync did.
struct SyncReport
{
    QList<QDate> daysIn; // days whose note changed here by what came from the folder
    int toDoIn = 0; // To Do items added, changed or removed here
    int keptBoth = 0; // days changed on both sides, which kept both texts
    int written = 0; // files written to the folder
    int removed = 0; // files removed from it
    QStringList errors; // a line for each file that could not be read or written
    bool stateChanged = false;
};

// Told how far a sync is (days gone through of all); false stops it.
using SyncProgress = std::function<bool(int done, int total)>;

class FolderSync
{
public:
    FolderSync(const QString &folder, const ItemFormat &format, SyncState state = {});

    const QString &folder() const { return m_folder; }
    const SyncState &state() const { return m_state; }

    // In: every file of the folder whose size or time changed since the last sync is read, and
    // what changed elsewhere goes into the calendar (unsaved, as typing is). Nothing is written.
    SyncReport syncIn(calendar::Calendar &calendar);
    // Out: every day and To Do item changed here since the last sync is written to the folder,
    // an emptied day's file removed. A file that changed in the folder meanwhile is merged
    // first, the merge going into the calendar too.
    SyncReport syncOut(calendar::Calendar &calendar, const SyncProgress &progress = {});

    // The synced texts known by their hashes only (the state was read from its file) found in
    // the notes, so that the next writing compares pointers instead of hashing every day:
    // syncedTexts() runs on a thread of its own on copies (the notes' texts are shared, not
    // copied), takeSyncedTexts() keeps those of days still synced as they were hashed.
    struct SyncedText
    {
        QString text;
        QByteArray hash;
    };
    using SyncedTexts = std::map<QDate, SyncedText>;
    std::map<QDate, QByteArray> syncedHashes() const;
    static SyncedTexts syncedTexts(
        const notes::NoteTable &notes, const std::map<QDate, QByteArray> &hashes);
    void takeSyncedTexts(const SyncedTexts &texts);

private:
    struct DayFile
    {
        QDate day;
        QString name;
        QString uid;
        FileRecord record;
        QString text;
    };
    QString ownName(const QString &uid) const;
    QString nameOf(QDate day, const SyncedDay &synced) const;
    // The days' files by their names, made again only after a day gained or lost its file.
    const QHash<QString, QDate> &dayIndex();
    // The day against its file as it is now (none: removed), into the calendar; the state takes
    // the file. Nothing is written.
    void takeDay(calendar::Calendar &calendar, QDate day, const std::optional<DayFile> &file,
        SyncReport &report);
    // The To Do list against the items of the folder as it is now; the state takes them.
    void takeToDo(
        calendar::Calendar &calendar, const QList<SyncedToDo> &folder, SyncReport &report);
    bool writeFile(
        const QString &name, const QByteArray &bytes, FileRecord &record, SyncReport &report);
    bool removeFile(const QString &name, SyncReport &report);
    // The folder's file read, hashed into `record` and its entries parsed; false (and the reason
    // in the report) when it cannot be read.
    bool readFile(const QString &name, FileRecord &record, std::vector<FolderEntry> &entries,
        SyncReport &report) const;
    // The day, or the To Do list, out when it changed here since the last sync: its file as it
    // is now read first when it changed too, and merged.
    void writeDay(calendar::Calendar &calendar, QDate day,
        std::map<QDate, SyncedDay>::iterator synced, SyncReport &report);
    // The day's synced text where it is known; null where it is not.
    const QString *knownText(QDate day) const;
    void setKnownText(QDate day, const QString &text);
    void forgetKnownText(QDate day);
    void writeToDo(calendar::Calendar &calendar, SyncReport &report);

    QString m_folder;
    const ItemFormat &m_format;
    SyncState m_state;
    // The days' texts last synced, where known: the text as the calendar holds it, so that an
    // unchanged day costs a pointer comparison.
    // By the day's place in the table's range.
    std::vector<std::optional<QString>> m_known;
    // The files written by the pass out, to put on the disk at its end.
    QStringList m_written;
    // The names of the days' own files, made once: they depend on the day and the diary only.
    mutable QHash<QDate, QString> m_ownNames;
    QHash<QString, QDate> m_dayIndex;
    bool m_dayIndexStale = true;
};

} // namespace syncfolder
