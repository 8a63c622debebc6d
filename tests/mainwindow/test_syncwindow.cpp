// The window with a sync folder, offscreen: Save writes only the changed days' files, files
// changed elsewhere come in when the folder changes and when the window becomes active, and
// another device's entry is merged into its day.
#include "calendar/calendarfile.h"
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "recovery/merge.h"
#include "support/windowfixture.h"
#include "sync/icalitemformat.h"
#include "sync/syncstate.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QToolBar>

namespace {

using testing_support::writeFile;

// Runs a window on a data file with a sync folder, and plays the other device by writing day files
// straight into that folder. The fixture records the folder before a test calls start(), and
// builds its format from the same state and path, so that tests and window agree on file names.
// Edits go in through the day editor and out through Save, while changes from outside are awaited
// in the event loop. The day files' modification times tell which of them a Save wrote.
const QByteArray kFile("1500\r\n1200\r\n6870\r\n2280\r\nmilk\r\n<b>>\r\nSep 21, 2002\r\nMarket\r\n"
                       "<b>>\r\nSep 22, 2002\r\nChoir\r\n");
const QDate kSaturday(2002, 9, 21);
const QDate kSunday(2002, 9, 22);
// A time no write during a test can give, in whole seconds; file times are turned to UTC before
// they are compared with it.
const QDateTime kLongAgo(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

class SyncWindowTest : public testing_support::WindowOnDataFile
{
protected:
    void SetUp() override
    {
        // The base comes first: the steps below use its dir and path.
        WindowOnDataFile::SetUp();
        ASSERT_TRUE(writeFile(path, kFile));
        folder = dir.filePath(QStringLiteral("sync"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString state = calendar::FileFolders::standard().state;
        ASSERT_TRUE(syncfolder::StateFiles(state, path).setFolder(folder).ok());
        format = syncfolder::makeDiaryFormat(state, path);
    }
    void TearDown() override
    {
        WindowOnDataFile::TearDown();
        // The state holds the sync folder set in SetUp, so it is removed lest the next test start
        // with it.
        QDir(calendar::FileFolders::standard().state).removeRecursively();
    }
    QString dayFile(QDate day) const
    {
        return QDir(folder).filePath(format->dayUid(day) + QStringLiteral(".ics"));
    }
    // Another device's change of the day's file: replaced whole, as a sync tool does.
    void changeElsewhere(QDate day, const QString &text, const QString &uid = {})
    {
        // Without a uid this replaces the day's own file; with another uid it puts a second file
        // for the same day beside it.
        const QString id = uid.isEmpty() ? format->dayUid(day) : uid;
        const QString file = QDir(folder).filePath(id + QStringLiteral(".ics"));
        ASSERT_TRUE(writeFile(file + QStringLiteral(".new"), format->dayFile(id, day, text)));
        // QFile::rename does not overwrite, so the old file has to go first. Removing fails when
        // there is none, as with a new uid, and the second half lets that pass.
        ASSERT_TRUE(QFile::remove(file) || !QFile::exists(file));
        ASSERT_TRUE(QFile::rename(file + QStringLiteral(".new"), file));
    }
    void ageDayFiles() const
    {
        for (const QDate day : {kSaturday, kSunday}) {
            QFile file(dayFile(day));
            // setFileTime works only on an open file.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
        }
    }
    QString noteShown(QDate day)
    {
        // Reading a note this way moves the window's selection to that day, and it stays there.
        monthGrid()->setSelectedDate(day);
        return dayEditor()->storedText();
    }
    QString notice() const
    {
        auto *bar = window->findChild<QToolBar *>(QStringLiteral("syncNoticeBar"));
        auto *line = window->findChild<QLabel *>(QStringLiteral("syncNotice"));
        // isHidden() tells of the bar's own state; isVisible() would be false as long as the
        // window itself is not shown. A bar missing or hidden gives a null string.
        return bar && line && !bar->isHidden() ? line->text() : QString();
    }

    QString folder;
    std::unique_ptr<syncfolder::ItemFormat> format;
};

} // namespace

TEST_F(SyncWindowTest, TheFirstStartWritesTheDiaryAndSaveOnlyTheChangedDays)
{
    start();
    EXPECT_NE(window->findChild<QAction *>(QStringLiteral("syncFolderAction")), nullptr);
    ASSERT_TRUE(QFile::exists(dayFile(kSaturday)));
    ASSERT_TRUE(QFile::exists(dayFile(kSunday)));
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.ics")}).size(), 3) << "and the To Do item";
    ageDayFiles();

    monthGrid()->setSelectedDate(kSunday);
    dayEditor()->selectAll();
    QTest::keyClicks(dayEditor(), QStringLiteral("Choir at eight"));
    ASSERT_TRUE(window->save());
    EXPECT_NE(QFileInfo(dayFile(kSunday)).lastModified().toUTC(), kLongAgo);
    EXPECT_EQ(QFileInfo(dayFile(kSaturday)).lastModified().toUTC(), kLongAgo)
        << "a day unchanged is not written";
    QFile sunday(dayFile(kSunday));
    ASSERT_TRUE(sunday.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sunday.readAll().contains("Choir at eight"));

    // Started again, from the state kept: the same.
    start();
    // Aged after the start, so that the times below tell only of the Save.
    ageDayFiles();
    monthGrid()->setSelectedDate(kSaturday);
    dayEditor()->selectAll();
    QTest::keyClicks(dayEditor(), QStringLiteral("Market at ten"));
    child<QAction>("saveAction")->trigger(); // Ctrl+S: the Save on the file service's thread
    // The trigger returns before the file is written, so its time is polled for up to five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo(dayFile(kSaturday)).lastModified().toUTC() != kLongAgo; }, 5000));
    EXPECT_EQ(QFileInfo(dayFile(kSunday)).lastModified().toUTC(), kLongAgo);
}

TEST_F(SyncWindowTest, FilesChangedElsewhereComeInAndWaitForTheNextSave)
{
    start();
    // Inactive: the folder's change is seen by its watch.
    changeElsewhere(kSaturday, QStringLiteral("Market, then lunch"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return notice() == "1 day changed on another device."; }, 5000))
        << notice().toStdString();
    EXPECT_EQ(noteShown(kSaturday), QStringLiteral("Market, then lunch"));
    EXPECT_TRUE(window->isWindowModified()) << "unsaved until the next Save";

    // A file written in place changes no folder entry: it comes in when the window is active.
    {
        // The block closes the file, so its text is written out before the wait below.
        QFile file(dayFile(kSunday));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(format->dayFile(format->dayUid(kSunday), kSunday, QStringLiteral("No choir")));
    }
    // Time for the folder's watch to act if it had seen the write; the old note still shown after
    // it proves that it had not.
    QTest::qWait(600);
    EXPECT_EQ(noteShown(kSunday), QStringLiteral("Choir"));
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Each poll selects Sunday again and reads what the editor then holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return noteShown(kSunday) == "No choir"; }, 2000));

    ASSERT_TRUE(window->save());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(savedFile().contains("Market, then lunch\r\n"));
    // The Save also takes the notice away.
    EXPECT_EQ(notice(), QString());
}

TEST_F(SyncWindowTest, AnotherDevicesEntryIsMergedIntoItsDay)
{
    start();
    monthGrid()->setSelectedDate(kSunday);
    dayEditor()->selectAll();
    QTest::keyClicks(dayEditor(), QStringLiteral("Choir here"));
    // Sunday now has an unsaved text here and another under a foreign uid, so neither may replace
    // the other.
    changeElsewhere(kSunday, QStringLiteral("Choir from the phone"), QStringLiteral("phone-entry"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notice().isEmpty(); }, 5000));
    // The text typed here stays first, then comes the dividing line, then the other device's text.
    EXPECT_EQ(noteShown(kSunday),
        QStringLiteral("Choir here\r\n") + QString::fromUtf16(recovery::kAlsoWrittenLine)
            + QStringLiteral("\r\nChoir from the phone"));
    // The Save writes the merged text to the day's own file and removes the foreign one, so the
    // entry is not left in the folder twice.
    ASSERT_TRUE(window->save());
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("phone-entry.ics"))))
        << "the day's own file holds both now";
    QFile sunday(dayFile(kSunday));
    ASSERT_TRUE(sunday.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sunday.readAll().contains("Choir from the phone"));
}
