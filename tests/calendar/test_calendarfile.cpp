// The file service: Save with its backup and its merge of a file changed elsewhere, the
// recovery file of unsaved changes, the watch of the file, and loading.
#include "../recovery/files.h"
#include "calendar/datafilesave.h"
#include "filefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using calendartest::FileFixture;
using calendartest::kToday;
using recoverytest::readFile;
using recoverytest::writeFile;

// Runs the file service against real files on disk and checks bytes, outcomes and signals. The
// usual path is an edit through the fixture, which makes unsaved changes, then a Save, after which
// the data file must hold the very bytes that fileOf gives for the fixture's state. A merge goes
// into that state too, so the same comparison covers it. A copy changed elsewhere is made by
// writing straight to the data file's path, past the service, which can then learn of it from the
// disk alone. Recovery files may be written or removed in the background, so checks that one is
// gone wait for pending writes first.
TEST(CalendarFile, SaveKeepsTheDaysBackupAndRemovesTheRecoveryFile)
{
    FileFixture f;
    // Taken before the edit: the backup must hold these bytes, not the ones the Save writes.
    const QByteArray asRead = readFile(f.dataFile);
    f.type(9, 22, 2002, "typed");
    EXPECT_TRUE(f.file->hasUnsavedChanges());
    QSignalSpy failed(f.file.get(), &calendar::CalendarFile::recoveryWriteFailed);
    // No call asks for this write; it follows the edit by itself. qWaitFor runs the event loop for
    // up to two seconds so that it can happen, and without it the later check that the file is
    // gone could pass with no file ever written.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(f.file->recoveryPath()); }, 2000));

    const calendar::SaveOutcome saved = f.save();
    ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
    EXPECT_FALSE(saved.merged);
    EXPECT_TRUE(saved.backupError.isEmpty());
    EXPECT_FALSE(f.file->hasUnsavedChanges());
    EXPECT_EQ(readFile(f.dataFile), FileFixture::fileOf(f.state));
    // Without this wait the check below could look while a recovery write or removal is still
    // under way.
    f.file->waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(f.file->recoveryPath()));
    // The backup's name is not spelled out here, so the first file of the folder is taken. With an
    // empty folder value(0) gives an empty name instead of an index out of range.
    EXPECT_EQ(readFile(f.folders.backups + QStringLiteral("/")
                  + QDir(f.folders.backups).entryList(QDir::Files).value(0)),
        asRead);
    EXPECT_EQ(failed.count(), 0);
}

TEST(CalendarFile, AFileChangedElsewhereIsMergedAtSave)
{
    FileFixture f;
    f.type(9, 22, 2002, "mine");
    // The other copy saves its own changes over the file.
    recovery::CalendarState other = f.state;
    // The copy was taken after "mine" was typed, so the 22nd now differs on both sides, while the
    // 23rd, the 24th and the to-do text differ through the other side alone. One conflict and
    // three one-sided changes go into the merge.
    other.notes.setCell(9, 22, 2002, QStringLiteral("theirs"));
    other.notes.setCell(9, 23, 2002, QStringLiteral("theirs only"));
    other.notes.setCell(9, 24, 2002, QStringLiteral("new there"));
    other.toDo = QStringLiteral("milk\r\neggs");
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, FileFixture::fileOf(other)).ok());

    QSignalSpy seen(f.file.get(), &calendar::CalendarFile::changedOnDisk);
    f.file->checkNow();
    // Nothing runs the event loop between the call and the count, so the signal has to come during
    // checkNow itself.
    EXPECT_EQ(seen.count(), 1);
    // The flag stays set because "mine" is unsaved. With nothing unsaved the file would be read
    // again at once and the flag would be false, as the test of the watch shows.
    EXPECT_TRUE(f.file->changedElsewhere());
    f.file->checkNow(); // already known: told once
    EXPECT_EQ(seen.count(), 1);

    const calendar::SaveOutcome saved = f.save();
    ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
    EXPECT_TRUE(saved.merged);
    // A cell is named by month, day and year. The 23rd is missing from the list although both
    // copies hold text there: this side left it as read, so their text simply replaces it.
    EXPECT_EQ(saved.keptBoth, QList<notes::CellIndex>({{9, 22, 2002}}));
    EXPECT_FALSE(saved.toDoKeptBoth);
    // On a conflict this side's text comes first and the other's last, each set off by a line
    // break. What stands between them is left open here.
    EXPECT_TRUE(f.state.notes.text(9, 22, 2002).startsWith(QStringLiteral("mine\r\n")));
    EXPECT_TRUE(f.state.notes.text(9, 22, 2002).endsWith(QStringLiteral("\r\ntheirs")));
    EXPECT_EQ(f.state.notes.text(9, 23, 2002), QStringLiteral("theirs only"));
    EXPECT_EQ(f.state.notes.text(9, 24, 2002), QStringLiteral("new there"));
    EXPECT_EQ(f.state.toDo, other.toDo);
    EXPECT_EQ(readFile(f.dataFile), FileFixture::fileOf(f.state));
    EXPECT_FALSE(f.file->changedElsewhere());

    // Saved and unchanged since: the next Save merges nothing.
    f.type(9, 25, 2002, "later");
    const calendar::SaveOutcome next = f.save();
    EXPECT_TRUE(next.outcome.ok());
    EXPECT_FALSE(next.merged);
}

TEST(CalendarFile, AFileChangedAgainAfterItWasSeenIsMergedAsItIsAtSave)
{
    FileFixture f;
    f.type(9, 22, 2002, "mine");
    // This copy holds "mine" on the 22nd as well. Equal text on both sides is no conflict, which
    // is why that note must come out as plain "mine" below and not joined with itself.
    recovery::CalendarState other = f.state;
    other.notes.setCell(9, 23, 2002, QStringLiteral("first change there"));
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, FileFixture::fileOf(other)).ok());
    f.file->checkNow(); // seen, and read in the background
    ASSERT_TRUE(f.file->changedElsewhere());
    // No check follows this second write, so the service knows of the first change alone. The Save
    // has to read the file afresh; merging the bytes from the earlier check would lose the note of
    // the 24th.
    other.notes.setCell(9, 24, 2002, QStringLiteral("second change there"));
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, FileFixture::fileOf(other)).ok());

    const calendar::SaveOutcome saved = f.save();
    ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
    EXPECT_TRUE(saved.merged);
    EXPECT_EQ(f.state.notes.text(9, 22, 2002), QStringLiteral("mine"));
    EXPECT_EQ(f.state.notes.text(9, 23, 2002), QStringLiteral("first change there"));
    EXPECT_EQ(f.state.notes.text(9, 24, 2002), QStringLiteral("second change there"));
    EXPECT_EQ(readFile(f.dataFile), FileFixture::fileOf(f.state));
}

TEST(CalendarFile, AFileThatCannotBeReadAtSaveFailsTheSave)
{
    FileFixture f;
    f.type(9, 22, 2002, "mine");
    // The length is given because the bytes hold a zero: without it the array would end after
    // "1\r\n", three bytes instead of six, and be ordinary text.
    const QByteArray binary("1\r\n\0\r\n", 6);
    ASSERT_TRUE(writeFile(f.dataFile, binary));
    const calendar::SaveOutcome saved = f.save();
    EXPECT_FALSE(saved.outcome.ok());
    EXPECT_FALSE(saved.outcome.reason().isEmpty());
    // A refused Save changes neither side: the file keeps its bytes, and the typed note stays in
    // memory and still counts as unsaved.
    EXPECT_EQ(readFile(f.dataFile), binary);
    EXPECT_TRUE(f.file->hasUnsavedChanges());
    EXPECT_EQ(f.state.notes.text(9, 22, 2002), QStringLiteral("mine"));
}

TEST(CalendarFile, ABackupThatFailsIsToldOnceAndNeverStopsTheSave)
{
    FileFixture f;
    // A plain file under the folder's name makes the backup fail whatever rights the test runs
    // with, which taking away permissions would not do for root.
    ASSERT_TRUE(writeFile(f.folders.backups, "a file where the folder should be"));
    f.type(9, 22, 2002, "first");
    const calendar::SaveOutcome first = f.save();
    EXPECT_TRUE(first.outcome.ok());
    EXPECT_FALSE(first.backupError.isEmpty());
    f.type(9, 22, 2002, "second");
    // The obstacle is still there a day later. The empty backupError therefore means a failure
    // already told, while the outcome of the Save itself is good both times.
    const calendar::SaveOutcome second = f.save(kToday.addDays(1));
    EXPECT_TRUE(second.outcome.ok());
    EXPECT_TRUE(second.backupError.isEmpty());
    EXPECT_EQ(readFile(f.dataFile), FileFixture::fileOf(f.state));
}

TEST(CalendarFile, TheWatchSeesAFileReplacedElsewhereTimeAfterTime)
{
    FileFixture f;
    QSignalSpy seen(f.file.get(), &calendar::CalendarFile::changedOnDisk);
    recovery::CalendarState other = f.state;
    // Two rounds are needed: a rename puts a different file under the name, and a watch that held
    // on to the old one would report the first change and miss the second.
    for (const char *text : {"first elsewhere", "second elsewhere"}) {
        other.notes.setCell(9, 22, 2002, QString::fromUtf8(text));
        const QByteArray bytes = FileFixture::fileOf(other);
        ASSERT_TRUE(calendar::saveDataFile(f.dataFile, bytes).ok()); // renamed over the old file
        // checkNow is not called here, so the signal can come from the watch alone; wait runs the
        // event loop until it does, for three seconds at most.
        ASSERT_TRUE(seen.wait(3000)) << text;
        const auto check = seen.takeFirst().at(0).value<recovery::ChangeCheck>();
        EXPECT_EQ(check.bytes, bytes);
        EXPECT_FALSE(f.file->changedElsewhere()); // nothing unsaved: read again at once
        // The text is looked up in the calendar, since the service reads the file into that; the
        // fixture's state is not consulted.
        EXPECT_EQ(f.calendar.notes().text(9, 22, 2002), QString::fromUtf8(text));
        // A second signal for the same change would otherwise be the one takeFirst returns in the
        // next round, with the old bytes.
        seen.clear();
    }
    // Nothing elsewhere, nothing told.
    EXPECT_FALSE(seen.wait(300));
}

TEST(CalendarFile, TheHashOfTheFileAsReadTellsATouchFromAChange)
{
    FileFixture f;
    QSignalSpy seen(f.file.get(), &calendar::CalendarFile::changedOnDisk);
    const auto touch = [&](int seconds) {
        QFile file(f.dataFile);
        // ReadWrite does not truncate, so the bytes stay as they are, and the file has to be open
        // for its time to be set.
        return file.open(QIODevice::ReadWrite)
            && file.setFileTime(
                QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
    };
    // Read without the hash: a touch looks like a change.
    f.file->remember(f.state.notes, f.state.toDo, recovery::stampOf(f.dataFile));
    // Sixty seconds ahead here and 120 below: both times differ from the remembered one and from
    // each other, even where the file system keeps coarse times.
    ASSERT_TRUE(touch(60));
    f.file->checkNow();
    EXPECT_EQ(seen.count(), 1);

    // Loaded, the file comes with the hash of its bytes as read: the next touch is seen for what
    // it is.
    ASSERT_TRUE(f.file->load().ok());
    f.file->rememberAsRead();
    ASSERT_TRUE(touch(120));
    f.file->checkNow();
    // Still one: the time has changed again, but the bytes give the same hash.
    EXPECT_EQ(seen.count(), 1);
}

TEST(CalendarFile, RecoveryWrittenAtOnceOfferedAtTheNextStartAndSetAside)
{
    FileFixture f;
    EXPECT_TRUE(f.file->writeRecoveryNow().ok());
    EXPECT_FALSE(QFileInfo::exists(f.file->recoveryPath())) << "nothing unsaved";
    f.type(9, 22, 2002, "before the signal");
    ASSERT_TRUE(f.file->writeRecoveryNow().ok());

    // The next start, the program having ended without a Save.
    calendar::Calendar empty;
    // A second service on the same path and folders, with an empty calendar, finds the recovery
    // file through these alone.
    calendar::CalendarFile next(f.dataFile, empty, f.folders);
    const QDateTime now = QDateTime::currentDateTime();
    const QList<recovery::RecoveredFile> files = next.readRecovery(now);
    ASSERT_EQ(files.size(), 1);
    const recovery::RecoveredFile &r = files[0];
    ASSERT_EQ(r.status, recovery::RecoveryStatus::Read) << r.error.toStdString();
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.notes.text(9, 22, 2002), QStringLiteral("before the signal"));
    EXPECT_TRUE(next.declineRecovery(r, now));
    // Declining renames the file instead of deleting it: it is offered no more, yet still lies in
    // the state folder.
    EXPECT_TRUE(next.readRecovery(now).isEmpty());
    EXPECT_EQ(QDir(f.folders.state).entryList({QStringLiteral("*.set-aside")}).size(), 1);

    // No at closing gives the changes up: the file and a write still waiting.
    ASSERT_TRUE(f.file->writeRecoveryNow().ok());
    ASSERT_TRUE(QFileInfo::exists(f.file->recoveryPath()));
    // This edit leaves a write pending. Had discardChanges deleted the file without dropping that
    // write, the file would come back, and waiting for the writes would bring it to light.
    f.type(9, 22, 2002, "waiting for its write");
    f.file->discardChanges();
    f.file->waitForWrites();
    EXPECT_FALSE(f.file->hasUnsavedChanges());
    EXPECT_FALSE(QFileInfo::exists(f.file->recoveryPath()));
}

// Start-up as the window has it: the file read into the calendar, then taken in; a change
// before that counts as none. A file that cannot be read is not replaced until the user says.
TEST(CalendarFile, LoadFillsTheCalendarAndAnUnreadableFileIsNotReplacedUnasked)
{
    QTemporaryDir dir;
    const calendar::FileFolders folders{dir.filePath(QStringLiteral("state")),
        dir.filePath(QStringLiteral("backups")), dir.filePath(QStringLiteral("DendraCal2.cal"))};
    const QString path = dir.filePath(QStringLiteral("diary.cal"));
    recovery::CalendarState onDisk;
    onDisk.notes.setCell(9, 22, 2002, QStringLiteral("as read"));
    onDisk.toDo = QStringLiteral("milk");
    onDisk.geometry = calendartest::kGeometry;
    const QByteArray unreadable("1\r\n\0\r\n", 6);
    const struct
    {
        const char *name;
        std::optional<QByteArray> bytes; // none: no file
    } cases[] = {
        {"a data file", FileFixture::fileOf(onDisk)},
        {"no file", std::nullopt},
        {"a file that is no text", unreadable},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The round before ended with a Save, so its file has to go or the case without a file
        // would find one.
        QFile::remove(path);
        if (c.bytes) {
            ASSERT_TRUE(writeFile(path, *c.bytes));
        }
        calendar::Calendar document;
        calendar::CalendarFile file(path, document, folders);
        // Set up before load, which is when the geometry is announced; a later spy would count
        // nothing.
        QSignalSpy restored(&document, &calendar::Calendar::geometryRestored);
        const platform::Outcome loaded = file.load();
        document.setNote(QDate(2002, 9, 24), QStringLiteral("before it is taken in"));
        file.rememberAsRead();
        EXPECT_FALSE(file.hasUnsavedChanges());
        document.setNote(QDate(2002, 9, 23), QStringLiteral("typed"));
        EXPECT_TRUE(file.hasUnsavedChanges());
        // An empty optional equals no byte array, so the case without a file takes the other
        // branch, where loading succeeds with empty notes and no geometry.
        if (c.bytes == unreadable) {
            EXPECT_FALSE(loaded.ok());
            EXPECT_FALSE(loaded.reason().isEmpty());
            EXPECT_EQ(document.note(QDate(2002, 9, 22)), QString());
            EXPECT_EQ(file.unreadableReason(), loaded.reason());
            ASSERT_TRUE(file.needsConsentToReplace());
            EXPECT_FALSE(file.save().outcome.ok());
            EXPECT_EQ(readFile(path), unreadable);
            file.consentToReplace();
        } else {
            EXPECT_TRUE(loaded.ok()) << loaded.reason().toStdString();
            EXPECT_FALSE(file.needsConsentToReplace());
            EXPECT_EQ(
                document.note(QDate(2002, 9, 22)), c.bytes ? QStringLiteral("as read") : QString());
            EXPECT_EQ(document.toDo(), c.bytes ? QStringLiteral("milk") : QString());
            EXPECT_EQ(restored.count(), c.bytes ? 1 : 0);
            if (c.bytes) {
                EXPECT_EQ(document.restoredGeometry()[0], calendartest::kGeometry.left);
            }
        }
        // All three cases meet here. For the unreadable file this is the second attempt, and
        // consentToReplace is what lets it through.
        const calendar::SaveOutcome saved = file.save();
        ASSERT_TRUE(saved.outcome.ok()) << saved.outcome.reason().toStdString();
        EXPECT_FALSE(document.isModified());
        EXPECT_FALSE(file.hasUnsavedChanges());
        EXPECT_TRUE(readFile(path).contains("typed"));
    }
}

} // namespace
