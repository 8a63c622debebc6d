// The data file read for some years only: its head (geometry and To Do lines) and the records
// of those years, found without decoding the others, for a look at a day or a week in a file
// of decades.
#pragma once

#include "notes/datafile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace notes {

// The file cut down to its head and the records whose date line holds one of the years' four
// digits. readDataFile() of the cut gives the notes of those years' days and the To Do list
// exactly as readDataFile() of the whole file does (a record's date line always names its
// year in four digits), and the notes of no other day.
QByteArray recordsOfYears(QByteArrayView file, const QList<int> &years);

// loadDataFile() of the file at path, cut by recordsOfYears(): the file is mapped, not read
// into memory. Missing and unreadable files give what loadDataFile() gives.
LoadResult loadDataFileForYears(const QString &path, const QList<int> &years);

} // namespace notes
