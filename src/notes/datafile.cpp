// The data file reader: lines of text in, notes, kept records, geometry and To Do text out,
// in one pass.
#include "datafile.h"

#include "datafiletext.h"
#include "platform/dates.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace notes {

namespace {

const QByteArrayView kMarker(kRecordMarker);
constexpr QLatin1StringView kCrLf("\r\n");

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
    QList<KeptRecord> kept; // the records that name no cell, as read
    bool keeping = false; // the current record is the last of `kept`
    const auto finishRecord = [&] {
        if (day && !note.isEmpty())
            collected.store(*day, note.take(file, decode));
        note = LineRange();
        day.reset();
        keeping = false;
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
            const auto parts = dateOfLine(line, decode);
            if (parts)
                ++header.records;
            if (parts && NoteTable::inRange(parts->month, parts->day, parts->year)) {
                day = CellIndex{parts->month, parts->day, parts->year};
            } else {
                kept.append({decode(line), {}});
                keeping = true;
            }
        } else if (phase == Phase::AfterDate || phase == Phase::InNote) {
            phase = Phase::InNote;
            if (day)
                note.add(pos, end);
            else if (keeping)
                kept.last().lines.append(decode(line));
        } else if (n <= 4) {
            const QString text = decode(line);
            if (const double value = leadingNumber(text); value > 0)
                header.geometry[n - 1] = value;
            else if (!isGeometryLine(text))
                header.geometryLinesInForm = false;
        } else {
            toDo.add(pos, end);
        }
        pos = next;
    }
    finishRecord();
    collected.finish();
    notes.setKeptRecords(std::move(kept));
    if (!toDo.isEmpty())
        header.toDo = toDo.take(file, decode);
    return header;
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
