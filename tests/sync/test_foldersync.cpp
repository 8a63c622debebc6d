// The sync passes on a real folder with the program's iCalendar files: what goes out at a
// writing, what comes in from files changed elsewhere, and the state lost.
#include "recovery/merge.h"
#include "sync/foldersync.h"
#include "sync/icalitemformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

using namespace syncfolder;

namespace {

// This date is also written out as 20260302 in a file check and in the event text below; move them
// together.
const QDate kMonday(2026, 3, 2);
const QDate kTuesday(2026, 3, 3);
const QDate kWednesday(2026, 3, 4);
// No file written during a test can have this time, so a file still at it after ageFiles() has not
// been written since. It is in UTC to match timeOf().
const QDateTime kLongAgo(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

// The iCalendar files, counting the files read.
class CountingFormat : public ItemFormat
{
public:
    CountingFormat()
        : m_format(makeICalendarFormat(QStringLiteral("5b0c4f5e-1111-4a4a-9c9c-0123456789ab")))
    { }
    QString dayUid(QDate day) const override { return m_format->dayUid(day); }
    QString toDoUid(const QString &text, int repeat) const override
    {
        return m_format->toDoUid(text, repeat);
    }
    QByteArray dayFile(const QString &uid, QDate day, const QString &note) const override
    {
        return m_format->dayFile(uid, day, note);
    }
    QByteArray toDoFile(const QString &uid, const QString &text) const override
    {
        return m_format->toDoFile(uid, text);
    }
    std::vector<FolderEntry> read(const QByteArray &file) const override
    {
        // Calls made by a test itself count too, not just those of FolderSync, so a test sets the
        // counter to 0 before the stretch it measures.
        ++reads;
        return m_format->read(file);
    }
    mutable int reads = 0;

private:
    std::unique_ptr<ItemFormat> m_format;
};

// Each test gets an empty folder of its own, deleted with the fixture, and a calendar as this
// device's side. The tests play the other device by writing, replacing or deleting files between
// the passes of a FolderSync.
class FolderSyncTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return QDir(folder).filePath(name); }
    QString dayPath(QDate day) const { return path(format.dayUid(day) + QStringLiteral(".ics")); }
    // WriteOnly truncates, so the whole file is replaced, and it is closed on leaving the scope. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Another device's edit of the day's file, with the day's own uid.
    void editElsewhere(QDate day, const QString &text) const
    {
        put(format.dayUid(day) + QStringLiteral(".ics"),
            format.dayFile(format.dayUid(day), day, text));
    }
    // QDir sorts by name unless told otherwise, and the comparison with a fixed list of files
    // further down relies on that order.
    QStringList files() const { return QDir(folder).entryList({QStringLiteral("*.ics")}); }
    // Every file's time set back, so that a file written again shows.
    void ageFiles() const
    {
        for (const QString &name : files()) {
            QFile file(path(name));
            // ReadWrite keeps the contents, where WriteOnly would empty the file; setFileTime()
            // needs the file open.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
        }
    }
    QDateTime timeOf(const QString &file) const { return QFileInfo(file).lastModified().toUTC(); }

    // Must stay above folder, whose initializer calls dir.path(): members are built in the order
    // of declaration.
    QTemporaryDir dir;
    QString folder = dir.path();
    CountingFormat format;
    calendar::Calendar here;
};

// The note expected after a merge: this device's text first, then the marker line, then the
// folder's text. The order matters, as the tests compare the whole note.
QString both(const QString &mine, const QString &theirs)
{
    return mine + QStringLiteral("\r\n") + QString::fromUtf16(recovery::kAlsoWrittenLine)
        + QStringLiteral("\r\n") + theirs;
}

} // namespace

TEST_F(FolderSyncTest, WritingSendsOnlyWhatChangedHere)
{
    here.setNote(kMonday, QStringLiteral("Monday\r\nwalked"));
    here.setNote(kTuesday, QStringLiteral("Tuesday"));
    here.setToDo(QStringLiteral("Milk\r\nBread"));
    FolderSync sync(folder, format);
    SyncReport first = sync.syncOut(here);
    // Two days and two to-do lines make four files: each line of the list has its own.
    EXPECT_EQ(first.written, 4);
    EXPECT_TRUE(first.errors.isEmpty()) << first.errors.join(u'\n').toStdString();
    ASSERT_TRUE(QFile::exists(dayPath(kMonday)));
    EXPECT_TRUE(QFile::exists(path(format.toDoUid(QStringLiteral("Milk"), 0) + ".ics")));
    QFile monday(dayPath(kMonday));
    ASSERT_TRUE(monday.open(QIODevice::ReadOnly));
    const QByteArray bytes = monday.readAll();
    EXPECT_TRUE(bytes.contains("BEGIN:VJOURNAL")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("DTSTART;VALUE=DATE:20260302")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("SUMMARY:Monday")) << bytes.toStdString();

    ageFiles();
    here.setNote(kTuesday, QStringLiteral("Tuesday, rain"));
    SyncReport second = sync.syncOut(here);
    EXPECT_EQ(second.written, 1);
    EXPECT_EQ(second.removed, 0);
    EXPECT_NE(timeOf(dayPath(kTuesday)), kLongAgo);
    EXPECT_EQ(timeOf(dayPath(kMonday)), kLongAgo) << "an unchanged day is not written";

    // The emptied note and the line gone from the list each take their file along; the files of
    // Tuesday and Bread are the two left.
    here.setNote(kMonday, QString());
    here.setToDo(QStringLiteral("Bread"));
    SyncReport third = sync.syncOut(here);
    EXPECT_EQ(third.removed, 2);
    EXPECT_FALSE(QFile::exists(dayPath(kMonday)));
    EXPECT_EQ(files().size(), 2);
    EXPECT_FALSE(sync.syncOut(here).stateChanged) << "nothing left to write";
}

TEST_F(FolderSyncTest, FilesChangedElsewhereComeIn)
{
    here.setNote(kMonday, QStringLiteral("walked"));
    here.setNote(kTuesday, QStringLiteral("read"));
    here.setNote(kWednesday, QStringLiteral("swam"));
    FolderSync sync(folder, format);
    (void)sync.syncOut(here);
    format.reads = 0;
    EXPECT_TRUE(sync.syncIn(here).daysIn.isEmpty());
    EXPECT_EQ(format.reads, 0) << "no file read while its size and time stay";
    // The same bytes put in its place (another inode): read once, nothing comes in.
    QFile same(dayPath(kMonday));
    ASSERT_TRUE(same.open(QIODevice::ReadOnly));
    const QByteArray bytes = same.readAll();
    same.close();
    put(QStringLiteral("same.new"), bytes);
    // On POSIX, rename replaces an existing target in one step, so Monday's path is never missing
    // and now leads to a different file with the same bytes.
    ASSERT_EQ(std::rename(QFile::encodeName(path(QStringLiteral("same.new"))).constData(),
                  QFile::encodeName(dayPath(kMonday)).constData()),
        0);
    EXPECT_TRUE(sync.syncIn(here).daysIn.isEmpty());
    EXPECT_TRUE(sync.syncIn(here).daysIn.isEmpty());
    // One read over both passes: the first has to look into the new file and remembers its size
    // and time, so the second need not open it.
    EXPECT_EQ(format.reads, 1);

    editElsewhere(kMonday, QStringLiteral("walked far")); // changed there only
    editElsewhere(kTuesday, QStringLiteral("read a book")); // changed on both sides
    here.setNote(kTuesday, QStringLiteral("read twice"));
    // Two other day files remain, so this is one entry removed and not the emptied folder that a
    // later test expects to be refused.
    ASSERT_TRUE(QFile::remove(dayPath(kWednesday))); // removed there, unchanged here
    SyncReport in = sync.syncIn(here);
    // Monday and Tuesday are listed for their new text, Wednesday for becoming empty. Only Tuesday
    // changed on both sides since syncOut(), so keptBoth is 1.
    EXPECT_EQ(in.daysIn, (QList<QDate>{kMonday, kTuesday, kWednesday}));
    EXPECT_EQ(in.keptBoth, 1);
    EXPECT_EQ(here.note(kMonday), QStringLiteral("walked far"));
    EXPECT_EQ(
        here.note(kTuesday), both(QStringLiteral("read twice"), QStringLiteral("read a book")));
    EXPECT_EQ(here.note(kWednesday), QString());
    EXPECT_TRUE(here.isModified());

    // The merge goes out at the next writing; the day taken as it is, is not written back.
    ageFiles();
    SyncReport out = sync.syncOut(here);
    // Tuesday's merged text is not in the folder yet and is the one write. Monday's file keeps its
    // old time, and the emptied Wednesday does not come back.
    EXPECT_EQ(out.written, 1);
    EXPECT_EQ(timeOf(dayPath(kMonday)), kLongAgo);
    EXPECT_FALSE(QFile::exists(dayPath(kWednesday)));
}

// A change here outweighs a removal there: syncIn() lists no day and leaves the edited note, and
// the next syncOut() makes the file again.
TEST_F(FolderSyncTest, RemovedElsewhereWhileChangedHereIsWrittenAgain)
{
    here.setNote(kMonday, QStringLiteral("walked"));
    FolderSync sync(folder, format);
    (void)sync.syncOut(here);
    here.setNote(kMonday, QStringLiteral("walked, and more"));
    ASSERT_TRUE(QFile::remove(dayPath(kMonday)));
    EXPECT_TRUE(sync.syncIn(here).daysIn.isEmpty());
    EXPECT_EQ(here.note(kMonday), QStringLiteral("walked, and more"));
    EXPECT_EQ(sync.syncOut(here).written, 1);
    EXPECT_TRUE(QFile::exists(dayPath(kMonday)));
}

TEST_F(FolderSyncTest, AnotherDevicesEntryIsMergedIntoItsDay)
{
    here.setNote(kMonday, QStringLiteral("walked"));
    FolderSync sync(folder, format);
    (void)sync.syncOut(here);
    const auto foreign = [&](const QString &uid, QDate day, const QString &text) {
        put(uid + QStringLiteral(".ics"), format.dayFile(uid, day, text));
    };
    foreign(QStringLiteral("phone-1"), kMonday, QStringLiteral("from the phone"));
    foreign(QStringLiteral("phone-2"), kTuesday, QStringLiteral("a new day"));
    // A VEVENT on Monday's date: the date alone must not bring it into the note.
    put(QStringLiteral("event.ics"),
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:e\r\n"
        "DTSTART;VALUE=DATE:20260302\r\nSUMMARY:Party\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    SyncReport in = sync.syncIn(here);
    EXPECT_EQ(in.daysIn, (QList<QDate>{kMonday, kTuesday}));
    EXPECT_EQ(here.note(kMonday), both(QStringLiteral("walked"), QStringLiteral("from the phone")));
    EXPECT_EQ(here.note(kTuesday), QStringLiteral("a new day"));

    // Monday's own file now holds both and the phone's entry goes; Tuesday stays the phone's
    // entry, written under its name when it changes here; the event is left alone.
    here.setNote(kTuesday, QStringLiteral("a new day, edited"));
    SyncReport out = sync.syncOut(here);
    // The writes are Monday's own file with the merged text and phone-2.ics with the edit. The
    // removal is phone-1.ics, whose text now stands in Monday's file; left behind, it would be a
    // second entry for that day.
    EXPECT_EQ(out.written, 2);
    EXPECT_EQ(out.removed, 1);
    EXPECT_EQ(files(),
        (QStringList{QFileInfo(dayPath(kMonday)).fileName(), QStringLiteral("event.ics"),
            QStringLiteral("phone-2.ics")}));
    // Gives an empty list if the file cannot be opened, so that the size check fails before
    // tuesday[0] is touched.
    const std::vector<FolderEntry> tuesday = [&] {
        QFile file(path(QStringLiteral("phone-2.ics")));
        return file.open(QIODevice::ReadOnly) ? format.read(file.readAll())
                                              : std::vector<FolderEntry>{};
    }();
    ASSERT_EQ(tuesday.size(), 1u);
    EXPECT_EQ(tuesday[0].uid, QStringLiteral("phone-2"));
    EXPECT_EQ(tuesday[0].text, QStringLiteral("a new day, edited"));
    format.reads = 0;
    EXPECT_TRUE(sync.syncIn(here).daysIn.isEmpty());
    EXPECT_EQ(format.reads, 0) << "the event is not read again";
}

TEST_F(FolderSyncTest, ToDoItemsChangedElsewhere)
{
    here.setToDo(QStringLiteral("Milk\r\nBread"));
    FolderSync sync(folder, format);
    (void)sync.syncOut(here);
    const QString milk = format.toDoUid(QStringLiteral("Milk"), 0);
    QByteArray done = format.toDoFile(milk, QStringLiteral("Milk"));
    done.replace("STATUS:NEEDS-ACTION", "STATUS:COMPLETED");
    put(milk + QStringLiteral(".ics"), done);
    put(QStringLiteral("phone-todo.ics"),
        format.toDoFile(QStringLiteral("phone-todo"), QStringLiteral("Eggs\r\nand ham")));
    // Milk leaving and the eggs arriving count as one each. Milk leaves the list because its file
    // now says COMPLETED, not because a file is gone.
    EXPECT_EQ(sync.syncIn(here).toDoIn, 2);
    EXPECT_EQ(here.toDo(), QStringLiteral("Bread\r\nEggs and ham")) << "an item is one line";
    SyncReport out = sync.syncOut(here);
    EXPECT_EQ(out.written + out.removed, 0) << "what came in is in the folder already";
    EXPECT_TRUE(QFile::exists(path(milk + QStringLiteral(".ics")))) << "the completed item stays";
}

// Without a remembered state nothing tells which side changed. Texts that differ are both kept,
// and a note without a file is taken as not yet sent.
TEST_F(FolderSyncTest, LostStateComparesTextsAndNeverDeletes)
{
    here.setNote(kMonday, QStringLiteral("walked"));
    here.setNote(kTuesday, QStringLiteral("read"));
    (void)FolderSync(folder, format).syncOut(here);
    editElsewhere(kTuesday, QStringLiteral("read a book"));
    ASSERT_TRUE(QFile::remove(dayPath(kMonday)));

    FolderSync fresh(folder, format); // no state: the folder and here are compared
    SyncReport in = fresh.syncIn(here);
    EXPECT_EQ(in.keptBoth, 1);
    EXPECT_EQ(here.note(kMonday), QStringLiteral("walked")) << "a missing file deletes nothing";
    EXPECT_EQ(here.note(kTuesday), both(QStringLiteral("read"), QStringLiteral("read a book")));
    // Monday goes out because its file is missing, Tuesday because of the merge.
    EXPECT_EQ(fresh.syncOut(here).written, 2);
    EXPECT_TRUE(QFile::exists(dayPath(kMonday)));
}

// An empty or missing folder looks like every entry removed elsewhere, and following it would
// empty the diary. Each pass tried here reports one error instead and leaves the notes and the
// list alone.
TEST_F(FolderSyncTest, AFolderNotThereOrEmptiedWholeRemovesNothing)
{
    here.setNote(kMonday, QStringLiteral("walked"));
    here.setToDo(QStringLiteral("Milk"));
    FolderSync sync(folder, format);
    (void)sync.syncOut(here);
    for (const QString &name : files())
        ASSERT_TRUE(QFile::remove(path(name)));
    EXPECT_EQ(sync.syncIn(here).errors.size(), 1);
    ASSERT_TRUE(dir.remove());
    EXPECT_EQ(sync.syncIn(here).errors.size(), 1);
    EXPECT_EQ(here.note(kMonday), QStringLiteral("walked"));
    EXPECT_EQ(here.toDo(), QStringLiteral("Milk"));
    here.setNote(kMonday, QStringLiteral("walked far"));
    EXPECT_EQ(sync.syncOut(here).errors.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "not made anew: it may be one not mounted";
}

// After a start, syncedTexts() looks among the notes for the texts that the hashes stand for, and
// takeSyncedTexts() hands them to the sync. A pass may run between the two, as it does here.
TEST_F(FolderSyncTest, SyncedTextsFoundAfterAStartAreTakenWhileStillSynced)
{
    here.setNote(kMonday, QStringLiteral("walked"));
    here.setNote(kTuesday, QStringLiteral("read"));
    FolderSync first(folder, format);
    (void)first.syncOut(here);

    FolderSync restarted(folder, format, first.state()); // the texts known by their hashes
    const FolderSync::SyncedTexts found
        = FolderSync::syncedTexts(here.notes(), restarted.syncedHashes());
    EXPECT_EQ(found.size(), 2u);
    editElsewhere(kTuesday, QStringLiteral("read a book")); // comes in before they are taken
    EXPECT_EQ(restarted.syncIn(here).daysIn, QList<QDate>{kTuesday});
    // The texts in found date from when Tuesday was still "read"; the pass has since made "read a
    // book" the synced one. If the old text won, the note would look edited here and be written
    // for nothing.
    restarted.takeSyncedTexts(found);
    EXPECT_EQ(restarted.syncedHashes().size(), 0u);
    ageFiles();
    EXPECT_EQ(restarted.syncOut(here).written, 0) << "Tuesday's synced text is the new one";
    here.setNote(kMonday, QStringLiteral("walked far"));
    EXPECT_EQ(restarted.syncOut(here).written, 1);
}

TEST(SyncState, KeptAcrossRunsAndUnreadableAsNone)
{
    QTemporaryDir dir;
    const StateFiles files(dir.path(), QStringLiteral("/home/someone/diary.dat"));
    EXPECT_EQ(files.folder(), QString());
    ASSERT_TRUE(files.setFolder(QStringLiteral("/home/someone/Sync")).ok());
    EXPECT_EQ(files.folder(), QStringLiteral("/home/someone/Sync"));

    SyncState state;
    // Monday leaves the first two fields empty and Tuesday fills them with a file name and a uid;
    // both forms have to come back equal.
    state.days[kMonday] = {{}, {}, {12, 34, 56, "hash"}, "text"};
    state.days[kTuesday]
        = {QStringLiteral("phone.ics"), QStringLiteral("phone"), {1, 2, 3, "h"}, "t"};
    state.toDos[QStringLiteral("u")] = {QStringLiteral("u.ics"), {5, 6, 7, "x"},
        {QStringLiteral("u"), QStringLiteral("Milk"), true}};
    state.others[QStringLiteral("event.ics")] = {9, 9, 9, "e"};
    ASSERT_TRUE(files.store(QStringLiteral("/home/someone/Sync"), state).ok());
    EXPECT_EQ(files.load(QStringLiteral("/home/someone/Sync")), state);
    EXPECT_EQ(files.load(QStringLiteral("/elsewhere")), SyncState()) << "per folder";
    EXPECT_EQ(QFileInfo(files.statePath(QStringLiteral("/home/someone/Sync"))).permissions()
            & (QFile::ReadGroup | QFile::ReadOther),
        0);

    SyncState read;
    // Cut short by three bytes, the data is refused as a whole: read stays equal to an empty
    // state, with nothing kept from the part before the cut.
    EXPECT_FALSE(readState(serialized(state).chopped(3), read));
    EXPECT_EQ(read, SyncState());
    ASSERT_TRUE(files.setFolder({}).ok());
    EXPECT_EQ(files.folder(), QString());
}
