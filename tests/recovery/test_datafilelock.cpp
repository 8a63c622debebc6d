// The data file's lock: held once, the holder named to a second program, a dead holder's lock
// and one that names nobody taken over, names that are not UTF-8, and a folder where no lock
// can be made.
#include "files.h"
#include "notes/datafile.h"
#include "recovery/datafilelock.h"
#include "recovery/folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Both locks belong to this one process, so the second is refused although the process named in
// the lock file is its own and alive.
TEST(DataFileLock, HeldOnceAndTheHolderNamed)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    recovery::DataFileLock first(dataFile);
    ASSERT_EQ(first.tryLock(), recovery::LockStatus::Locked);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("diary.cal.lock"))));

    recovery::DataFileLock second(dataFile);
    ASSERT_EQ(second.tryLock(), recovery::LockStatus::HeldElsewhere);
    // The failed tryLock() comes first; holder() then tells whom it met.
    const recovery::LockHolder holder = second.holder();
    EXPECT_EQ(holder.pid, QCoreApplication::applicationPid());
    EXPECT_EQ(holder.host, QSysInfo::machineHostName());

    first.unlock();
    EXPECT_EQ(second.tryLock(), recovery::LockStatus::Locked);
}

// Takes the number of a process that did run and has ended, so the lock file names a plausible but
// dead holder. The host must be this one, since a process number says nothing about another
// machine.
TEST(DataFileLock, ALockOfAProcessThatIsGoneIsTakenOver)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    // Read while the process is still known to QProcess; after waitForFinished() it would be 0.
    const qint64 pid = gone.processId();
    // Also collects the ended process, which would otherwise linger as a zombie and still count as
    // existing.
    ASSERT_TRUE(gone.waitForFinished());
    // What a lock file holds: the process, the program and the host.
    ASSERT_TRUE(recoverytest::writeFile(recovery::DataFileLock::lockPath(dataFile),
        QByteArray::number(pid) + "\ndendra-calendar\n" + QSysInfo::machineHostName().toUtf8()
            + "\n"));

    recovery::DataFileLock lock(dataFile);
    EXPECT_EQ(lock.tryLock(), recovery::LockStatus::Locked);
}

TEST(DataFileLock, NoLockWhereNoneCanBeMadeIsNoHolder)
{
    QTemporaryDir dir;
    // The data file's folder is a file, so that no lock can be made even by root.
    ASSERT_TRUE(recoverytest::writeFile(dir.filePath(QStringLiteral("folder")), "x"));
    recovery::DataFileLock lock(dir.filePath(QStringLiteral("folder/diary.cal")));
    // Kept apart from HeldElsewhere: there is no other program to name, only an error to show.
    EXPECT_EQ(lock.tryLock(), recovery::LockStatus::Unavailable);
    EXPECT_FALSE(lock.error().isEmpty());
    EXPECT_FALSE(lock.isLocked());
}

// Checked both ways round: first Qt's lock keeps ours out, then ours keeps Qt's out, and each side
// can read the process number the other wrote.
TEST(DataFileLock, QtsLockFileAndThisOneSeeEachOther)
{
    // An earlier version of the program locked with Qt's lock file.
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    QLockFile qt(recovery::DataFileLock::lockPath(dataFile));
    // With 0 a lock does not become stale by its age, so the outcome depends only on the holder.
    qt.setStaleLockTime(0);
    ASSERT_TRUE(qt.tryLock(0));
    recovery::DataFileLock ours(dataFile);
    EXPECT_EQ(ours.tryLock(), recovery::LockStatus::HeldElsewhere);
    EXPECT_TRUE(ours.holder().known);
    EXPECT_EQ(ours.holder().pid, QCoreApplication::applicationPid());
    qt.unlock();

    ASSERT_EQ(ours.tryLock(), recovery::LockStatus::Locked);
    QLockFile later(recovery::DataFileLock::lockPath(dataFile));
    later.setStaleLockTime(0);
    EXPECT_FALSE(later.tryLock(0));
    // This error means that another holder has the lock, not that the file could not be made or
    // read.
    EXPECT_EQ(later.error(), QLockFile::LockFailedError);
    qint64 pid = 0;
    ASSERT_TRUE(later.getLockInfo(&pid, nullptr, nullptr));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
}

// The two names differ in one byte that is not valid UTF-8. An ordinary decoding could turn both
// into the same text, and the second diary would then seem locked by the first.
TEST(DataFileLock, NameThatIsNotUtf8HasItsOwnLockBesideIt)
{
    QTemporaryDir dir;
    const QString folder = notes::decodeFileName(QFile::encodeName(dir.path()));
    recovery::DataFileLock e9(folder + notes::decodeFileName("/caf\xE9.cal"));
    recovery::DataFileLock e8(folder + notes::decodeFileName("/caf\xE8.cal"));
    ASSERT_EQ(e9.tryLock(), recovery::LockStatus::Locked);
    ASSERT_EQ(e8.tryLock(), recovery::LockStatus::Locked);
    QStringList names = recovery::entryNames(folder);
    // Sorted here, so the checks do not depend on the order in which the folder lists its entries.
    names.sort();
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(notes::encodeFileName(names[0]), QByteArray("caf\xE8.cal.lock"));
    EXPECT_EQ(notes::encodeFileName(names[1]), QByteArray("caf\xE9.cal.lock"));
    e9.unlock();
    // unlock() removes its own lock file; the one left belongs to e8.
    EXPECT_EQ(recovery::entryNames(folder).size(), 1);
}

TEST(DataFileLock, ALockFileThatNamesNoProcessIsStaleUnlessHeld)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    const QString lockFile = recovery::DataFileLock::lockPath(dataFile);
    // Unreadable content from a fixed formula, so that each run sees the same bytes: 7, 158, 53
    // and so on.
    QByteArray noise(64, Qt::Uninitialized);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 151 + 7) % 256);
    // Three ways to name nobody: bytes that are no text, an empty file, and a process number of 0.
    for (const QByteArray &bytes : {noise, QByteArray(), QByteArray("0\n\n\n")}) {
        ASSERT_TRUE(recoverytest::writeFile(lockFile, bytes));
        recovery::DataFileLock lock(dataFile);
        EXPECT_EQ(lock.tryLock(), recovery::LockStatus::Locked) << bytes.toHex().toStdString();
    }

    // Held by a program that wrote nothing into it: said as such, not as "process 0".
    ASSERT_TRUE(recoverytest::writeFile(lockFile, noise));
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // flock() belongs to the opened file, not to the process, so this lock stands in the way of
    // DataFileLock even though both are in the same process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    recovery::DataFileLock lock(dataFile);
    EXPECT_EQ(lock.tryLock(), recovery::LockStatus::HeldElsewhere);
    EXPECT_FALSE(lock.holder().known);
    ::close(fd);
    // Closing the only descriptor ended the flock. The content is the same noise as before, so it
    // was the held lock and not the bytes that kept the first try out.
    EXPECT_EQ(lock.tryLock(), recovery::LockStatus::Locked);
}

} // namespace
