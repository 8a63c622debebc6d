// Daily backups: their names, one copy before the first Save of a day, the 30 newest kept and
// nothing else deleted, private copies, what stands at a backup's name, and a folder that
// cannot be written.
#include "files.h"
#include "notes/datafile.h"
#include "recovery/backups.h"
#include "recovery/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using recoverytest::readFile;
using recoverytest::writeFile;

// The tests count their days from this fixed date and hand it to the backup, so the expected names
// can be written out. It lies near the end of a year: thirty days on is 2027-01-21, so the year in
// the names changes too.
const QDate kDay(2026, 12, 22);

// Only names are worked out here; none of these files is made. The expected hashes come from
// pathHash() itself, so the test fixes their place and length, not their value.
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
    // Matched by pattern and not by pathHash(), which also fixes the form of the hash: eight
    // lower-case hex digits between name and date.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^DendraCal2-[0-9a-f]{8}-2026-12-22\\.cal$"))
                    .match(twin)
                    .hasMatch())
        << twin.toStdString();
    // The suffix is cut off though it is in capitals, and the backup ends in a lower-case ".cal".
    // The date checks the padding: 2 January gives "01-02".
    const QString other = dir.filePath(QStringLiteral("work/Notes.CAL"));
    EXPECT_EQ(recovery::backupFileName(other, QDate(2027, 1, 2), defaultFile),
        QStringLiteral("Notes-%1-2027-01-02.cal").arg(recovery::pathHash(other, 8)));
}

// A data file and a backup folder in a temporary folder, neither of them there at first. The data
// file is also passed as the default file, so its backups carry no hash.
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
    // Runs one Save of the given day in the program's order: the backup first, then the new bytes.
    // A copy therefore holds what the Save before it wrote, not `bytes`.
    Backup save(const QDate &day, const QByteArray &bytes)
    {
        // Starts as true, so that a false afterwards was set by the call.
        bool made = true;
        platform::Outcome outcome
            = recovery::backUpBeforeSave(dataFile, backups, day, dataFile, &made);
        writeFile(dataFile, bytes);
        return {std::move(outcome), made};
    }

    // Sorted by name, which for one diary is also by date. A folder not yet made gives an empty
    // list, and a link to an existing file is listed as a file.
    QStringList copies() const
    {
        return QDir(backups).entryList({QStringLiteral("*.cal")}, QDir::Files, QDir::Name);
    }

    // Stands before the two paths because members are initialized in the order of their
    // declaration, and both paths are built from it.
    QTemporaryDir dir;
    QString dataFile;
    QString backups;
};

// Of four Saves two make a copy. On the 23rd the file still holds "first", which is kept; the
// second Save of that day copies nothing, so "second" is in no backup; on the 24th "third" is
// kept.
TEST(BackUpBeforeSave, OnlyTheFirstSaveOfADayKeepsTheFileAsItWas)
{
    BackupFixture f;
    // No file yet: nothing to keep.
    auto r = f.save(kDay, "first");
    // Nothing to copy counts as success; only `made` tells it from a copy written.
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
    // Dated 2026-09-13, older than each copy made below. Pruning that counted the whole folder, or
    // went by the start of the name alone, would delete this one first.
    ASSERT_TRUE(
        recovery::backUpBeforeSave(other, f.backups, kDay.addDays(-100), f.dataFile, &made));
    ASSERT_TRUE(made);

    // The file has to exist before the loop, or the first round would have nothing to copy and
    // `made` would be false.
    ASSERT_TRUE(writeFile(f.dataFile, "day 0"));
    // Round i copies "day i" under the date kDay + i, then writes "day i+1". The last round, i =
    // 30, makes the 31st copy, and the oldest, "day 0" of 2026-12-22, has to go.
    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(f.save(kDay.addDays(i), QByteArray("day ") + QByteArray::number(i + 1)).made);

    const QStringList copies = f.copies();
    ASSERT_EQ(copies.size(), 31); // 30 of this diary, 1 of the other
    // Four digits and a hyphen right after the name fit a date only: in the other diary's name
    // eight hex digits stand there, so no hyphen can follow the fourth.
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
    // A plain file at the folder's name stops the folder from being made even for root, whom
    // missing permissions would not stop.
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

namespace {

// Permission bits of the entry itself: lstat() does not follow a link. If it fails, the zeroed
// struct gives mode 0, which matches none of the expected modes.
mode_t modeOf(const QString &path)
{
    struct stat st = {};
    EXPECT_EQ(::lstat(notes::encodeFileName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

} // namespace

TEST(BackUpBeforeSave, PrivateWhateverTheUmaskAndNamedInTheDataFilesOwnBytes)
{
    QTemporaryDir dir;
    const QString folder = notes::decodeFileName(QFile::encodeName(dir.path()));
    const QString dataFile = folder + notes::decodeFileName("/caf\xE9.cal");
    {
        // Opened with the system call and the encoded name, because the byte E9 alone is not valid
        // UTF-8 and the file must have exactly this name on disk.
        const int fd
            = ::open(notes::encodeFileName(dataFile).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "diary", 5), 5);
        ::close(fd);
    }
    const QString backups = folder + QStringLiteral("/data/backups");
    // A mask of 022 leaves files and folders readable by others, so the modes 0600 and 0700 below
    // can't come from the mask. It holds for the whole process and is put back before an ASSERT
    // can leave the test.
    const mode_t mask = ::umask(022);
    bool made = false;
    const platform::Outcome r
        = recovery::backUpBeforeSave(dataFile, backups, kDay, dataFile, &made);
    ::umask(mask);
    ASSERT_TRUE(made) << r.reason().toStdString();
    const QStringList names = recovery::entryNames(backups);
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(notes::encodeFileName(names[0]), QByteArray("caf\xE9-2026-12-22.cal"));
    const QString copy = backups + u'/' + names[0];
    EXPECT_EQ(notes::loadDataFile(copy).bytes, "diary");
    EXPECT_EQ(modeOf(copy), 0600u);
    EXPECT_EQ(modeOf(backups), 0700u);
    // The folder above the backups was missing too and is made as private as the backups folder.
    EXPECT_EQ(modeOf(folder + QStringLiteral("/data")), 0700u);
}

TEST(BackUpBeforeSave, WhatStandsAtTheDaysNameIsLeftAloneAndReported)
{
    BackupFixture f;
    ASSERT_TRUE(writeFile(f.dataFile, "diary"));
    ASSERT_TRUE(QDir().mkpath(f.backups));
    const QString other = f.dir.filePath(QStringLiteral("other.cal"));
    ASSERT_TRUE(writeFile(other, "another file"));
    const QString outside = f.dir.filePath(QStringLiteral("outside.cal"));
    // Each `plant` puts something other than a plain file at the day's name. The link to nothing
    // is the hard case: a check that follows links finds no file there, and a write through it
    // would create outside.cal.
    const struct
    {
        const char *what;
        std::function<void(const QString &)> plant;
    } cases[] = {
        {"a link to a file", [&](const QString &at) { ASSERT_TRUE(QFile::link(other, at)); }},
        {"a link to nothing", [&](const QString &at) { ASSERT_TRUE(QFile::link(outside, at)); }},
        {"a folder", [](const QString &at) { ASSERT_TRUE(QDir().mkdir(at)); }},
    };
    QDate day = kDay;
    for (const auto &c : cases) {
        // A new day for each case, so that what the last one planted is not in the way.
        day = day.addDays(1);
        const QString at = f.backups + u'/' + recovery::backupFileName(f.dataFile, day, f.dataFile);
        c.plant(at);
        bool made = true;
        const platform::Outcome r
            = recovery::backUpBeforeSave(f.dataFile, f.backups, day, f.dataFile, &made);
        // A failure, unlike a second Save on the same day, where the copy already there counts as
        // success.
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_FALSE(made) << c.what;
        EXPECT_TRUE(r.reason().contains(QFileInfo(at).fileName())) << r.reason().toStdString();
    }
    EXPECT_EQ(readFile(other), "another file");
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(readFile(f.dataFile), "diary");
}

TEST(BackUpBeforeSave, ThePruningDeletesOnlyNamesWithRealDatesOfItsOwnFiles)
{
    BackupFixture f;
    ASSERT_TRUE(writeFile(f.dataFile, "diary"));
    ASSERT_TRUE(QDir().mkpath(f.backups));
    // The user's files that look like backups but that the program could not have written,
    // and a link named like an old backup.
    const QStringList theUsers = {QStringLiteral("DendraCal2-1999-99-99.cal"),
        QStringLiteral("DendraCal2-2001-02-29.cal"), QStringLiteral("DendraCal2-2999-01-01.cal"),
        QStringLiteral("DendraCal2-1990-1-01.cal")};
    // Three are no dates as the program writes them: month 99, 29 February in 2001, a month of one
    // digit. The fourth, in 2999, is a real date but far after the Saves, and it stays as well.
    for (const QString &name : theUsers)
        ASSERT_TRUE(writeFile(f.backups + u'/' + name, "the user's"));
    // The name is a valid one and the oldest of all, so only its being a link keeps it from being
    // pruned.
    const QString link = f.backups + QStringLiteral("/DendraCal2-1990-01-01.cal");
    ASSERT_TRUE(QFile::link(f.dataFile, link));
    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(f.save(kDay.addDays(i), "day").made);

    for (const QString &name : theUsers)
        EXPECT_EQ(readFile(f.backups + u'/' + name), "the user's") << name.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // 30 + 4 + 1 = 35: the user's files and the link are neither deleted nor counted among the 30,
    // or fewer real backups would be left.
    EXPECT_EQ(f.copies().size(), 30 + theUsers.size() + 1);
    EXPECT_FALSE(QFileInfo::exists(f.backups + QStringLiteral("/DendraCal2-2026-12-22.cal")));
}
