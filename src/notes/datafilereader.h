// The data file reader that takes the file piece by piece, as it comes from the disk: each
// record is decoded into its cell once its last line has come, so that the file's bytes are
// never whole in memory beside the notes made from them.
#pragma once

#include "notes/datafile.h"
#include "platform/dates.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <tuple>

namespace notes {

// The lines of one part of the file (a record's note, the To Do text), kept as a range of the
// file's bytes (offsets from the start of its text): a part whose line ends are all CR LF is
// then decoded straight into its text.
class LineRange
{
public:
    // The line is [start, end), its line end already cut off.
    void add(qsizetype start, qsizetype end);
    bool isEmpty() const { return m_lines == 0; }
    qsizetype start() const { return m_start; }
    // The lines joined by CR LF, from `bytes`, which hold the file's text from offset `from`
    // on; the range is empty afterwards.
    QString take(QByteArrayView bytes, qsizetype from);

private:
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qsizetype m_lines = 0;
    bool m_crLfOnly = true;
};

// A record's note goes into its cell; a second record for the same day is appended after a
// line break, so that a hand-merged file loses neither note. The notes of such days are joined
// here and go into the table once, at the end: appending to the cell itself would copy the
// growing note for every record, which takes the square of their number.
class NoteCollector
{
public:
    explicit NoteCollector(NoteTable &notes)
        : m_notes(notes)
    { }
    void store(const CellIndex &day, QString note);
    void finish();

private:
    NoteTable &m_notes;
    std::map<std::tuple<int, int, int>, QString> m_joined;
};

// The date of a record's date line (its line end cut off) as the reader reads it.
std::optional<platform::DateParts> recordDate(QByteArrayView dateLine);

class DataFileReader
{
public:
    // Into `notes`, which the caller passes empty.
    explicit DataFileReader(NoteTable &notes);

    // The next bytes of the file; pieces may end anywhere, even inside a line end or a
    // character.
    void add(QByteArrayView piece);
    // After the last piece: what readDataFile returns for the whole file.
    DataFileHeader finish();

private:
    // Reads the lines of `bytes` (the text from offset `from` on) after m_next, the last one
    // too when it has no line end and `last` is set.
    void readLines(QByteArrayView bytes, qsizetype from, bool last);
    void readLine(QByteArrayView bytes, qsizetype from, qsizetype start, qsizetype end);
    void finishRecord(QByteArrayView bytes, qsizetype from);
    // Where the bytes that are still needed start: a note or To Do text not yet decoded, or
    // the line not yet whole.
    qsizetype neededFrom() const;

    enum class Phase { Header, AfterMarker, AfterDate, InNote };

    NoteCollector m_collected;
    NoteTable &m_notes;
    DataFileHeader m_header;
    Phase m_phase = Phase::Header;
    qsizetype m_lineCount = 0;
    std::optional<CellIndex> m_day; // none while a record's date line named no cell
    LineRange m_note;
    LineRange m_toDo;
    std::optional<QString> m_toDoText;
    QList<KeptRecord> m_kept; // the records that name no cell, as read
    bool m_keeping = false; // the current record is the last of m_kept
    bool m_textStarted = false; // the byte order mark, if any, is behind
    // The bytes kept from earlier pieces: the file's text from m_bufferFrom on.
    QByteArray m_buffer;
    qsizetype m_bufferFrom = 0;
    qsizetype m_next = 0; // the offset of the first line not read yet
};

} // namespace notes
