// The folder's files: one readdir and a stat each, the cost of a pass when nothing changed.
#include "sync/folderfiles.h"

#include "calendar/atomicfile.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace syncfolder {

namespace {

constexpr std::size_t kStatThreads = 4;
// A Save's few files are flushed one by one; the first sync's thousands at once.
constexpr qsizetype kFlushEachUpTo = 32;

} // namespace

FileRecord recordOf(const struct stat &st)
{
    FileRecord record;
    record.size = st.st_size;
    record.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    record.inode = qint64(st.st_ino);
    return record;
}

// The stats go on a few threads: each waits on the system alone, and a folder of a whole diary
// holds some 18,000 files.
std::optional<QHash<QString, FileRecord>> listFolder(const QString &folder)
{
    QHash<QString, FileRecord> files;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.endsWith(".ics") && !name.startsWith('.'))
            names.emplace_back(name.toByteArray());
    }
    std::vector<FileRecord> records(names.size());
    const int fd = ::dirfd(dir);
    const auto statRange = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            struct stat st = {};
            if (::fstatat(fd, names[i].constData(), &st, 0) == 0 && S_ISREG(st.st_mode))
                records[i] = recordOf(st);
        }
    };
    const std::size_t threads = names.size() < 2000 ? 1 : kStatThreads;
    std::vector<std::thread> workers;
    const std::size_t share = (names.size() + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(
            statRange, std::min(t * share, names.size()), std::min((t + 1) * share, names.size()));
    statRange(0, std::min(share, names.size()));
    for (std::thread &worker : workers)
        worker.join();
    ::closedir(dir);
    files.reserve(qsizetype(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        if (records[i].size >= 0)
            files.insert(QFile::decodeName(names[i]), records[i]);
    return files;
}

FileRecord statOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        return recordOf(st);
    return {};
}

QString flushWritten(const QString &folder, const QStringList &names)
{
    if (names.size() > kFlushEachUpTo) {
        const platform::Outcome flushed = calendar::flushFileSystem(folder);
        return flushed ? QString() : flushed.reason();
    }
    QStringList paths;
    for (const QString &name : names)
        paths.append(QDir(folder).filePath(name));
    paths.append(folder); // the renames and removals are the folder's
    for (const QString &path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const bool flushed = fd >= 0 && ::fsync(fd) == 0;
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!flushed)
            return qt_error_string(error);
    }
    return {};
}

QList<ToDoItem> itemsOf(const QList<SyncedToDo> &files)
{
    QList<ToDoItem> items;
    for (const SyncedToDo &file : files)
        items.append(file.item);
    return items;
}

} // namespace syncfolder
