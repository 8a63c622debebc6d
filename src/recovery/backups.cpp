// Making and pruning the daily backups.
#include "backups.h"

#include "calendar/atomicfile.h"
#include "calendar/filelink.h"
#include "folders.h"
#include "notes/datafilesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace recovery {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kCal = QStringLiteral(".cal");

// The part of a backup's name before the date, with its dash.
QString namePrefix(const QString &dataFile, const QString &defaultDataFile)
{
    QString name = QFileInfo(dataFile).fileName();
    if (name.endsWith(QLatin1StringView(".cal"), Qt::CaseInsensitive))
        name.chop(4);
    if (fullPath(dataFile) != fullPath(defaultDataFile))
        name += u'-' + pathHash(dataFile, 8);
    return name + u'-';
}

// Deletes the oldest copies of this data file beyond the number kept. Only what the program
// could have written counts as a copy: the prefix, a real date no later than today, and a file
// of the user's own; another data file's names never match the prefix and a date.
QStringList copiesOf(const QString &folder, const QString &prefix, const QDate &latest)
{
    QStringList copies;
    for (const QString &name : entryNames(folder)) {
        if (!name.startsWith(prefix) || !name.endsWith(kCal))
            continue;
        const QString date = name.sliced(prefix.size()).chopped(kCal.size());
        const QDate day = QDate::fromString(date, kDateFormat);
        if (!day.isValid() || day.toString(kDateFormat) != date
            || (latest.isValid() && day > latest))
            continue;
        if (calendar::occupantOf(QDir(folder).filePath(name)) == calendar::Occupant::OwnFile)
            copies << name;
    }
    return copies;
}

void prune(const QString &folder, const QString &prefix, const QDate &today)
{
    QStringList copies = copiesOf(folder, prefix, today);
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (qsizetype i = kBackupsKept; i < copies.size(); ++i)
        removeFile(QDir(folder).filePath(copies[i]));
}

} // namespace

QString backupFileName(const QString &dataFile, const QDate &day, const QString &defaultDataFile)
{
    return namePrefix(dataFile, defaultDataFile) + day.toString(kDateFormat) + kCal;
}

namespace {

// What a backup at target comes to when the day needs none made: its first Save has been, or
// something not the program's stands at the name (left alone, and the user told, rather than
// a day without a copy).
std::optional<platform::Outcome> dayKept(const QString &target)
{
    QString what;
    switch (calendar::occupantOf(target, &what)) {
    case calendar::Occupant::OwnFile:
        return platform::Outcome::done();
    case calendar::Occupant::Other:
        return platform::Outcome::failed(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), what));
    case calendar::Occupant::Nothing:
        break;
    }
    return std::nullopt;
}

// Whether the file begins as an age file, by its first bytes.
bool startsEncrypted(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && crypto::looksEncrypted(file.read(32));
}

// The backup of the day from the bytes given, or else from the data file.
platform::Outcome backUp(const QString &dataFile, const QString &backupFolder, const QDate &today,
    const QString &defaultDataFile, const QByteArray *lastKnown, bool *made,
    const crypto::PassphraseKey *key)
{
    if (made)
        *made = false;
    if (!lastKnown && !isRegularFile(dataFile))
        return platform::Outcome::done(); // nothing to keep yet, or nothing the program could read
    const QString target
        = QDir(backupFolder).filePath(backupFileName(dataFile, today, defaultDataFile));
    if (const std::optional<platform::Outcome> kept = dayKept(target))
        return *kept;
    // The copy holds what was there, whatever it is: a file the program cannot read too.
    QByteArray bytes;
    if (lastKnown) {
        bytes = *lastKnown;
    } else if (const QString error = readFileBytes(dataFile, bytes); !error.isEmpty()) {
        return platform::Outcome::failed(error);
    }
    const platform::Outcome written = calendar::writeFileAtomically(
        target, calendar::sealed(key, bytes), {calendar::FileAccess::OwnerOnly, {}});
    if (!written)
        return written;
    if (made)
        *made = true;
    prune(backupFolder, namePrefix(dataFile, defaultDataFile), today);
    return platform::Outcome::done();
}

} // namespace

platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, bool *made,
    const crypto::PassphraseKey *key)
{
    return backUp(dataFile, backupFolder, today, defaultDataFile, nullptr, made, key);
}

platform::Outcome backUpBeforeSave(const QString &dataFile, const QString &backupFolder,
    const QDate &today, const QString &defaultDataFile, const QByteArray &lastKnown, bool *made,
    const crypto::PassphraseKey *key)
{
    return backUp(dataFile, backupFolder, today, defaultDataFile, &lastKnown, made, key);
}

QString newestBackup(
    const QString &dataFile, const QString &backupFolder, const QString &defaultDataFile)
{
    const QStringList copies
        = copiesOf(backupFolder, namePrefix(dataFile, defaultDataFile), QDate());
    // The date in the name sorts as text.
    const auto newest = std::max_element(copies.begin(), copies.end());
    return newest == copies.end() ? QString() : QDir(backupFolder).filePath(*newest);
}

platform::Outcome sealBackups(const QString &dataFile, const QString &backupFolder,
    const QString &defaultDataFile, const crypto::PassphraseKey &key)
{
    platform::Outcome first = platform::Outcome::done();
    for (const QString &name :
        copiesOf(backupFolder, namePrefix(dataFile, defaultDataFile), QDate())) {
        const platform::Outcome sealed
            = calendar::sealInPlace(QDir(backupFolder).filePath(name), key);
        if (!sealed && first)
            first = sealed;
    }
    return first;
}

SaveBackup::SaveBackup(const QString &dataFile, const QString &backupFolder, const QDate &today,
    const QString &defaultDataFile, const crypto::PassphraseKey *key)
    : m_dataFile(dataFile)
    , m_folder(backupFolder)
    , m_defaultDataFile(defaultDataFile)
    , m_prefix(namePrefix(dataFile, defaultDataFile))
    , m_target(QDir(backupFolder).filePath(backupFileName(dataFile, today, defaultDataFile)))
    , m_today(today)
    , m_key(key)
{ }

SaveBackup::~SaveBackup()
{
#ifdef Q_OS_UNIX
    if (m_opened >= 0)
        ::close(m_opened);
#endif
}

platform::Outcome SaveBackup::beforeWriting(const QByteArray *lastKnown)
{
    m_step = Step::Nothing;
    if (lastKnown)
        return backUp(m_dataFile, m_folder, m_today, m_defaultDataFile, lastKnown, nullptr, m_key);
    if (!isRegularFile(m_dataFile))
        return platform::Outcome::done();
    if (const std::optional<platform::Outcome> kept = dayKept(m_target))
        return *kept;
    // The plain file of a diary encrypted since: copied encrypted, as a link would keep its
    // plain text.
    if (m_key && !startsEncrypted(m_dataFile))
        return backUp(m_dataFile, m_folder, m_today, m_defaultDataFile, nullptr, nullptr, m_key);
#ifdef Q_OS_UNIX
    struct stat st = {};
    if (::stat(notes::nativePath(m_dataFile).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && st.st_nlink == 1 && st.st_uid == ::geteuid()) {
        m_step = Step::Link;
        return platform::Outcome::done();
    }
#endif
    return backUp(m_dataFile, m_folder, m_today, m_defaultDataFile, nullptr, nullptr, m_key);
}

platform::Outcome SaveBackup::beforeReplace()
{
    if (m_step != Step::Link)
        return platform::Outcome::done();
    m_step = Step::Nothing;
    calendar::LinkFault fault = calendar::LinkFault::None;
    platform::Outcome linked = calendar::linkIntoOwnFolder(m_dataFile, m_target, fault);
    if (fault == calendar::LinkFault::None) {
        m_step = Step::Linked;
        return linked;
    }
    if (fault == calendar::LinkFault::Failed)
        return linked;
#ifdef Q_OS_UNIX
    // Open, the old file stays readable after the rename, for the copy.
    m_opened = ::open(notes::nativePath(m_dataFile).constData(), O_RDONLY | O_CLOEXEC);
    if (m_opened < 0)
        return platform::Outcome::failed(qt_error_string(errno));
    m_step = Step::Opened;
    return platform::Outcome::done();
#else
    // Without POSIX calls, copied while it is still in its place.
    return backUp(m_dataFile, m_folder, m_today, m_defaultDataFile, nullptr, nullptr, m_key);
#endif
}

platform::Outcome SaveBackup::afterReplace(bool replaced)
{
    if (m_step == Step::Linked) {
        m_step = Step::Nothing;
        if (!replaced) {
            removeFile(m_target); // the day's backup is made by a Save that replaces the file
            return platform::Outcome::done();
        }
        platform::Outcome private_ = calendar::makeOwnerOnly(m_target);
        prune();
        return private_;
    }
    if (m_step == Step::Opened && !replaced) {
        m_step = Step::Nothing;
#ifdef Q_OS_UNIX
        ::close(std::exchange(m_opened, -1));
#endif
    }
    return platform::Outcome::done();
}

bool SaveBackup::copyPending() const
{
    return m_step == Step::Opened;
}

platform::Outcome SaveBackup::copyReplaced()
{
    if (m_step != Step::Opened)
        return platform::Outcome::done();
    m_step = Step::Nothing;
#ifdef Q_OS_UNIX
    int readError = 0;
    const int fd = m_opened;
    const calendar::FileProducer fromOldFile = [fd, &readError](const calendar::FileSink &sink) {
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd, buffer.data(), size_t(buffer.size()), at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                readError = errno;
            if (n <= 0 || !sink(QByteArrayView(buffer.constData(), n)))
                return;
            at += n;
        }
    };
    // A copy cut short by a read error must not stand as the day's backup.
    const auto wholeRead = [&readError] {
        return readError == 0 ? platform::Outcome::done()
                              : platform::Outcome::failed(qt_error_string(readError));
    };
    const platform::Outcome copied = calendar::writeFileAtomically(
        m_target, fromOldFile, {calendar::FileAccess::OwnerOnly, wholeRead});
    ::close(std::exchange(m_opened, -1));
    if (copied)
        prune();
    return copied;
#else
    return platform::Outcome::done();
#endif
}

void SaveBackup::prune()
{
    recovery::prune(m_folder, m_prefix, m_today);
}

} // namespace recovery
