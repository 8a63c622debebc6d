// What a sync decides for one day and for the To Do list, from the text at the last sync, the
// text here and what the folder holds: pure functions, so that every case is tested directly.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace syncfolder {

struct DayDecision
{
    QString text; // the day's note from now on, here and in the folder
    bool changesHere = false; // differs from the note here
    bool writesFolder = false; // differs from the folder's file (an empty text: no file)
    bool keptBoth = false; // changed on both sides: both texts, with the merge's line between
};

// `synced` is the day's text at the last sync, empty when it had none or the state was lost;
// `folder` the text of the day's file, none when there is no file. A file removed elsewhere
// clears the day only when the day is as it was synced; a text changed on one side wins; a
// day changed on both sides keeps both texts. With no synced text nothing is ever removed:
// the texts are compared and merged.
DayDecision decideDay(
    const QString &synced, const QString &here, const std::optional<QString> &folder);

// The synced text that the state knows by its hash only, for decideDay: here's or the folder's
// text when one of them has that hash, else a text that differs from both (all the merge asks
// of it). Empty when there is no hash.
QString syncedText(
    const QByteArray &hash, const QString &here, const std::optional<QString> &folder);

// The hash a synced text is kept by.
QByteArray textHash(const QString &text);

// One To Do item of the folder or of the last sync.
struct ToDoItem
{
    QString uid;
    QString text;
    bool done = false; // completed (or cancelled) where it was last changed
    friend bool operator==(const ToDoItem &, const ToDoItem &) = default;
};

struct ToDoDecision
{
    QString toDo; // the To Do text from now on
    int changedHere = 0; // items added, changed or removed here
    QList<ToDoItem> write; // new files of items added here
    QStringList remove; // the uids of files of items removed here
    QList<ToDoItem> synced; // what the folder holds once `write` and `remove` are done
};

// The uid of an item added here: its text and how many items of the same text come before it.
using ToDoUid = std::function<QString(const QString &text, int repeat)>;

// The To Do list against its items in the folder and at the last sync, item by item (the items
// are its lines that hold something; other lines stay where they are). An item changed
// elsewhere changes its line here, one completed or removed elsewhere leaves the list unless
// it was changed here; one added elsewhere is added at the end. An item removed here has its
// file removed unless it was changed elsewhere, when it comes back; an item added here gets a
// file. Items alike by text here and in the folder with no last sync are one item.
ToDoDecision decideToDo(const QList<ToDoItem> &synced, const QString &here,
    const QList<ToDoItem> &folder, const ToDoUid &uidOf);

} // namespace syncfolder
