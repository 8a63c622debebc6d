// The data file writer: the notes, the To Do text and the geometry out as lines of UTF-8 text
// with CR LF line ends, in one pass, in pieces.
#include "datafile.h"

#include <QStringEncoder>
#include <algorithm>
#include <cmath>
#include <vector>

namespace notes {

namespace {

const QLatin1StringView kMarkerText(kRecordMarker);
constexpr QLatin1StringView kCrLf("\r\n");
// The months of the date lines, index 1 to 12.
constexpr QStringView kMonthAbbreviations[13] = {u"", u"Jan", u"Feb", u"Mar", u"Apr", u"May",
    u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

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
    // The records that name no cell follow, as they were read.
    for (const KeptRecord &record : notes.keptRecords()) {
        qsizetype bound = 6 + 3 * record.dateLine.size() + 2;
        for (const QString &line : record.lines)
            bound += 3 * line.size() + 2;
        out = pieces.room(out, bound);
        if (!out)
            return false;
        out = appendAscii(out, "<b>>\r\n");
        out = utf8.appendToBuffer(out, record.dateLine);
        out = appendAscii(out, "\r\n");
        for (const QString &line : record.lines) {
            out = utf8.appendToBuffer(out, line);
            out = appendAscii(out, "\r\n");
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
    for (const KeptRecord &record : notes.keptRecords()) {
        estimate += 6 + record.dateLine.size() + 2;
        for (const QString &line : record.lines)
            estimate += line.size() + 2;
    }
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

} // namespace notes
