// The data file read for some years or days only.
#include "datafileyears.h"

#include "notes/datafilereader.h"
#include "notes/datafilesystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace notes {

namespace {

const QByteArrayView kMarker(kRecordMarker);

// Where the first marker line starting in [from, before) starts, or -1. Only the bytes known
// so far are given: a line whose end is not among them is no marker line yet, unless they are
// the whole file (`whole`).
qsizetype markerLine(QByteArrayView bytes, qsizetype from, qsizetype before, bool whole)
{
    for (qsizetype at = from; at < before; ++at) {
        // The marker's '<' is rare in notes: memchr finds it many times faster than a search
        // for the whole marker would.
        const void *found = std::memchr(bytes.data() + at, kMarker[0], size_t(before - at));
        if (!found)
            return -1;
        at = static_cast<const char *>(found) - bytes.data();
        const qsizetype end = at + kMarker.size();
        // The marker, its line end (CR LF, LF or the end of the file) and the byte after a CR.
        if (!whole && end + 1 >= bytes.size())
            return -1;
        if (!bytes.sliced(at).startsWith(kMarker))
            continue;
        const bool lineStart = at == 0 || bytes[at - 1] == '\n';
        const bool lineEnd = end == bytes.size() || bytes[end] == '\n'
            || (bytes[end] == '\r' && (end + 1 == bytes.size() || bytes[end + 1] == '\n'));
        if (lineStart && lineEnd)
            return at;
    }
    return -1;
}

// Whether the record's date is one of the days; the line as the reader reads it, without its CR.
bool isOneOf(const std::optional<platform::DateParts> &date, const QList<qint64> &days)
{
    if (!date)
        return false;
    const QDate day(date->year, date->month, date->day);
    return day.isValid() && std::binary_search(days.begin(), days.end(), day.toJulianDay());
}

// A day's place in the writer's order of records.
qint64 orderOf(const platform::DateParts &date)
{
    return (qint64(date.month) * 32 + date.day) * 10000 + date.year;
}

QByteArrayView withoutCr(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

// Pieces small enough to stay in the processor's cache between the read and the search, which
// is faster than a search through a mapping of the whole file.
constexpr qsizetype kPiece = 64 * 1024;
// A part read by a thread of its own is no smaller: a thread costs as much as reading some
// hundred kilobytes.
constexpr qint64 kSmallestPart = 4 << 20;
constexpr int kMostParts = 4;

// Reads the file from `start` to `end` (-1: to its end) into the cut; where the reading
// ended, or -1 on a read error or a NUL byte, which makes it no text file.
qint64 readRange(int fd, qint64 start, qint64 end, RecordCut &cut)
{
    for (qint64 at = start; end < 0 || at < end;) {
        const qsizetype want = end < 0 ? kPiece : qsizetype(std::min<qint64>(kPiece, end - at));
        char *piece = cut.room(want);
        const ssize_t got = ::pread(fd, piece, size_t(want), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            return at; // the file is shorter by now: its end
        if (std::memchr(piece, '\0', size_t(got)))
            return -1;
        cut.added(got);
        at += got;
    }
    return end;
}

// Where the first marker line at or after `offset` starts, or -1 when none does within some
// records' length.
qint64 recordStartFrom(int fd, qint64 offset)
{
    constexpr qsizetype kLook = 64 * 1024;
    QByteArray window(kLook + 1, Qt::Uninitialized);
    // The byte before the offset too: a marker line starts after a line end.
    const ssize_t got = ::pread(fd, window.data(), size_t(window.size()), offset - 1);
    if (got <= 0)
        return -1;
    const QByteArrayView bytes(window.constData(), got);
    const qsizetype at = markerLine(bytes, 1, bytes.size(), got < window.size());
    return at < 0 ? -1 : offset - 1 + at;
}

} // namespace

RecordCut::RecordCut(const QList<int> &years)
{
    for (const int year : years)
        m_digits << QByteArray::number(year);
}

RecordCut RecordCut::ofYears(const QList<int> &years)
{
    return RecordCut(years);
}

RecordCut RecordCut::ofDays(const QList<QDate> &days)
{
    QList<int> years;
    QList<qint64> julian;
    for (const QDate &day : days) {
        if (!years.contains(day.year()))
            years << day.year();
        julian << day.toJulianDay();
    }
    RecordCut cut(years);
    std::sort(julian.begin(), julian.end());
    cut.m_days = std::move(julian);
    // No days keep no record, not every record of no year.
    if (cut.m_days.isEmpty())
        cut.m_days << std::numeric_limits<qint64>::min();
    return cut;
}

void RecordCut::add(QByteArrayView piece)
{
    std::memcpy(room(piece.size()), piece.data(), size_t(piece.size()));
    added(piece.size());
}

char *RecordCut::room(qsizetype size)
{
    const qsizetype pending = m_end - m_start;
    if (m_buffer.size() - m_end < size) {
        // The pending bytes (the start of a record, mostly) to the front, and room after them.
        if (m_buffer.size() < pending + size)
            m_buffer.resize(pending + size);
        std::memmove(m_buffer.data(), m_buffer.constData() + m_start, size_t(pending));
        m_start = 0;
        m_end = pending;
    }
    return m_buffer.data() + m_end;
}

void RecordCut::added(qsizetype filled)
{
    m_end += filled;
    cutPending(false);
}

QByteArray RecordCut::finish()
{
    cutPending(true);
    return std::move(m_cut);
}

void RecordCut::cutPending(bool last)
{
    const QByteArrayView bytes(m_buffer.constData() + m_start, m_end - m_start);
    qsizetype unit = 0;
    // A record's own marker line is not the end of it.
    qsizetype from = std::max(m_searched, m_inHead ? qsizetype(0) : kMarker.size());
    for (;;) {
        const qsizetype next = markerLine(bytes, from, bytes.size(), last);
        if (next < 0)
            break;
        take(bytes.sliced(unit, next - unit), m_startsAt + unit);
        unit = next;
        from = next + kMarker.size();
    }
    if (last) {
        take(bytes.sliced(unit), m_startsAt + unit);
        m_start = m_end = 0;
        return;
    }
    // No marker line starts before the last bytes, whose line end has not come yet.
    m_searched = std::max(from, bytes.size() - kMarker.size() - 1) - unit;
    m_start += unit;
    m_startsAt += unit;
}

void RecordCut::placeFor(QDate day)
{
    m_placed = orderOf(platform::DateParts{day.month(), day.day(), day.year()});
}

void RecordCut::take(QByteArrayView unit, qint64 at)
{
    if (std::exchange(m_inHead, false)) {
        m_cut += unit;
        return;
    }
    // The date line: the line after the marker's.
    const qsizetype dateStart = unit.indexOf('\n');
    if (dateStart < 0 || dateStart + 1 >= unit.size()) {
        m_order.inOrder = false;
        return;
    }
    qsizetype dateEnd = unit.indexOf('\n', dateStart + 1);
    if (dateEnd < 0)
        dateEnd = unit.size();
    const QByteArrayView dateLine = unit.sliced(dateStart + 1, dateEnd - dateStart - 1);
    if (m_placed >= 0)
        order(recordDate(withoutCr(dateLine)), at);
    // A search of a few bytes: the general one costs more to set up than it takes.
    const std::string_view line(dateLine.data(), size_t(dateLine.size()));
    if (std::none_of(m_digits.cbegin(), m_digits.cend(), [&](const QByteArray &year) {
            return line.find(std::string_view(year.constData(), size_t(year.size())))
                != std::string_view::npos;
        }))
        return;
    if (!m_days.isEmpty() && !isOneOf(recordDate(withoutCr(dateLine)), m_days))
        return;
    m_cut += unit;
    m_units.append({at, unit.size()});
}

void RecordCut::order(const std::optional<platform::DateParts> &date, qint64 at)
{
    if (!date || !NoteTable::inRange(date->month, date->day, date->year)) {
        m_order.inOrder = false;
        return;
    }
    const qint64 place = orderOf(*date);
    if (place <= m_order.last)
        m_order.inOrder = false;
    if (m_order.first < 0)
        m_order.first = place;
    m_order.last = place;
    if (m_order.placeAt < 0 && place > m_placed)
        m_order.placeAt = at;
}

QByteArray recordsOfYears(QByteArrayView file, const QList<int> &years)
{
    RecordCut cut = RecordCut::ofYears(years);
    cut.add(file);
    return cut.finish();
}

QByteArray recordsOfDays(QByteArrayView file, const QList<QDate> &days)
{
    RecordCut cut = RecordCut::ofDays(days);
    cut.add(file);
    return cut.finish();
}

std::optional<FileCut> cutOpenFile(int fd, qint64 size, const RecordCut &cut)
{
    // A large file in parts read at once, each by a thread of its own: reading a file from
    // memory is bound by one core's copying, not by the memory. Each part after the first
    // starts at a marker line: its head is empty, and it is cut as that part of the whole file.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    const int partCount
        = int(std::clamp<qint64>(size / kSmallestPart, 1, std::min(cores, kMostParts)));
    QList<qint64> starts = {0};
    for (int k = 1; k < partCount; ++k) {
        const qint64 at = recordStartFrom(fd, size * k / partCount);
        if (at > starts.last())
            starts << at;
    }
    std::vector<RecordCut> cuts(size_t(starts.size()), cut);
    std::vector<qint64> ends(size_t(starts.size()), -1);
    const auto readPart = [&](qsizetype k) {
        cuts[size_t(k)].startAt(starts[k]);
        // The last part reads to the end, wherever that is by now.
        const qint64 end = k + 1 < starts.size() ? starts[k + 1] : -1;
        ends[size_t(k)] = readRange(fd, starts[k], end, cuts[size_t(k)]);
    };
    std::vector<std::thread> threads;
    for (qsizetype k = 1; k < starts.size(); ++k) {
        try {
            threads.emplace_back(readPart, k);
        } catch (const std::system_error &) {
            readPart(k); // no thread to be had: here, then
        }
    }
    readPart(0);
    for (std::thread &thread : threads)
        thread.join();
    FileCut whole;
    for (size_t k = 0; k < cuts.size(); ++k) {
        // A part that could not be read, or that ended before the next began.
        if (ends[k] < 0 || (k + 1 < cuts.size() && ends[k] != starts[qsizetype(k + 1)]))
            return std::nullopt;
        whole.bytes += cuts[k].finish();
        whole.units += cuts[k].units();
        const RecordOrder &part = cuts[k].order();
        if (!part.inOrder || (part.first >= 0 && part.first <= whole.order.last))
            whole.order.inOrder = false;
        if (whole.order.first < 0)
            whole.order.first = part.first;
        if (part.last >= 0)
            whole.order.last = part.last;
        if (whole.order.placeAt < 0)
            whole.order.placeAt = part.placeAt;
    }
    whole.size = ends.back();
    return whole;
}

LoadResult loadDataFileCut(const QString &path, const RecordCut &cut)
{
    // Anything but a plain, readable text file is loadDataFile()'s to tell.
    const FileDescriptor fd(
        ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st = {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
        return loadDataFile(path);
    std::optional<FileCut> read = cutOpenFile(fd.get(), st.st_size, cut);
    if (!read)
        return loadDataFile(path);
    LoadResult result;
    result.status = LoadStatus::Loaded;
    result.bytes = std::move(read->bytes);
    return result;
}

} // namespace notes
