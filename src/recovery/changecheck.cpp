// The check for a data file changed elsewhere.
#include "changecheck.h"

#include "notes/datafile.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace recovery {

namespace {

// The hash goes over the file in blocks of the size the data file is read in, each block's
// hash the seed of the next, so that a file read piece by piece is hashed without a copy.
constexpr qsizetype kBlock = notes::kReadPiece;

} // namespace

void ContentHash::add(QByteArrayView piece)
{
    // Qt's own hash runs at memory speed; a cryptographic one would take a tenth of a second
    // for a large diary at every load and at every Save that finds the file touched.
    if (!m_block.isEmpty()) {
        const qsizetype fill = std::min(piece.size(), kBlock - m_block.size());
        m_block += piece.first(fill);
        piece = piece.sliced(fill);
        if (m_block.size() < kBlock)
            return;
        m_hash = qHash(QByteArrayView(m_block), m_hash);
        m_block.clear();
    }
    while (piece.size() >= kBlock) {
        m_hash = qHash(piece.first(kBlock), m_hash);
        piece = piece.sliced(kBlock);
    }
    m_block = piece.toByteArray();
}

size_t ContentHash::value() const
{
    return qHash(QByteArrayView(m_block), m_hash);
}

size_t contentHash(QByteArrayView bytes)
{
    ContentHash hash;
    hash.add(bytes);
    return hash.value();
}

FileStamp stampOf(const QString &path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    stamp.exists = info.isFile();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (stamp.exists && ::stat(notes::encodeFileName(path).constData(), &st) == 0) {
        stamp.device = qint64(st.st_dev);
        stamp.inode = qint64(st.st_ino);
        stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    }
#endif
    return stamp;
}

FileStamp stampOf(const QString &path, QByteArrayView bytes)
{
    FileStamp stamp = stampOf(path);
    stamp.hash = contentHash(bytes);
    return stamp;
}

ChangeCheck checkForChange(const QString &path, const FileStamp &remembered)
{
    ChangeCheck check;
    check.stamp = stampOf(path);
    if (!check.stamp.exists) {
        check.change = remembered.exists ? DiskChange::Missing : DiskChange::Unchanged;
        return check;
    }
    if (remembered.exists && check.stamp.sameAs(remembered)) {
        check.stamp.hash = remembered.hash;
        return check;
    }
    notes::LoadResult file = notes::loadDataFile(path);
    if (file.status != notes::LoadStatus::Loaded) {
        check.change = file.status == notes::LoadStatus::Missing ? DiskChange::Missing
                                                                 : DiskChange::Unreadable;
        check.error = file.error;
        return check;
    }
    // Bytes of another size differ anyway: the hash is only worth its time for a file that
    // may have been touched and not changed.
    if (remembered.exists && remembered.hash && file.bytes.size() == remembered.size) {
        check.stamp.hash = contentHash(file.bytes);
        if (check.stamp.hash == remembered.hash)
            return check; // touched, not changed
    }
    check.change = DiskChange::Changed;
    check.bytes = std::move(file.bytes);
    return check;
}

} // namespace recovery
