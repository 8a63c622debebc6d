// The data file's lock: held once, the holder named to a second program, a dead holder's lock
// taken over, and a folder where no lock can be made.
#include "files.h"
#include "recovery/datafilelock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DataFileLock, HeldOnceAndTheHolderNamed)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    recovery::DataFileLock first(dataFile);
    ASSERT_EQ(first.tryLock(), recovery::LockStatus::Locked);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("diary.cal.lock"))));

    recovery::DataFileLock second(dataFile);
    ASSERT_EQ(second.tryLock(), recovery::LockStatus::HeldElsewhere);
    const recovery::LockHolder holder = second.holder();
    EXPECT_EQ(holder.pid, QCoreApplication::applicationPid());
    EXPECT_EQ(holder.host, QSysInfo::machineHostName());

    first.unlock();
    EXPECT_EQ(second.tryLock(), recovery::LockStatus::Locked);
}

TEST(DataFileLock, ALockOfAProcessThatIsGoneIsTakenOver)
{
    QTemporaryDir dir;
    const QString dataFile = dir.filePath(QStringLiteral("diary.cal"));
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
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
    EXPECT_EQ(lock.tryLock(), recovery::LockStatus::Unavailable);
    EXPECT_FALSE(lock.error().isEmpty());
    EXPECT_FALSE(lock.isLocked());
}

} // namespace
