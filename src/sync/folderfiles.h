// The files of a sync folder as the passes see them: their size, time and inode, listed or
// one at a time, and the To Do items of their records.
#pragma once

#include "sync/syncstate.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct stat;

namespace syncfolder {

FileRecord recordOf(const struct stat &st);

// The regular .ics files of the folder with their size, time and inode; none when the folder
// cannot be read.
std::optional<QHash<QString, FileRecord>> listFolder(const QString &folder);

// The size -1 when there is no file.
FileRecord statOf(const QString &path);

// The files of the folder written without their own flush put on the disk, with the folder's
// entries: each of them when they are few, else the whole file system at once (syncfs), which
// other programs' writes may make slower. A reason when that failed.
QString flushWritten(const QString &folder, const QStringList &names);

QList<ToDoItem> itemsOf(const QList<SyncedToDo> &files);

} // namespace syncfolder
