// The data file reader and writer: lines of text in, notes, geometry and To Do text out, and
// the reverse, in one pass each.
#include "datafile.h"

#include "datafiletext.h"
#include "platform/dates.h"

#include <QStringEncoder>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace notes {

namespace {

const QByteArrayView kMarker(kRecordMarker);
const QLatin1StringView kMarkerText(kRecordMarker);
constexpr QLatin1StringView kCrLf("\r\n");
// The months of the date lines, index 1 to 12.
constexpr QStringView kMonthAbbreviations[13] = {u"", u"Jan", u"Feb", u"Mar", u"Apr", u"May",
    u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

// The lines of one part of the file (a record's note, the To Do text), kept as a range of the
// file's bytes: a part whose line ends are all CR LF is then decoded straight into its text.
class LineRange
{
public:
    // The line is file[start, end), its line end already cut off.
    void add(qsizetype start, qsizetype end)
    {
        if (m_lines > 0 && start - m_end != 2)
            m_crLfOnly = false; // the line before ended in a bare LF
        if (m_lines == 0)
            m_start = start;
        m_end = end;
        ++m_lines;
    }

    bool isEmpty() const { return m_lines == 0; }

    // The lines joined by CR LF; the range is empty afterwards.
    QString take(QByteArrayView file, const DataFileDecoder &decode)
    {
        const QByteArrayView part = file.sliced(m_start, m_end - m_start);
        QString joined;
        if (m_crLfOnly) {
            joined = decode(part);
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
            joined = decode(lines);
        }
        *this = LineRange();
        return joined;
    }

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

    void store(const CellIndex &day, QString note)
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

    void finish()
    {
        for (auto &[key, text] : m_joined)
            m_notes.setCell(std::get<0>(key), std::get<1>(key), std::get<2>(key), text);
        m_joined.clear();
    }

private:
    NoteTable &m_notes;
    std::map<std::tuple<int, int, int>, QString> m_joined;
};

// The date of a record's date line. Such a line is short ASCII text, which reads the same in
// both encodings: it is widened on the stack instead of decoded into a new string, once for
// every record of the file.
std::optional<platform::DateParts> dateOfLine(QByteArrayView line, const DataFileDecoder &decode)
{
    constexpr qsizetype kShort = 64;
    const bool ascii = line.size() <= kShort
        && std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii)
        return platform::parseEnglishDateParts(decode(line));
    char16_t wide[kShort];
    std::copy(line.begin(), line.end(), wide);
    return platform::parseEnglishDateParts(QStringView(wide, line.size()));
}

// Writes text as lines, each ending in CR LF, splitting where the reader will split (at every
// LF, a CR before it belonging to the line end). A line that would read as a marker line gets
// a blank added, so that it cannot cut the records after it.
char *appendLines(char *out, QStringView text, QStringEncoder &utf8)
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype lf = text.indexOf(u'\n', pos);
        qsizetype end = lf < 0 ? text.size() : lf;
        if (lf >= 0 && end > pos && text[end - 1] == u'\r')
            --end;
        const QStringView line = text.sliced(pos, end - pos);
        out = utf8.appendToBuffer(out, line);
        if (line == kMarkerText)
            *out++ = ' ';
        *out++ = '\r';
        *out++ = '\n';
        if (lf < 0)
            return out;
        pos = lf + 1;
    }
}

char *appendAscii(char *out, QByteArrayView text)
{
    std::copy(text.begin(), text.end(), out);
    return out + text.size();
}

char *appendNumber(char *out, int value)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

} // namespace

DataFileHeader readDataFile(const QByteArray &bytes, NoteTable &notes)
{
    enum class Phase { Header, AfterMarker, AfterDate, InNote };

    // The file is split into lines as bytes: LF and CR are single bytes in both encodings and
    // never part of a UTF-8 sequence, and each note is then decoded once, into its own text.
    const DataFileDecoder decode(bytes);
    const QByteArrayView file = decode.text(bytes);
    DataFileHeader header;
    Phase phase = Phase::Header;
    qsizetype n = 0; // lines read
    std::optional<CellIndex> day; // none while a record's date line named no cell
    LineRange note;
    LineRange toDo;

    NoteCollector collected(notes);
    const auto finishRecord = [&] {
        if (day && !note.isEmpty())
            collected.store(*day, note.take(file, decode));
        note = LineRange();
        day.reset();
    };

    const qsizetype size = file.size();
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype lf = file.indexOf('\n', pos);
        const qsizetype next = lf < 0 ? size : lf + 1;
        qsizetype end = lf < 0 ? size : lf;
        if (end > pos && file[end - 1] == '\r')
            --end;
        const QByteArrayView line = file.sliced(pos, end - pos);

        ++n;
        if (line == kMarker) {
            finishRecord();
            phase = Phase::AfterMarker;
        } else if (phase == Phase::AfterMarker) {
            phase = Phase::AfterDate;
            if (const auto parts = dateOfLine(line, decode)) {
                const CellIndex c{parts->month, parts->day, parts->year};
                if (NoteTable::inRange(c))
                    day = c;
            }
        } else if (phase == Phase::AfterDate || phase == Phase::InNote) {
            phase = Phase::InNote;
            if (day)
                note.add(pos, end);
        } else if (n <= 4) {
            if (const double value = leadingNumber(decode(line)); value > 0)
                header.geometry[n - 1] = value;
        } else {
            toDo.add(pos, end);
        }
        pos = next;
    }
    finishRecord();
    collected.finish();
    if (!toDo.isEmpty())
        header.toDo = toDo.take(file, decode);
    return header;
}

namespace {

// The writer's output buffer: a piece of a few hundred kilobytes, handed to the sink whenever
// the next record might not fit, so that the whole file never needs to be in memory at once.
class Pieces
{
public:
    explicit Pieces(const DataFileSink &sink)
        : m_sink(sink)
        , m_buffer(kPieceSize)
    { }

    // The position to write at, with room for `bound` more bytes after it; nullptr once the
    // sink has stopped the writing.
    char *room(char *out, qsizetype bound)
    {
        if (out && m_buffer.data() + m_buffer.size() - out >= bound)
            return out;
        if (out && !flush(out))
            return nullptr;
        if (bound > qsizetype(m_buffer.size()))
            m_buffer.resize(size_t(bound)); // one long note
        return m_buffer.data();
    }

    // Hands what was written since the last piece to the sink.
    bool flush(char *out)
    {
        const QByteArrayView piece(m_buffer.data(), out - m_buffer.data());
        return piece.isEmpty() || m_sink(piece);
    }

private:
    static constexpr qsizetype kPieceSize = 256 * 1024;
    const DataFileSink &m_sink;
    std::vector<char> m_buffer;
};

} // namespace

bool writeDataFile(const NoteTable &notes, const QString &toDo,
    const std::optional<WindowGeometry> &geometry, const DataFileSink &sink)
{
    QString geometryLines;
    if (geometry) {
        for (const float v : {geometry->left, geometry->top, geometry->width, geometry->height})
            geometryLines += formatGeometryNumber(v) + kCrLf;
    } else {
        geometryLines = kCrLf.toString().repeated(4);
    }

    // Room for the worst case of each part: every UTF-16 unit becomes at most three bytes,
    // which also covers a bare LF growing into CR LF and a marker line's added blank.
    constexpr qsizetype kRecordOverhead = 8 + 3 * 4 + 16; // marker, abbreviation, " 31, 2038"
    Pieces pieces(sink);
    QStringEncoder utf8(QStringConverter::Utf8);
    char *out = pieces.room(nullptr, geometryLines.size() + 3 * toDo.size() + 2);
    out = appendAscii(out, geometryLines.toLatin1());
    out = appendLines(out, toDo, utf8);
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= kDaySlots; ++d) {
            for (int y = kFirstYear; y <= kLastYear; ++y) {
                const QString &note = *notes.cell(m, d, y);
                if (note.isEmpty())
                    continue;
                out = pieces.room(
                    out, 3 * note.size() + 2 + kRecordOverhead + 3 * kMonthAbbreviations[m].size());
                if (!out)
                    return false;
                out = appendAscii(out, "<b>>\r\n");
                out = utf8.appendToBuffer(out, kMonthAbbreviations[m]);
                *out++ = ' ';
                out = appendNumber(out, d);
                out = appendAscii(out, ", ");
                out = appendNumber(out, y);
                out = appendAscii(out, "\r\n");
                out = appendLines(out, note, utf8);
            }
        }
    }
    return pieces.flush(out);
}

QByteArray writeDataFile(
    const NoteTable &notes, const QString &toDo, const std::optional<WindowGeometry> &geometry)
{
    // At most the size when the text is ASCII with CR LF breaks, as most is, so the pieces go
    // into the buffer without its growing on the way.
    qsizetype estimate = 4 * 16 + toDo.size() + 2;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDaySlots; ++d)
            for (int y = kFirstYear; y <= kLastYear; ++y)
                if (const qsizetype s = notes.cell(m, d, y)->size(); s > 0)
                    estimate += s + 22; // "<b>>" and "Sep 22, 2002", three line ends
    QByteArray bytes;
    bytes.reserve(estimate);
    writeDataFile(notes, toDo, geometry, [&bytes](QByteArrayView piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

QString formatGeometryNumber(float value)
{
    // Seven significant digits is what a single-precision value carries; "G" gives the general
    // form without trailing zeros and, for window-sized values, without an exponent.
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    return QString::number(double(value), 'G', 7);
}

double leadingNumber(QStringView line)
{
    qsizetype pos = 0;
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
    QByteArray number;
    const auto take = [&](auto accept) {
        qsizetype count = 0;
        while (pos < line.size() && accept(line[pos].unicode())) {
            number += char(line[pos].unicode());
            ++pos;
            ++count;
        }
        return count;
    };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };

    if (pos < line.size() && (line[pos] == u'-' || line[pos] == u'+'))
        number += char(line[pos++].unicode());
    qsizetype digits = take(isDigit);
    if (pos < line.size() && line[pos] == u'.') {
        number += '.';
        ++pos;
        digits += take(isDigit);
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it ("1E3", "1D3"); else the number ends before.
    if (pos + 1 < line.size() && QStringView(u"EeDd").contains(line[pos])) {
        qsizetype e = pos + 1;
        if (line[e] == u'-' || line[e] == u'+')
            ++e;
        if (e < line.size() && isDigit(line[e].unicode())) {
            number += 'E';
            number += QStringView(line.sliced(pos + 1, e - pos - 1)).toLatin1();
            pos = e;
            take(isDigit);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace notes
