// The data file read for some years only.
#include "datafileyears.h"

#include "notes/datafilesystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

YearRecordCut::YearRecordCut(const QList<int> &years)
{
    for (const int year : years)
        m_digits << QByteArray::number(year);
}

void YearRecordCut::add(QByteArrayView piece)
{
    std::memcpy(room(piece.size()), piece.data(), size_t(piece.size()));
    added(piece.size());
}

char *YearRecordCut::room(qsizetype size)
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

void YearRecordCut::added(qsizetype filled)
{
    m_end += filled;
    cutPending(false);
}

QByteArray YearRecordCut::finish()
{
    cutPending(true);
    return std::move(m_cut);
}

void YearRecordCut::cutPending(bool last)
{
    const QByteArrayView bytes(m_buffer.constData() + m_start, m_end - m_start);
    qsizetype unit = 0;
    // A record's own marker line is not the end of it.
    qsizetype from = std::max(m_searched, m_inHead ? qsizetype(0) : kMarker.size());
    for (;;) {
        const qsizetype next = markerLine(bytes, from, bytes.size(), last);
        if (next < 0)
            break;
        take(bytes.sliced(unit, next - unit));
        unit = next;
        from = next + kMarker.size();
    }
    if (last) {
        take(bytes.sliced(unit));
        m_start = m_end = 0;
        return;
    }
    // No marker line starts before the last bytes, whose line end has not come yet.
    m_searched = std::max(from, bytes.size() - kMarker.size() - 1) - unit;
    m_start += unit;
}

void YearRecordCut::take(QByteArrayView unit)
{
    if (std::exchange(m_inHead, false)) {
        m_cut += unit;
        return;
    }
    // The date line: the line after the marker's.
    const qsizetype dateStart = unit.indexOf('\n');
    if (dateStart < 0 || dateStart + 1 >= unit.size())
        return;
    qsizetype dateEnd = unit.indexOf('\n', dateStart + 1);
    if (dateEnd < 0)
        dateEnd = unit.size();
    const QByteArrayView dateLine = unit.sliced(dateStart + 1, dateEnd - dateStart - 1);
    for (const QByteArray &year : m_digits) {
        if (dateLine.contains(year)) {
            m_cut += unit;
            return;
        }
    }
}

QByteArray recordsOfYears(QByteArrayView file, const QList<int> &years)
{
    YearRecordCut cut(years);
    cut.add(file);
    return cut.finish();
}

LoadResult loadDataFileForYears(const QString &path, const QList<int> &years)
{
    // Anything but a plain, readable text file is loadDataFile()'s to tell.
    const FileDescriptor fd(
        ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st = {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
        return loadDataFile(path);
    // Pieces small enough to stay in the processor's cache between the read and the search,
    // which is faster than a search through a mapping of the whole file.
    constexpr qsizetype kPiece = 256 * 1024;
    YearRecordCut cut(years);
    for (;;) {
        char *piece = cut.room(kPiece);
        const ssize_t got = ::read(fd.get(), piece, size_t(kPiece));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return loadDataFile(path);
        if (got == 0)
            break;
        // A file with NUL bytes is no text file, which loadDataFile() says.
        if (std::memchr(piece, '\0', size_t(got)))
            return loadDataFile(path);
        cut.added(got);
    }
    LoadResult result;
    result.status = LoadStatus::Loaded;
    result.bytes = cut.finish();
    return result;
}

} // namespace notes
