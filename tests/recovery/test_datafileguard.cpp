// The data file's guard: Save with its backup and its merge of a file changed elsewhere, the
// recovery file of unsaved changes, and the watch of the file.
#include "calendar/datafilesave.h"
#include "files.h"
#include "guardfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using recoverytest::GuardFixture;
using recoverytest::kToday;
using recoverytest::readFile;
using recoverytest::writeFile;

// Follows one change through the guard: typed, written to the recovery file after the fixture's
// delay of 100 ms, then saved, which leaves the old file as a backup and no recovery file.
TEST(DataFileGuard, SaveKeepsTheDaysBackupAndRemovesTheRecoveryFile)
{
    GuardFixture f;
    // Read before anything is typed, since the backup must hold the file as it was before the
    // Save.
    const QByteArray asRead = readFile(f.dataFile);
    f.type(9, 22, 2002, "typed");
    EXPECT_TRUE(f.guard->hasUnsavedChanges());
    QSignalSpy failed(f.guard.get(), &recovery::DataFileGuard::recoveryWriteFailed);
    // qWaitFor() runs the event loop while it waits, so the delayed write can take place; two
    // seconds leave ample room for the 100 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(f.guard->recoveryPath()); }, 2000));

    const recovery::GuardedSave saved = f.save();
    ASSERT_TRUE(saved.result.ok) << saved.result.error.toStdString();
    EXPECT_FALSE(saved.merged);
    EXPECT_TRUE(saved.backupError.isEmpty());
    EXPECT_FALSE(f.guard->hasUnsavedChanges());
    EXPECT_EQ(readFile(f.dataFile), GuardFixture::fileOf(f.state));
    // Lets writes in the background end first, so that the check below does not race with one.
    f.guard->waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(f.guard->recoveryPath()));
    // With no backup made, value(0) is an empty name and the path is the folder itself; readFile()
    // then gives "<unreadable>" and the comparison fails without a crash.
    EXPECT_EQ(readFile(f.folders.backups + QStringLiteral("/")
                  + QDir(f.folders.backups).entryList(QDir::Files).value(0)),
        asRead);
    EXPECT_EQ(failed.count(), 0);
}

// The merge has three sides: the file as remembered, the state in memory and the file on disk. The
// 22nd was changed on both sides and keeps both texts; the 23rd, the 24th and the to-do list were
// changed only on disk and are taken from there.
TEST(DataFileGuard, AFileChangedElsewhereIsMergedAtSave)
{
    GuardFixture f;
    f.type(9, 22, 2002, "mine");
    // The other copy saves its own changes over the file.
    recovery::CalendarState other = f.state;
    other.notes.setCell(9, 22, 2002, QStringLiteral("theirs"));
    other.notes.setCell(9, 23, 2002, QStringLiteral("theirs only"));
    other.notes.setCell(9, 24, 2002, QStringLiteral("new there"));
    other.toDo = QStringLiteral("milk\r\neggs");
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, GuardFixture::fileOf(other)).ok);

    QSignalSpy seen(f.guard.get(), &recovery::DataFileGuard::changedOnDisk);
    // Checks at once instead of waiting for the watch, so the signal can be counted right after
    // the call.
    f.guard->checkNow();
    EXPECT_EQ(seen.count(), 1);
    // Stays true because there are unsaved changes: the file is not simply read again but waits
    // for the merge at Save.
    EXPECT_TRUE(f.guard->changedElsewhere());
    f.guard->checkNow(); // already known: told once
    EXPECT_EQ(seen.count(), 1);

    const recovery::GuardedSave saved = f.save();
    ASSERT_TRUE(saved.result.ok) << saved.result.error.toStdString();
    EXPECT_TRUE(saved.merged);
    EXPECT_EQ(saved.keptBoth, QList<notes::CellIndex>({{9, 22, 2002}}));
    EXPECT_FALSE(saved.toDoKeptBoth);
    // My text comes first and theirs last. What stands between them is left open by the two
    // checks.
    EXPECT_TRUE(f.state.notes.text(9, 22, 2002).startsWith(QStringLiteral("mine\r\n")));
    EXPECT_TRUE(f.state.notes.text(9, 22, 2002).endsWith(QStringLiteral("\r\ntheirs")));
    EXPECT_EQ(f.state.notes.text(9, 23, 2002), QStringLiteral("theirs only"));
    EXPECT_EQ(f.state.notes.text(9, 24, 2002), QStringLiteral("new there"));
    EXPECT_EQ(f.state.toDo, other.toDo);
    // The Save brings the merged notes into the state in memory as well as into the file, so both
    // must agree afterwards.
    EXPECT_EQ(readFile(f.dataFile), GuardFixture::fileOf(f.state));
    EXPECT_FALSE(f.guard->changedElsewhere());

    // Saved and unchanged since: the next Save merges nothing.
    f.type(9, 25, 2002, "later");
    // The file just saved is the new base of the comparison. Were the old one kept, the guard
    // would take its own Save for a change made elsewhere.
    const recovery::GuardedSave next = f.save();
    EXPECT_TRUE(next.result.ok);
    EXPECT_FALSE(next.merged);
}

// The guard may already hold the bytes of the first change when the second arrives. Save must go
// by the file as it is then: merging the earlier bytes would lose the note of the 24th.
TEST(DataFileGuard, AFileChangedAgainAfterItWasSeenIsMergedAsItIsAtSave)
{
    GuardFixture f;
    f.type(9, 22, 2002, "mine");
    // Copied after "mine" was typed, so both sides have the same text on the 22nd and it stays a
    // plain "mine", not two texts joined.
    recovery::CalendarState other = f.state;
    other.notes.setCell(9, 23, 2002, QStringLiteral("first change there"));
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, GuardFixture::fileOf(other)).ok);
    f.guard->checkNow(); // seen, and read in the background
    ASSERT_TRUE(f.guard->changedElsewhere());
    other.notes.setCell(9, 24, 2002, QStringLiteral("second change there"));
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, GuardFixture::fileOf(other)).ok);

    const recovery::GuardedSave saved = f.save();
    ASSERT_TRUE(saved.result.ok) << saved.result.error.toStdString();
    EXPECT_TRUE(saved.merged);
    EXPECT_EQ(f.state.notes.text(9, 22, 2002), QStringLiteral("mine"));
    EXPECT_EQ(f.state.notes.text(9, 23, 2002), QStringLiteral("first change there"));
    EXPECT_EQ(f.state.notes.text(9, 24, 2002), QStringLiteral("second change there"));
    EXPECT_EQ(readFile(f.dataFile), GuardFixture::fileOf(f.state));
}

TEST(DataFileGuard, AFileThatCannotBeReadAtSaveFailsTheSave)
{
    GuardFixture f;
    f.type(9, 22, 2002, "mine");
    // The length is given because the fourth byte is a NUL; without it the array would end there,
    // after three bytes.
    const QByteArray binary("1\r\n\0\r\n", 6);
    ASSERT_TRUE(writeFile(f.dataFile, binary));
    const recovery::GuardedSave saved = f.save();
    EXPECT_FALSE(saved.result.ok);
    EXPECT_FALSE(saved.result.error.isEmpty());
    // A Save that can't merge writes nothing: the file keeps its bytes, and the changes stay in
    // memory, still marked as unsaved.
    EXPECT_EQ(readFile(f.dataFile), binary);
    EXPECT_TRUE(f.guard->hasUnsavedChanges());
    EXPECT_EQ(f.state.notes.text(9, 22, 2002), QStringLiteral("mine"));
}

TEST(DataFileGuard, ABackupThatFailsIsToldOnceAndNeverStopsTheSave)
{
    GuardFixture f;
    ASSERT_TRUE(writeFile(f.folders.backups, "a file where the folder should be"));
    f.type(9, 22, 2002, "first");
    const recovery::GuardedSave first = f.save();
    EXPECT_TRUE(first.result.ok);
    EXPECT_FALSE(first.backupError.isEmpty());
    f.type(9, 22, 2002, "second");
    // Saved as of the next day, so that a backup is due again. The folder is still a plain file,
    // yet the error is not told a second time.
    const recovery::GuardedSave second = f.save(kToday.addDays(1));
    EXPECT_TRUE(second.result.ok);
    EXPECT_TRUE(second.backupError.isEmpty());
    EXPECT_EQ(readFile(f.dataFile), GuardFixture::fileOf(f.state));
}

// Two rounds, because a rename puts a new file in the old one's place: a watch tied to the first
// file would see one change and then fall silent.
TEST(DataFileGuard, TheWatchSeesAFileReplacedElsewhereTimeAfterTime)
{
    GuardFixture f;
    QSignalSpy seen(f.guard.get(), &recovery::DataFileGuard::changedOnDisk);
    recovery::CalendarState other = f.state;
    for (const char *text : {"first elsewhere", "second elsewhere"}) {
        other.notes.setCell(9, 22, 2002, QString::fromUtf8(text));
        const QByteArray bytes = GuardFixture::fileOf(other);
        ASSERT_TRUE(calendar::saveDataFile(f.dataFile, bytes).ok); // renamed over the old file
        // No checkNow() here: the signal has to come from the watch itself, while wait() runs the
        // event loop.
        ASSERT_TRUE(seen.wait(3000)) << text;
        const auto check = seen.takeFirst().at(0).value<recovery::ChangeCheck>();
        EXPECT_EQ(check.bytes, bytes);
        EXPECT_FALSE(f.guard->changedElsewhere()); // nothing unsaved: read again at once
        // What the window does: read the file again and remember it.
        notes::NoteTable reread;
        const notes::DataFileHeader header = notes::readDataFile(check.bytes, reread);
        // Remembers the stamp that belongs to the bytes just read. A stamp taken anew could
        // already be that of a later change, which would then pass as known.
        f.guard->remember(reread, header.toDo.value_or(QString()), check.stamp);
        // Drops further signals for the same change, so that takeFirst() in the next round gets
        // the new one.
        seen.clear();
    }
    // Nothing elsewhere, nothing told.
    EXPECT_FALSE(seen.wait(300));
}

TEST(DataFileGuard, TheHashOfTheFileAsReadComesLaterAndTellsATouchFromAChange)
{
    GuardFixture f;
    const QByteArray bytes = readFile(f.dataFile);
    QSignalSpy seen(f.guard.get(), &recovery::DataFileGuard::changedOnDisk);
    // Moves only the file's time and leaves its bytes. The two calls use 60 and 120 seconds, so
    // the second time differs from the first.
    const auto touch = [&](int seconds) {
        QFile file(f.dataFile);
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(
                QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
    };
    // Read without the hash: a touch looks like a change.
    f.guard->remember(f.state.notes, f.state.toDo, recovery::stampOf(f.dataFile));
    ASSERT_TRUE(touch(60));
    f.guard->checkNow();
    EXPECT_EQ(seen.count(), 1);

    // With the hash worked out in the background, the next touch is seen for what it is.
    f.guard->remember(f.state.notes, f.state.toDo, recovery::stampOf(f.dataFile));
    f.guard->hashInBackground(bytes);
    // The order matters: first the background work ends, then processEvents() runs what it has
    // queued for this thread. Only after that can the guard be expected to know the hash.
    f.guard->waitForWrites();
    QCoreApplication::processEvents();
    ASSERT_TRUE(touch(120));
    f.guard->checkNow();
    // Still the one signal from before: the time differs, but the hash shows the same bytes.
    EXPECT_EQ(seen.count(), 1);
}

TEST(DataFileGuard, RecoveryWrittenAtOnceOfferedAtTheNextStartAndSetAside)
{
    GuardFixture f;
    // With nothing unsaved this succeeds without writing a file.
    EXPECT_TRUE(f.guard->writeRecoveryNow().ok);
    EXPECT_FALSE(QFileInfo::exists(f.guard->recoveryPath())) << "nothing unsaved";
    f.state.notes.setCell(9, 22, 2002, QStringLiteral("before the signal"));
    f.guard->changed();
    // Writes without waiting for the delay, so the file is there when the call returns.
    ASSERT_TRUE(f.guard->writeRecoveryNow().ok);

    // The next start, the program having ended without a Save.
    recovery::DataFileGuard next(
        f.dataFile, [] { return recovery::CalendarState(); }, f.folders);
    const QDateTime now = QDateTime::currentDateTime();
    const QList<recovery::RecoveredFile> files = next.readRecovery(now);
    ASSERT_EQ(files.size(), 1);
    const recovery::RecoveredFile &r = files[0];
    ASSERT_EQ(r.status, recovery::RecoveryStatus::Read) << r.error.toStdString();
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.notes.text(9, 22, 2002), QStringLiteral("before the signal"));
    // Declining keeps the file under a name ending in ".set-aside", so it is no longer offered but
    // not lost.
    EXPECT_TRUE(next.declineRecovery(r, now));
    EXPECT_TRUE(next.readRecovery(now).isEmpty());
    EXPECT_EQ(QDir(f.folders.state).entryList({QStringLiteral("*.set-aside")}).size(), 1);

    // No at closing gives the changes up: the file and a write still waiting.
    ASSERT_TRUE(f.guard->writeRecoveryNow().ok);
    ASSERT_TRUE(QFileInfo::exists(f.guard->recoveryPath()));
    // Leaves a delayed write waiting beside the file already written. discardChanges() has to deal
    // with both, or the write would bring the file back.
    f.guard->changed();
    f.guard->discardChanges();
    f.guard->waitForWrites();
    EXPECT_FALSE(f.guard->hasUnsavedChanges());
    EXPECT_FALSE(QFileInfo::exists(f.guard->recoveryPath()));
}

} // namespace
