// The data file reader: lines of text in, notes, kept records, geometry and To Do text out,
// in one pass over the pieces of the file.
#include "datafilereader.h"

#include "datafiletext.h"
#include "platform/dates.h"

#include <algorithm>
#include <cstring>

namespace notes {

namespace {

const QByteArrayView kMarker(kRecordMarker);
constexpr QLatin1StringView kCrLf("\r\n");
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Whether a line of the first four reads as the writer writes them: empty (a window saved
// minimized or maximized), or a number, which may be 0 or negative.
bool isGeometryLine(QStringView line)
{
    const QStringView number = line.trimmed();
    if (number.isEmpty())
        return true;
    const QChar first = number.front();
    return (first >= u'0' && first <= u'9') || first == u'-' || first == u'+' || first == u'.';
}

} // namespace

// The writer's form is read from the bytes; any other line is short ASCII text, which reads the
// same in both encodings, widened on the stack instead of decoded into a new string.
std::optional<platform::DateParts> recordDate(QByteArrayView line)
{
    if (const auto parts = platform::parseWrittenDateParts(line))
        return parts;
    constexpr qsizetype kShort = 64;
    const bool ascii = line.size() <= kShort
        && std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii)
        return platform::parseEnglishDateParts(decodeLines(line));
    char16_t wide[kShort];
    std::copy(line.begin(), line.end(), wide);
    return platform::parseEnglishDateParts(QStringView(wide, line.size()));
}

void LineRange::add(qsizetype start, qsizetype end)
{
    if (m_lines > 0 && start - m_end != 2)
        m_crLfOnly = false; // the line before ended in a bare LF
    if (m_lines == 0)
        m_start = start;
    m_end = end;
    ++m_lines;
}

QString LineRange::take(QByteArrayView bytes, qsizetype from)
{
    // Each part is decoded line by line only when it is no valid UTF-8 as a whole, which
    // gives a file of valid UTF-8 the same text as decoding it whole.
    const QByteArrayView part = bytes.sliced(m_start - from, m_end - m_start);
    QString joined;
    if (m_crLfOnly) {
        joined = decodeLines(part);
    } else {
        QByteArray lines;
        lines.reserve(part.size() + m_lines);
        qsizetype pos = 0;
        for (;;) {
            const qsizetype lf = part.indexOf('\n', pos);
            if (lf < 0) {
                lines += part.sliced(pos);
                break;
            }
            const qsizetype end = lf > pos && part[lf - 1] == '\r' ? lf - 1 : lf;
            lines += part.sliced(pos, end - pos);
            lines += "\r\n";
            pos = lf + 1;
        }
        joined = decodeLines(lines);
    }
    *this = LineRange();
    return joined;
}

void NoteCollector::store(const CellIndex &day, QString note)
{
    const QString *existing = m_notes.cell(day);
    if (!existing)
        return;
    const auto key = std::make_tuple(day.month, day.day, day.year);
    auto joined = m_joined.find(key);
    if (joined == m_joined.end()) {
        if (existing->isEmpty()) {
            m_notes.setCell(day, note);
            return;
        }
        if (note.isEmpty())
            return;
        joined = m_joined.emplace(key, *existing).first;
    } else if (note.isEmpty()) {
        return;
    }
    joined->second += kCrLf;
    joined->second += note;
}

void NoteCollector::finish()
{
    for (auto &[key, text] : m_joined)
        m_notes.setCell(std::get<0>(key), std::get<1>(key), std::get<2>(key), text);
    m_joined.clear();
}

DataFileReader::DataFileReader(NoteTable &notes)
    : m_collected(notes)
    , m_notes(notes)
{ }

void DataFileReader::add(QByteArrayView piece)
{
    if (!m_textStarted) {
        // The byte order mark that some editors put before UTF-8 text is no part of it.
        if (m_buffer.size() + piece.size() < 3) {
            m_buffer += piece;
            return;
        }
        m_textStarted = true;
        if (!m_buffer.isEmpty()) {
            const qsizetype fill = 3 - m_buffer.size();
            m_buffer += piece.first(fill);
            piece = piece.sliced(fill);
            if (m_buffer.startsWith(kByteOrderMark))
                m_buffer.clear();
        } else if (piece.startsWith(kByteOrderMark)) {
            piece = piece.sliced(3);
        }
    }
    // While bytes of earlier pieces are still needed, the piece's lines join them one at a
    // time, until the record they belong to is whole; the rest of the piece is read in place.
    // Joining the whole piece would copy it, into memory of its size touched for nothing.
    while (!m_buffer.isEmpty() && !piece.isEmpty()) {
        const qsizetype lf = piece.indexOf('\n');
        const qsizetype line = lf < 0 ? piece.size() : lf + 1;
        m_buffer += piece.first(line);
        piece = piece.sliced(line);
        readLines(m_buffer, m_bufferFrom, false);
        const qsizetype needed = neededFrom();
        m_buffer.remove(0, needed - m_bufferFrom);
        m_bufferFrom = needed;
    }
    if (piece.isEmpty())
        return;
    // Only what is still needed is kept.
    const qsizetype from = m_bufferFrom;
    readLines(piece, from, false);
    m_bufferFrom = neededFrom();
    m_buffer = piece.sliced(m_bufferFrom - from).toByteArray();
}

qsizetype DataFileReader::neededFrom() const
{
    qsizetype from = m_next;
    if (!m_note.isEmpty())
        from = std::min(from, m_note.start());
    if (!m_toDo.isEmpty())
        from = std::min(from, m_toDo.start());
    return from;
}

void DataFileReader::readLines(QByteArrayView bytes, qsizetype from, bool last)
{
    // The file is split into lines as bytes: LF and CR are single bytes in both encodings and
    // never part of a UTF-8 sequence, and each note is then decoded once, into its own text.
    const qsizetype size = bytes.size();
    qsizetype pos = m_next - from;
    while (pos < size) {
        // memchr itself: QByteArrayView::indexOf of one byte goes through the general search,
        // which costs more than the search for a line of a note.
        const auto *found
            = static_cast<const char *>(std::memchr(bytes.data() + pos, '\n', size_t(size - pos)));
        const qsizetype lf = found ? found - bytes.data() : -1;
        if (lf < 0 && !last)
            break; // the rest of the line comes with the next piece
        const qsizetype next = lf < 0 ? size : lf + 1;
        qsizetype end = lf < 0 ? size : lf;
        if (end > pos && bytes[end - 1] == '\r')
            --end;
        readLine(bytes, from, pos, end);
        pos = next;
        m_next = from + pos;
    }
}

void DataFileReader::readLine(QByteArrayView bytes, qsizetype from, qsizetype start, qsizetype end)
{
    const QByteArrayView line = bytes.sliced(start, end - start);
    ++m_lineCount;
    if (line == kMarker) {
        finishRecord(bytes, from);
        // The To Do lines come before the first record.
        if (!m_toDo.isEmpty())
            m_toDoText = m_toDo.take(bytes, from);
        m_phase = Phase::AfterMarker;
    } else if (m_phase == Phase::AfterMarker) {
        m_phase = Phase::AfterDate;
        const auto parts = recordDate(line);
        if (parts)
            ++m_header.records;
        if (parts && NoteTable::inRange(parts->month, parts->day, parts->year)) {
            m_day = CellIndex{parts->month, parts->day, parts->year};
        } else {
            m_kept.append({decodeLines(line), {}});
            m_keeping = true;
        }
    } else if (m_phase == Phase::AfterDate || m_phase == Phase::InNote) {
        m_phase = Phase::InNote;
        if (m_day)
            m_note.add(from + start, from + end);
        else if (m_keeping)
            m_kept.last().lines.append(decodeLines(line));
    } else if (m_lineCount <= 4) {
        const QString text = decodeLines(line);
        if (const double value = leadingNumber(text); value > 0)
            m_header.geometry[m_lineCount - 1] = value;
        else if (!isGeometryLine(text))
            m_header.geometryLinesInForm = false;
    } else {
        m_toDo.add(from + start, from + end);
    }
}

void DataFileReader::finishRecord(QByteArrayView bytes, qsizetype from)
{
    if (m_day && !m_note.isEmpty())
        m_collected.store(*m_day, m_note.take(bytes, from));
    m_note = LineRange();
    m_day.reset();
    m_keeping = false;
}

DataFileHeader DataFileReader::finish()
{
    if (!m_textStarted && m_buffer.startsWith(kByteOrderMark))
        m_buffer.remove(0, 3);
    m_textStarted = true;
    readLines(m_buffer, m_bufferFrom, true);
    finishRecord(m_buffer, m_bufferFrom);
    m_collected.finish();
    m_notes.setKeptRecords(std::move(m_kept));
    if (!m_toDo.isEmpty())
        m_toDoText = m_toDo.take(m_buffer, m_bufferFrom);
    m_header.toDo = std::move(m_toDoText);
    m_buffer.clear();
    return std::move(m_header);
}

} // namespace notes
