// Daily backups: their names, one copy before the first Save of a day, the 30 newest kept,
// and a folder that cannot be written.
#include "files.h"
#include "recovery/backups.h"
#include "recovery/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using recoverytest::readFile;
using recoverytest::writeFile;

const QDate kDay(2026, 12, 22);

TEST(BackupFileName, DateAfterTheNameAndAHashForAnyButTheDefaultFile)
{
    QTemporaryDir dir;
    const QString defaultFile = dir.filePath(QStringLiteral("share/DendraCal2.cal"));
    const QString hash = recovery::pathHash(dir.filePath(QStringLiteral("work/diary.cal")), 8);
    EXPECT_EQ(hash.size(), 8);
    EXPECT_EQ(recovery::backupFileName(defaultFile, kDay, defaultFile),
        QStringLiteral("DendraCal2-2026-12-22.cal"));
    EXPECT_EQ(
        recovery::backupFileName(dir.filePath(QStringLiteral("work/diary.cal")), kDay, defaultFile),
        QStringLiteral("diary-%1-2026-12-22.cal").arg(hash));
    // The same name as the default file, in another folder, is another diary.
    const QString twin = recovery::backupFileName(
        dir.filePath(QStringLiteral("usb/DendraCal2.cal")), kDay, defaultFile);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^DendraCal2-[0-9a-f]{8}-2026-12-22\\.cal$"))
                    .match(twin)
                    .hasMatch())
        << twin.toStdString();
    const QString other = dir.filePath(QStringLiteral("work/Notes.CAL"));
    EXPECT_EQ(recovery::backupFileName(other, QDate(2027, 1, 2), defaultFile),
        QStringLiteral("Notes-%1-2027-01-02.cal").arg(recovery::pathHash(other, 8)));
}

struct BackupFixture
{
    BackupFixture()
        : dataFile(dir.filePath(QStringLiteral("DendraCal2.cal")))
        , backups(dir.filePath(QStringLiteral("backups")))
    { }

    // The backup before a Save of the day, then the Save's bytes in the data file.
    struct Backup
    {
        platform::Outcome outcome;
        bool made;
    };
    Backup save(const QDate &day, const QByteArray &bytes)
    {
        bool made = true;
        platform::Outcome outcome
            = recovery::backUpBeforeSave(dataFile, backups, day, dataFile, &made);
        writeFile(dataFile, bytes);
        return {std::move(outcome), made};
    }

    QStringList copies() const
    {
        return QDir(backups).entryList({QStringLiteral("*.cal")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    QString dataFile;
    QString backups;
};

TEST(BackUpBeforeSave, OnlyTheFirstSaveOfADayKeepsTheFileAsItWas)
{
    BackupFixture f;
    // No file yet: nothing to keep.
    auto r = f.save(kDay, "first");
    EXPECT_TRUE(r.outcome);
    EXPECT_FALSE(r.made);
    EXPECT_TRUE(f.copies().isEmpty());

    r = f.save(kDay.addDays(1), "second");
    EXPECT_TRUE(r.outcome);
    EXPECT_TRUE(r.made);
    r = f.save(kDay.addDays(1), "third");
    EXPECT_TRUE(r.outcome);
    EXPECT_FALSE(r.made);
    r = f.save(kDay.addDays(2), "fourth");
    EXPECT_TRUE(r.made);

    EXPECT_EQ(f.copies(),
        QStringList({QStringLiteral("DendraCal2-2026-12-23.cal"),
            QStringLiteral("DendraCal2-2026-12-24.cal")}));
    EXPECT_EQ(readFile(f.backups + QStringLiteral("/DendraCal2-2026-12-23.cal")), "first");
    EXPECT_EQ(readFile(f.backups + QStringLiteral("/DendraCal2-2026-12-24.cal")), "third");
}

TEST(BackUpBeforeSave, ThirtyOneDaysKeepTheThirtyNewestOfThisFileOnly)
{
    BackupFixture f;
    // Another diary's copies in the same folder, under a name that begins alike.
    const QString other = f.dir.filePath(QStringLiteral("usb/DendraCal2.cal"));
    ASSERT_TRUE(QDir().mkpath(f.dir.filePath(QStringLiteral("usb"))));
    ASSERT_TRUE(writeFile(other, "other diary"));
    bool made = false;
    ASSERT_TRUE(
        recovery::backUpBeforeSave(other, f.backups, kDay.addDays(-100), f.dataFile, &made));
    ASSERT_TRUE(made);

    ASSERT_TRUE(writeFile(f.dataFile, "day 0"));
    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(f.save(kDay.addDays(i), QByteArray("day ") + QByteArray::number(i + 1)).made);

    const QStringList copies = f.copies();
    ASSERT_EQ(copies.size(), 31); // 30 of this diary, 1 of the other
    EXPECT_EQ(copies.filter(QRegularExpression(QStringLiteral("^DendraCal2-\\d{4}-"))).size(), 30);
    EXPECT_FALSE(copies.contains(QStringLiteral("DendraCal2-2026-12-22.cal")));
    EXPECT_EQ(readFile(f.backups + QStringLiteral("/DendraCal2-2026-12-23.cal")), "day 1");
    EXPECT_EQ(readFile(f.backups + QStringLiteral("/DendraCal2-2027-01-21.cal")), "day 30");
    EXPECT_TRUE(QFileInfo::exists(
        f.backups + u'/' + recovery::backupFileName(other, kDay.addDays(-100), f.dataFile)));
}

TEST(BackUpBeforeSave, AFolderThatCannotBeWrittenSaysWhy)
{
    BackupFixture f;
    ASSERT_TRUE(writeFile(f.dataFile, "kept"));
    ASSERT_TRUE(writeFile(f.backups, "a file where the folder should be"));
    bool made = true;
    const platform::Outcome r
        = recovery::backUpBeforeSave(f.dataFile, f.backups, kDay, f.dataFile, &made);
    EXPECT_FALSE(r);
    EXPECT_FALSE(made);
    EXPECT_FALSE(r.reason().isEmpty());
    EXPECT_EQ(readFile(f.dataFile), "kept");
}

} // namespace
