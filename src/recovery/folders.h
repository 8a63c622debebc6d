// Where recovery files and backups live, and the full path that names a data file in them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace recovery {

// The data file's full path with its folder's links resolved, so that two spellings of one
// file give one name; the file itself need not exist yet. A name that is not UTF-8 keeps its
// bytes, as the data file's path does (notes::decodeFileName).
QString fullPath(const QString &dataFile);

// A short hexadecimal hash of the full path: `digits` characters (at most 16).
QString pathHash(const QString &dataFile, int digits);

// The user's state folder of the program (~/.local/state/dendra-calendar on Linux, after
// XDG_STATE_HOME), which holds the recovery files. The folder may not exist yet.
QString stateFolder();

// The folder of the daily backups: "backups" in the program's data folder.
QString backupFolder();

// The names in folder, as the system has them (decoded as a data file's path is, so that a
// name that is not UTF-8 names its file again); empty when the folder cannot be read.
QStringList entryNames(const QString &folder);

// The bytes of the file at path as they are, whatever they hold; the reason when it cannot be
// read.
QString readFileBytes(const QString &path, QByteArray &bytes);

// Whether path names a regular file, through symbolic links.
bool isRegularFile(const QString &path);

// Removes the file or link at path (never what a link points to); renames a file.
bool removeFile(const QString &path);
bool renameFile(const QString &from, const QString &to);

} // namespace recovery
