// The data file read for some years or days only: its head (geometry and To Do lines) and the
// records of those, found without decoding the others, for a look at a day or a week in a file
// of decades.
#pragma once

#include "notes/datafile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

namespace notes {

// The file cut down to its head and the records whose date line holds one of the years' four
// digits. readDataFile() of the cut gives the notes of those years' days and the To Do list
// exactly as readDataFile() of the whole file does (a record's date line always names its
// year in four digits), and the notes of no other day.
QByteArray recordsOfYears(QByteArrayView file, const QList<int> &years);

// The file cut down to its head and the records whose date line reads as one of the days, as
// the reader reads it: readDataFile() of the cut gives those days' notes and the To Do list
// exactly as readDataFile() of the whole file does.
QByteArray recordsOfDays(QByteArrayView file, const QList<QDate> &days);

// Either cut of a file that comes piece by piece, as it is read: only the record not yet whole
// is kept beside the cut.
class RecordCut
{
public:
    static RecordCut ofYears(const QList<int> &years);
    static RecordCut ofDays(const QList<QDate> &days);
    // The next bytes of the file; pieces may end anywhere.
    void add(QByteArrayView piece);
    // The same without a copy: room for up to `size` bytes, of which the first `filled` are then
    // added by added(filled).
    char *room(qsizetype size);
    void added(qsizetype filled);
    // After the last piece: the cut of the whole file.
    QByteArray finish();

private:
    explicit RecordCut(const QList<int> &years);
    // Cuts what of the pending bytes is decided; with `last`, all of them.
    void cutPending(bool last);
    void take(QByteArrayView unit);

    // A record's date line names one of the years in four digits; of those, the days' are
    // kept, or all when no days are given.
    QList<QByteArray> m_digits;
    QList<qint64> m_days; // Julian days, sorted
    QByteArray m_cut;
    // m_buffer from m_start to m_end: the file from the start of the head or of a record not
    // yet whole; kept in one buffer that grows only for a record longer than the pieces.
    QByteArray m_buffer;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qsizetype m_searched = 0; // from m_start: where no marker line starts before
    bool m_inHead = true;
};

// loadDataFile() of the file at path, cut as `cut` cuts: the file is read piece by piece, never
// whole into memory. Missing and unreadable files give what loadDataFile() gives.
LoadResult loadDataFileCut(const QString &path, RecordCut cut);

} // namespace notes
