// The sync state in its file: a QDataStream of the records, behind a mark and a version.
#include "sync/syncstate.h"

#include "calendar/atomicfile.h"
#include "recovery/folders.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>

namespace syncfolder {

namespace {

// Keeps the sync's memory in the state folder: a small text file that names the diary's sync
// folder, and a binary state for each folder it was synced with. serialized() and readState()
// mirror each other field by field, with the FileRecord operators between them. StateFiles builds
// the file names from a key of the data file's path and hands the bytes to the atomic writer. A
// state that is absent or damaged loads as an empty one, so callers of load() have no error to
// handle.
constexpr quint32 kMark = 0x44534e43; // the state file's first bytes
// Raise this when the fields or their order change: readState() takes this number alone, and a
// file with another one counts as no state.
constexpr quint32 kVersion = 1;

// The order of the fields is the file format; the reading operator below must follow it exactly.
QDataStream &operator<<(QDataStream &out, const FileRecord &r)
{
    return out << r.size << r.modifiedNs << r.inode << r.hash;
}
QDataStream &operator>>(QDataStream &in, FileRecord &r)
{
    return in >> r.size >> r.modifiedNs >> r.inode >> r.hash;
}

const calendar::WriteOptions kOwnerOnly{calendar::FileAccess::OwnerOnly, {}};
// The state need not wait for the disk: one lost in a crash is an older base, with which the
// texts of the days changed since compare alike on both sides, and nothing is lost.
const calendar::WriteOptions kOwnerOnlyUnflushed{calendar::FileAccess::OwnerOnly, {}, false};

} // namespace

// Cuts SHA-1's 20 bytes to 16. These hashes are stored, so another length or algorithm would make
// every file look changed.
QByteArray fileHash(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).left(16);
}

QByteArray serialized(const SyncState &state)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins how strings and byte arrays are encoded, whatever Qt the program runs with; readState()
    // sets the same version.
    out.setVersion(QDataStream::Qt_6_4);
    out << kMark << kVersion << quint32(state.days.size());
    // The date goes out as its Julian day, one plain number: 1 January 2000 is 2451545.
    for (const auto &[day, d] : state.days)
        out << qint64(day.toJulianDay()) << d.fileName << d.uid << d.file << d.textHash;
    out << quint32(state.toDos.size());
    for (const auto &[uid, t] : state.toDos)
        out << t.fileName << t.file << uid << t.item.text << t.item.done;
    for (const auto *files : {&state.others, &state.mergedAway}) {
        out << quint32(files->size());
        for (const auto &[name, record] : *files)
            out << name << record;
    }
    return bytes;
}

bool readState(const QByteArray &bytes, SyncState &state)
{
    // Emptied first, so that every return of false below leaves an empty state behind.
    state = {};
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 mark = 0, version = 0, count = 0;
    in >> mark >> version;
    if (mark != kMark || version != kVersion)
        return false;
    // Filled apart from the caller's state, which receives it only when the whole file has proved
    // readable.
    SyncState read;
    in >> count;
    // The status check ends the loop once the bytes run out, so a damaged count in the billions
    // does not keep it turning.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint64 julian = 0;
        SyncedDay d;
        in >> julian >> d.fileName >> d.uid >> d.file >> d.textHash;
        read.days[QDate::fromJulianDay(julian)] = d;
    }
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SyncedToDo t;
        in >> t.fileName >> t.file >> t.item.uid >> t.item.text >> t.item.done;
        read.toDos[t.item.uid] = t;
    }
    for (auto *files : {&read.others, &read.mergedAway}) {
        in >> count;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString name;
            FileRecord record;
            in >> name >> record;
            (*files)[name] = record;
        }
    }
    // A failed read leaves its status set, so this one check covers all four lists. Bytes left
    // over are refused too.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    state = std::move(read);
    return true;
}

StateFiles::StateFiles(const QString &stateFolder, const QString &dataFile)
    : m_stateFolder(stateFolder)
    , m_key(recovery::pathHash(dataFile, 16))
{ }

QString StateFiles::folder() const
{
    QFile file(QDir(m_stateFolder).filePath(m_key + QStringLiteral(".syncfolder")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // trimmed() takes off the newline that setFolder() puts at the end.
    return QString::fromUtf8(file.readAll()).trimmed();
}

platform::Outcome StateFiles::setFolder(const QString &folder) const
{
    const QString path = QDir(m_stateFolder).filePath(m_key + QStringLiteral(".syncfolder"));
    // No folder means no settings file. Removing one that was never there counts as done, so
    // clearing twice succeeds.
    if (folder.isEmpty())
        return QFile::remove(path) || !QFile::exists(path)
            ? platform::Outcome::done()
            : platform::Outcome::failed(QFile(path).errorString());
    return calendar::writeFileAtomically(path, folder.toUtf8() + '\n', kOwnerOnly);
}

QString StateFiles::statePath(const QString &folder) const
{
    // Per diary and folder: another folder starts from no state, and so compares texts.
    const QByteArray folderKey = QCryptographicHash::hash(
        QDir::cleanPath(QDir(folder).absolutePath()).toUtf8(), QCryptographicHash::Sha1)
                                     .toHex()
                                     .left(8);
    // The path was made absolute and cleaned before hashing, so “/a/b” and “/a/x/../b” share one
    // state file. Eight hex digits of the hash go into its name.
    return QDir(m_stateFolder)
        .filePath(m_key + u'-' + QString::fromLatin1(folderKey) + QStringLiteral(".syncstate"));
}

SyncState StateFiles::load(const QString &folder) const
{
    SyncState state;
    QFile file(statePath(folder));
    // The result of readState() can be passed over, since it leaves the state empty when it fails.
    if (file.open(QIODevice::ReadOnly))
        readState(file.readAll(), state);
    return state;
}

platform::Outcome StateFiles::store(const QString &folder, const SyncState &state) const
{
    return calendar::writeFileAtomically(statePath(folder), serialized(state), kOwnerOnlyUnflushed);
}

} // namespace syncfolder
