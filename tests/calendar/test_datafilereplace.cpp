// The save's replacement seen from outside it: the last look at the old file before the
// rename, and the new files of saves that were killed before their rename.
#include "calendar/atomicfile.h"
#include "calendar/datafilesave.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using calendar_tests::readFile;
using calendar_tests::writeFile;

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(SaveDataFile, TheLastLookBeforeTheRenameCanStopIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    writeFile(path, "old\r\n");
    int asked = 0;
    bool replacedMeanwhile = false;
    const platform::Outcome stopped = calendar::saveDataFile(
        path, "new\r\n",
        [&] {
            ++asked;
            // The new file is complete beside the old one when the question comes.
            EXPECT_EQ(entries(dir.path()).size(), 2);
            return false;
        },
        nullptr, &replacedMeanwhile);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(stopped.ok());
    EXPECT_TRUE(replacedMeanwhile);
    EXPECT_FALSE(stopped.reason().isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("old\r\n"));
    EXPECT_EQ(entries(dir.path()), QStringList(QStringLiteral("diary.cal")));

    const platform::Outcome done = calendar::saveDataFile(
        path, "new\r\n", [] { return true; }, nullptr, &replacedMeanwhile);
    EXPECT_TRUE(done.ok());
    EXPECT_FALSE(replacedMeanwhile);
    EXPECT_EQ(readFile(path), QByteArray("new\r\n"));
}

// The names of the new files of saves, as the save gives them: each save is stopped before
// its rename, and its new file's name noted.
QStringList namesOfNewFiles(const QString &path, int count)
{
    const QString folder = QFileInfo(path).absolutePath();
    QStringList names;
    for (int i = 0; i < count; ++i) {
        (void)calendar::saveDataFile(path, "new\r\n", [&] {
            for (const QString &name : entries(folder))
                if (name.startsWith(QStringLiteral("diary.cal.")) && !names.contains(name))
                    names << name;
            return false;
        });
    }
    return names;
}

TEST(RemoveUnfinishedWrites, DeletesOnlyTheUsersOwnNewFilesOfThisDataFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    writeFile(path, "the diary\r\n");
    const QStringList stale = namesOfNewFiles(path, 3);
    ASSERT_EQ(stale.size(), 3);
    // Names a user or another program may give, some of them of the same shape.
    const QStringList others = {QStringLiteral("diary.cal.lock"),
        QStringLiteral("diary.cal.backup"), QStringLiteral("diary.cal.Copy01"),
        QStringLiteral("diary.cal.") + stale[0].right(6).left(5), stale[0] + QStringLiteral("7"),
        QStringLiteral("other.cal.") + stale[0].right(6)};
    for (const QString &name : stale + others)
        writeFile(dir.filePath(name), "x");
    // A folder and a symbolic link by such a name are no new file of a save.
    ASSERT_TRUE(QDir(dir.path()).mkdir(stale[1] + QStringLiteral("x")));
    ASSERT_TRUE(QFile::remove(dir.filePath(stale[1])));
    ASSERT_TRUE(QDir(dir.path()).rename(stale[1] + QStringLiteral("x"), stale[1]));
    ASSERT_TRUE(QFile::remove(dir.filePath(stale[2])));
    ASSERT_TRUE(QFile::link(path, dir.filePath(stale[2])));

    EXPECT_EQ(calendar::removeUnfinishedWrites(path), 1);
    QStringList left = others;
    left << QStringLiteral("diary.cal") << stale[1] << stale[2];
    left.sort();
    EXPECT_EQ(entries(dir.path()), left);
    EXPECT_EQ(readFile(path), QByteArray("the diary\r\n"));
}

TEST(RemoveUnfinishedWrites, AnotherUsersFileIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    writeFile(path, "the diary\r\n");
    const QString theirs = dir.filePath(namesOfNewFiles(path, 1).value(0));
    writeFile(theirs, "x");
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    EXPECT_EQ(calendar::removeUnfinishedWrites(path), 0);
    EXPECT_TRUE(QFile::exists(theirs));
}

} // namespace
