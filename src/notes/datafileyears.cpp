// The data file read for some years only.
#include "datafileyears.h"

#include "notes/datafilesystem.h"

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace notes {

namespace {

const QByteArrayView kMarker(kRecordMarker);

// Where the next marker line starts at or after `from`, or the file's size.
qsizetype nextMarkerLine(QByteArrayView file, qsizetype from)
{
    for (qsizetype at = from;; ++at) {
        // The marker's '<' is rare in notes: memchr finds it many times faster than a search
        // for the whole marker would.
        const void *found = at >= file.size()
            ? nullptr
            : std::memchr(file.data() + at, kMarker[0], size_t(file.size() - at));
        if (!found)
            return file.size();
        at = static_cast<const char *>(found) - file.data();
        if (!file.sliced(at).startsWith(kMarker))
            continue;
        const qsizetype end = at + kMarker.size();
        const bool lineStart = at == 0 || file[at - 1] == '\n';
        const bool lineEnd = end == file.size() || file[end] == '\n'
            || (file[end] == '\r' && (end + 1 == file.size() || file[end + 1] == '\n'));
        if (lineStart && lineEnd)
            return at;
    }
}

} // namespace

QByteArray recordsOfYears(QByteArrayView file, const QList<int> &years)
{
    QList<QByteArray> digits;
    for (const int year : years)
        digits << QByteArray::number(year);
    qsizetype record = nextMarkerLine(file, 0);
    QByteArray cut = file.first(record).toByteArray();
    while (record < file.size()) {
        const qsizetype next = nextMarkerLine(file, record + kMarker.size());
        // The date line: the line after the marker's.
        const qsizetype dateStart = file.indexOf('\n', record);
        if (dateStart >= 0 && dateStart + 1 < next) {
            qsizetype dateEnd = file.indexOf('\n', dateStart + 1);
            if (dateEnd < 0 || dateEnd > next)
                dateEnd = next;
            const QByteArrayView dateLine = file.sliced(dateStart + 1, dateEnd - dateStart - 1);
            for (const QByteArray &year : digits) {
                if (dateLine.contains(year)) {
                    cut += file.sliced(record, next - record);
                    break;
                }
            }
        }
        record = next;
    }
    return cut;
}

LoadResult loadDataFileForYears(const QString &path, const QList<int> &years)
{
    // Anything but a plain, readable, mappable text file is loadDataFile()'s to tell.
    const int fd
        = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return loadDataFile(path);
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) {
        ::close(fd);
        return loadDataFile(path);
    }
    void *mapped
        = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED)
        return loadDataFile(path);
    const QByteArrayView file(static_cast<const char *>(mapped), qsizetype(st.st_size));
    LoadResult result;
    if (std::memchr(file.data(), '\0', size_t(file.size()))) {
        result = loadDataFile(path); // which says why such a file is none
    } else {
        result.status = LoadStatus::Loaded;
        result.bytes = recordsOfYears(file, years);
    }
    ::munmap(mapped, size_t(st.st_size));
    return result;
}

} // namespace notes
