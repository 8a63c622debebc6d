// The data file read for some years or days only: its head (geometry and To Do lines) and the
// records of those, found without decoding the others, for a look at a day or a week in a file
// of decades.
#pragma once

#include "notes/datafile.h"
#include "platform/dates.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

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

// A record that a cut kept.
struct CutUnit
{
    qint64 at = 0; // where in the file it starts
    qsizetype size = 0;
};

// Whether a file's records are in the writer's order (by month, day slot and year, each day
// once, no record of a day outside the table), and where a record of a given day goes in it.
struct RecordOrder
{
    bool inOrder = true;
    qint64 first = -1; // the first and the last record's place in the order, -1 for none
    qint64 last = -1;
    qint64 placeAt = -1; // where in the file the first record after the day starts; -1: none
};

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
    // The records in the cut, after the head, in order: where each starts in the file, counted
    // from the file's start or, for pieces that start later, from the offset given.
    const QList<CutUnit> &units() const { return m_units; }
    void startAt(qint64 offset) { m_startsAt = offset; }
    // Before the first piece: the cut also finds the order of the file's records and where a
    // record of `day` goes in it.
    void placeFor(QDate day);
    const RecordOrder &order() const { return m_order; }

private:
    explicit RecordCut(const QList<int> &years);
    // Cuts what of the pending bytes is decided; with `last`, all of them.
    void cutPending(bool last);
    void take(QByteArrayView unit, qint64 at);
    void order(const std::optional<platform::DateParts> &date, qint64 at);

    // A record's date line names one of the years in four digits; of those, the days' are
    // kept, or all when no days are given.
    QList<QByteArray> m_digits;
    QList<qint64> m_days; // Julian days, sorted
    QByteArray m_cut;
    QList<CutUnit> m_units;
    qint64 m_placed = -1; // the day to place, in the order's numbers
    RecordOrder m_order;
    qint64 m_startsAt = 0; // where in the file m_buffer's byte m_start is
    // m_buffer from m_start to m_end: the file from the start of the head or of a record not
    // yet whole; kept in one buffer that grows only for a record longer than the pieces.
    QByteArray m_buffer;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qsizetype m_searched = 0; // from m_start: where no marker line starts before
    bool m_inHead = true;
};

// The cut of a file open for reading (`fd`) of `size` bytes, read piece by piece and never whole
// into memory; none after a read error or a NUL byte, which makes it no text file.
struct FileCut
{
    QByteArray bytes;
    QList<CutUnit> units;
    RecordOrder order; // when the cut places a day
    qint64 size = 0; // the bytes read: the file's end as it was found
};
std::optional<FileCut> cutOpenFile(int fd, qint64 size, const RecordCut &cut);

// loadDataFile() of the file at path, cut as `cut` cuts. Missing and unreadable files give what
// loadDataFile() gives.
LoadResult loadDataFileCut(const QString &path, const RecordCut &cut);

} // namespace notes
