// The Save on a thread of its own: changes made while it runs stay for the next Save, a merge
// keeping them; and the day's backup that it keeps, the replaced file itself where the backup
// folder is on the data file's file system, a copy where it is not.
#include "../recovery/files.h"
#include "calendar/datafilesave.h"
#include "filefixture.h"
#include "recovery/backups.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using calendartest::FileFixture;
using calendartest::kToday;
using recoverytest::readFile;

struct stat statOf(const QString &path)
{
    struct stat st = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

TEST(SaveInBackground, ChangesWhileItRunsStayUnsavedAndAMergeKeepsThem)
{
    FileFixture f;
    f.type(9, 22, 2002, "mine");
    // Another copy saved a day of its own over the file, seen before the Save.
    recovery::CalendarState other = f.state;
    other.notes.setCell(9, 24, 2002, QStringLiteral("theirs"));
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, FileFixture::fileOf(other)).ok());
    f.file->checkNow();
    ASSERT_TRUE(f.file->changedElsewhere());

    QSignalSpy finished(f.file.get(), &calendar::CalendarFile::saveFinished);
    ASSERT_TRUE(f.file->startSave());
    EXPECT_FALSE(f.file->startSave()) << "one Save at a time";
    // Typed while the Save runs: its result is taken in only on this thread, after this.
    f.type(9, 25, 2002, "typed meanwhile");
    f.calendar.setToDo(QStringLiteral("milk\r\nbread"));
    f.file->waitForSave();
    ASSERT_EQ(finished.count(), 1);
    const auto saved = finished.at(0).at(0).value<calendar::SaveOutcome>();
    ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
    EXPECT_TRUE(saved.merged);

    // The file holds the calendar as it was at Ctrl+S, merged with the other copy.
    notes::NoteTable onDisk;
    const notes::DataFileHeader header = notes::readDataFile(readFile(f.dataFile), onDisk);
    EXPECT_EQ(*onDisk.cell(9, 22, 2002), QStringLiteral("mine"));
    EXPECT_EQ(*onDisk.cell(9, 24, 2002), QStringLiteral("theirs"));
    EXPECT_EQ(onDisk.note(QDate(2002, 9, 25)), QString());
    EXPECT_EQ(header.toDo, QStringLiteral("milk"));
    // The calendar holds the merge and what was typed meanwhile, still unsaved.
    EXPECT_EQ(f.calendar.note(QDate(2002, 9, 24)), QStringLiteral("theirs"));
    EXPECT_EQ(f.calendar.note(QDate(2002, 9, 25)), QStringLiteral("typed meanwhile"));
    EXPECT_EQ(f.calendar.toDo(), QStringLiteral("milk\r\nbread"));
    EXPECT_TRUE(f.calendar.isModified());
    EXPECT_TRUE(f.file->hasUnsavedChanges());

    const calendar::SaveOutcome next = f.save();
    ASSERT_TRUE(next.outcome.ok()) << next.outcome.reason().toStdString();
    EXPECT_FALSE(next.merged) << "the file is the one the last Save wrote";
    EXPECT_EQ(readFile(f.dataFile), FileFixture::fileOf(f.state));
    EXPECT_TRUE(readFile(f.dataFile).contains("typed meanwhile"));
    EXPECT_FALSE(f.file->hasUnsavedChanges());
    EXPECT_FALSE(f.calendar.isModified());
}

// The lock is taken once the window is up, and with it the leftovers of killed saves are
// deleted: a Save begun before that is no leftover.
TEST(SaveInBackground, TheCleanUpAtStartUpLeavesTheNewFileOfASaveInProgress)
{
    FileFixture f([](recovery::CalendarState &s) {
        const QString text = QStringLiteral("a day of the diary ").repeated(50);
        for (QDate d(1988, 1, 1); d.year() <= 2038; d = d.addDays(1))
            s.notes.setNote(d, text);
    });
    f.type(9, 22, 2002, "typed");
    QSignalSpy finished(f.file.get(), &calendar::CalendarFile::saveFinished);
    ASSERT_TRUE(f.file->startSave());
    int removed = 0;
    QElapsedTimer clock;
    clock.start();
    while (removed == 0 && clock.elapsed() < 300)
        removed += f.file->removeUnfinishedSaves();
    f.file->waitForSave();
    EXPECT_EQ(removed, 0);
    ASSERT_EQ(finished.count(), 1);
    const auto saved = finished.at(0).at(0).value<calendar::SaveOutcome>();
    EXPECT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
    EXPECT_TRUE(readFile(f.dataFile).contains("typed"));
}

// The backup of a data file with one name is that file itself, given a second name; one with
// other names of its own is a copy, so that what is done to them never reaches the backup.
TEST(SaveInBackground, TheDaysBackupIsTheReplacedFileOrACopyOfAFileWithOtherNames)
{
    for (const bool otherName : {false, true}) {
        SCOPED_TRACE(otherName ? "a data file with another name" : "a data file of one name");
        FileFixture f;
        const QByteArray asRead = readFile(f.dataFile);
        ASSERT_EQ(::chmod(QFile::encodeName(f.dataFile).constData(), 0644), 0);
        if (otherName) {
            ASSERT_EQ(::link(QFile::encodeName(f.dataFile).constData(),
                          QFile::encodeName(f.dataFile + QStringLiteral(".2")).constData()),
                0);
        }
        const ino_t oldFile = statOf(f.dataFile).st_ino;
        f.type(9, 22, 2002, "typed");
        const calendar::SaveOutcome saved = f.save();
        ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
        EXPECT_TRUE(saved.backupError.isEmpty()) << saved.backupError.toStdString();

        const QString backup = QDir(f.folders.backups)
                                   .filePath(recovery::backupFileName(
                                       f.dataFile, kToday, f.folders.defaultDataFile));
        EXPECT_EQ(readFile(backup), asRead);
        const struct stat kept = statOf(backup);
        EXPECT_EQ(kept.st_ino == oldFile, !otherName);
        EXPECT_EQ(kept.st_nlink, nlink_t(1));
        EXPECT_EQ(kept.st_mode & 07777, mode_t(0600)) << "a backup is private";
        EXPECT_EQ(statOf(QFileInfo(backup).absolutePath()).st_mode & 07777, mode_t(0700));
        const struct stat data = statOf(f.dataFile);
        EXPECT_EQ(data.st_mode & 07777, mode_t(0644)) << "the data file keeps its mode";
        EXPECT_EQ(data.st_nlink, nlink_t(1)) << "the new file has no name in the backups";
        EXPECT_TRUE(readFile(f.dataFile).contains("typed"));

        // Only the data file's own other names are told of, not the backup's.
        EXPECT_EQ(saved.notice.isEmpty(), !otherName) << saved.notice.toStdString();

        // The day's later Saves leave it as it is.
        f.type(9, 22, 2002, "typed again");
        const calendar::SaveOutcome later = f.save();
        ASSERT_TRUE(later.outcome.ok());
        EXPECT_TRUE(later.notice.isEmpty()) << later.notice.toStdString();
        EXPECT_EQ(readFile(backup), asRead);
    }
}

// A data file shared through an ACL: its second name in the backups drops it, with the mode.
TEST(SaveInBackground, TheLinkedBackupLetsNobodyElseIn)
{
    FileFixture f;
    const QByteArray native = QFile::encodeName(f.dataFile);
    const QByteArray acl = calendar_tests::aclLettingInUser(65534);
    if (::setxattr(
            native.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0)
        != 0)
        GTEST_SKIP() << "the file system holds no ACL: " << qt_error_string(errno).toStdString();
    const ino_t oldFile = statOf(f.dataFile).st_ino;
    f.type(9, 22, 2002, "typed");
    ASSERT_TRUE(f.save().outcome.ok());

    const QString backup
        = QDir(f.folders.backups)
              .filePath(recovery::backupFileName(f.dataFile, kToday, f.folders.defaultDataFile));
    ASSERT_EQ(statOf(backup).st_ino, oldFile);
    EXPECT_EQ(statOf(backup).st_mode & 0077, mode_t(0));
    char value[64];
    EXPECT_LT(::getxattr(QFile::encodeName(backup).constData(), "system.posix_acl_access", value,
                  sizeof value),
        0);
    // The data file, a new file, keeps what the old one had.
    EXPECT_GT(::getxattr(native.constData(), "system.posix_acl_access", value, sizeof value), 0);
}

TEST(SaveInBackground, ABackupFolderOnAnotherFileSystemGetsACopy)
{
    QTemporaryDir shm(QStringLiteral("/dev/shm/backups-XXXXXX"));
    FileFixture probe;
    if (!shm.isValid() || statOf(shm.path()).st_dev == statOf(probe.dataFile).st_dev)
        GTEST_SKIP() << "no other file system for the backups: /dev/shm is missing or is the "
                        "temporary folder's own";
    FileFixture f({}, shm.filePath(QStringLiteral("backups")));
    const QByteArray asRead = readFile(f.dataFile);
    const ino_t oldFile = statOf(f.dataFile).st_ino;
    f.type(9, 22, 2002, "typed");
    QSignalSpy failed(f.file.get(), &calendar::CalendarFile::backupFailed);
    ASSERT_TRUE(f.file->startSave());
    f.file->waitForWrites(); // the copy comes after the Save
    EXPECT_TRUE(readFile(f.dataFile).contains("typed"));

    const QString backup
        = QDir(f.folders.backups)
              .filePath(recovery::backupFileName(f.dataFile, kToday, f.folders.defaultDataFile));
    EXPECT_EQ(readFile(backup), asRead);
    EXPECT_NE(statOf(backup).st_ino, oldFile);
    EXPECT_EQ(statOf(backup).st_mode & 07777, mode_t(0600));
    EXPECT_EQ(failed.count(), 0);
}

} // namespace
