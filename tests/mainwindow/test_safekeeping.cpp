// SafeKeeping over a bare window: the start-up questions, the reload or the line under the
// menu bar for a file changed elsewhere, the merge and backup messages at Save, and the end by
// a signal.
#include "calendar/datafilesave.h"
#include "mainwindow/safekeeping.h"
#include "recovery/recoveryfile.h"
#include "support/modaldriver.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;

// A file that can't be opened gives a marker text, so that a missing file does not pass for an
// empty one in a comparison.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The file service, made before its questions and gone after them, as the main window has it.
struct FileService
{
    FileService(
        calendar::Calendar &calendar, const QString &dataFile, const calendar::FileFolders &folders)
        : service(dataFile, calendar, folders)
    { }
    calendar::CalendarFile service;
};

// The file service and its questions.
struct Opened : FileService, mainwindow::SafeKeeping
{
    // Base classes are constructed in the order of their declaration: the service exists before
    // SafeKeeping receives the reference to it. They are destroyed in reverse, so the reference
    // stays valid to the end. Swapping the two bases would break both.
    Opened(QMainWindow &window, calendar::Calendar &calendar, const QString &dataFile,
        const calendar::FileFolders &folders)
        : FileService(calendar, dataFile, folders)
        , SafeKeeping(window, service)
    { }
};

// A window and its calendar document, as the main window has them, and a data file with one
// note.
struct Fixture
{
    // Writes the file and fills the document with the same notes and to-do text, so a test starts
    // with nothing unsaved. Both connections are made after this first reload, which is therefore
    // not counted. The lambdas hold `this`, so a fixture is passed by reference and not copied.
    Fixture()
        : dataFile(dir.filePath(QStringLiteral("diary.cal")))
        , folders{dir.filePath(QStringLiteral("state")), dir.filePath(QStringLiteral("backups")),
              dir.filePath(QStringLiteral("DendraCal2.cal"))}
    {
        notes::NoteTable read;
        read.setCell(9, 22, 2002, QStringLiteral("as read"));
        fileBytes = notes::writeDataFile(read, QStringLiteral("milk"), std::nullopt);
        (void)calendar::saveDataFile(dataFile, fileBytes);
        calendar.reload(read, QStringLiteral("milk"), false);
        QObject::connect(&calendar, &calendar::Calendar::geometryRestored,
            [this] { appliedLeft = calendar.restoredGeometry()[0]; });
        QObject::connect(&calendar, &calendar::Calendar::reloaded, [this] { ++reloads; });
    }

    std::unique_ptr<Opened> start()
    {
        // May be called more than once on one fixture, to act as a second copy of the program. The
        // result refers to the fixture's window and calendar and has to be destroyed before them;
        // the tests declare it after the fixture.
        return std::make_unique<Opened>(window, calendar, dataFile, folders);
    }
    // The start-up's reading of the file, as the window does it; the reloads counted after it.
    void read(Opened &opened)
    {
        // The count is set to zero between reading and asking: a reload by load() does not count,
        // one caused by an answer in fileRead() does.
        opened.load();
        reloads = 0;
        opened.fileRead();
    }
    const notes::NoteTable &notes() const { return calendar.notes(); }
    // Typing into the day editor, as the window passes it on.
    void type(const char *note) { calendar.setNote(QDate(2002, 9, 22), QString::fromUtf8(note)); }

    QToolBar *changedElsewhereBar() const
    {
        return window.findChild<QToolBar *>(QStringLiteral("changedElsewhereBar"));
    }

    // Declared first, because the paths below are built from it in the constructor. It is also
    // destroyed last, after the window and the calendar.
    QTemporaryDir dir;
    QString dataFile;
    calendar::FileFolders folders;
    QMainWindow window;
    calendar::Calendar calendar;
    QByteArray fileBytes;
    // Stays empty until a geometry is restored, so a test can tell "not applied" from a left edge
    // of 0.
    std::optional<double> appliedLeft;
    int reloads = 0;
};

// Three services on one file: the first takes the lock, the second is told No and must leave the
// lock and the file alone, the third is told Yes and works beside the first.
TEST(SafeKeeping, AFileOpenElsewhereAsksAndNoTouchesNothing)
{
    Fixture f;
    auto first = f.start();
    ASSERT_TRUE(first->lockOrAsk());
    // Taken once the window is up, there being no lock file yet.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(f.dataFile + QStringLiteral(".lock")); }, 3000));

    auto second = f.start(); // a second copy of the program on the same file
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::No, &seen);
    EXPECT_FALSE(second->lockOrAsk());
    // The lock names its holder's process. Both copies run inside this test, so it is the test's
    // own process id.
    EXPECT_TRUE(seen.text.startsWith(
        QStringLiteral("This data file is already open in Dendra Calendar (process %1 on ")
            .arg(QCoreApplication::applicationPid())))
        << seen.text.toStdString();
    second.reset();
    // The lock belongs to the first service; the end of one that was refused must not take it
    // away.
    EXPECT_TRUE(QFileInfo::exists(f.dataFile + QStringLiteral(".lock")));
    EXPECT_EQ(readFile(f.dataFile), f.fileBytes);

    // Yes opens it, with a recovery file of its own.
    auto third = f.start();
    answerNextMessageBox(QMessageBox::Yes);
    EXPECT_TRUE(third->lockOrAsk());
    // Two copies writing to one recovery file would overwrite each other's unsaved notes.
    EXPECT_NE(third->file().recoveryPath(), first->file().recoveryPath());
}

// Leaves a recovery file like that of a session which ended without closing: the document's notes
// with the 22nd changed, a longer to-do text and a window geometry. It has to run before start-up
// asks its questions, that is, before Fixture::read().
void writeRecovery(Fixture &f, const char *note)
{
    notes::NoteTable unsaved = f.notes();
    unsaved.setCell(9, 22, 2002, QString::fromUtf8(note));
    const recovery::CalendarState s{
        unsaved, QStringLiteral("milk\r\nbread"), notes::WindowGeometry{1440, 720, 12000, 7000}};
    // 18:05 on December 21, 2026 is the time the question later shows as "December 21, 2026 6:05
    // PM".
    ASSERT_TRUE(recovery::writeRecoveryFile(recovery::recoveryFilePath(f.dataFile, f.folders.state),
        f.dataFile, QDateTime(QDate(2026, 12, 21), QTime(18, 5)), s.notes, s.toDo, s.geometry)
                    .ok);
}

TEST(SafeKeeping, RecoveryAtStartUpYesShowsTheChangesUnsaved)
{
    Fixture f;
    writeRecovery(f, "typed before the crash");
    auto keeping = f.start();
    ModalSeen seen;
    // Queued before f.read(), because the question comes up within it.
    answerNextMessageBox(QMessageBox::Yes, &seen);
    f.read(*keeping);

    EXPECT_EQ(seen.title, QStringLiteral("Recover Unsaved Changes"));
    EXPECT_EQ(seen.text,
        QStringLiteral("Dendra Calendar was not closed properly. Recover the changes made until "
                       "December 21, 2026 6:05 PM?"));
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("typed before the crash"));
    EXPECT_EQ(f.calendar.toDo(), QStringLiteral("milk\r\nbread"));
    // The left edge from the recovery file's geometry, the first of its four numbers.
    EXPECT_EQ(f.appliedLeft, 1440);
    // One reload only, the one that brings in the recovered notes.
    EXPECT_EQ(f.reloads, 1);
    EXPECT_TRUE(f.calendar.isModified());
    EXPECT_TRUE(keeping->hasUnsavedChanges());
    EXPECT_EQ(readFile(f.dataFile), f.fileBytes); // untouched until the next Save

    ASSERT_TRUE(keeping->save());
    EXPECT_TRUE(readFile(f.dataFile).contains("typed before the crash"));
    // The recovery file is removed in the background, so its absence can be checked only after the
    // wait.
    keeping->file().waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(keeping->file().recoveryPath()));
}

TEST(SafeKeeping, RecoveryAtStartUpNoSetsTheFileAsideAndAnUnreadableOneIsKept)
{
    Fixture f;
    writeRecovery(f, "typed before the crash");
    {
        auto keeping = f.start();
        answerNextMessageBox(QMessageBox::No);
        f.read(*keeping);
        EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("as read"));
        EXPECT_FALSE(keeping->hasUnsavedChanges());
        EXPECT_FALSE(QFileInfo::exists(keeping->file().recoveryPath()));
        // No does not delete the changes: the file is renamed and stays in the state folder, where
        // the next start-up no longer takes it for a recovery file.
        EXPECT_EQ(QDir(f.folders.state).entryList({QStringLiteral("*.set-aside")}).size(), 1);
    }
    const QString path = recovery::recoveryFilePath(f.dataFile, f.folders.state);
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no recovery file\r\n");
    bad.close();
    auto keeping = f.start();
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    f.read(*keeping);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("could not be read"))) << seen.text.toStdString();
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    // A file that can't be read is left where it is, byte for byte, instead of being set aside or
    // overwritten.
    EXPECT_EQ(readFile(path), QByteArray("no recovery file\r\n"));
    // Typing after it goes into a recovery file of another name: the kept one stays kept.
    f.type("typed after");
    ASSERT_TRUE(keeping->file().writeRecoveryNow().ok());
    EXPECT_NE(keeping->file().recoveryPath(), path);
    EXPECT_EQ(readFile(path), QByteArray("no recovery file\r\n"));
    EXPECT_TRUE(readFile(keeping->file().recoveryPath()).contains("typed after"));
}

// The file gets a first and a last day besides the 22nd, so the recovery file holds three records
// and the cut falls into the third. The two whole ones are offered; the cut one must not replace
// the day as it was read.
TEST(SafeKeeping, ACutRecoveryFileIsOfferedAsPartlyWrittenAndMergedIntoTheFileRead)
{
    Fixture f;
    notes::NoteTable read = f.notes();
    read.setCell(1, 1, 1988, QStringLiteral("first day"));
    read.setCell(12, 31, 2038, QStringLiteral("last day as read"));
    f.fileBytes = notes::writeDataFile(read, QStringLiteral("milk"), std::nullopt);
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, f.fileBytes).ok());
    f.calendar.reload(read, QStringLiteral("milk"), false);
    writeRecovery(f, "typed before the crash");
    const QString path = recovery::recoveryFilePath(f.dataFile, f.folders.state);
    const QByteArray whole = readFile(path);
    // Cut in the last record's text.
    ASSERT_TRUE(whole.contains("last day as read"));
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Keeps four characters of the last note, "last" of "last day as read". The count in the
    // question is therefore 2 and not 3.
    cut.write(whole.first(whole.indexOf("last day as read") + 4));
    cut.close();
    auto keeping = f.start();
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Yes, &seen);
    f.read(*keeping);
    EXPECT_TRUE(seen.text.endsWith(QStringLiteral("partly written: recover the 2 days it holds?")))
        << seen.text.toStdString();
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("typed before the crash"));
    // The whole text comes from the data file; taking the recovery record would have shortened the
    // note to "last".
    EXPECT_EQ(f.notes().text(12, 31, 2038), QStringLiteral("last day as read"));
    EXPECT_TRUE(keeping->hasUnsavedChanges());
}

// Starts from the document as it stands, typing included, and changes the 22nd and the to-do text.
// Notes set before the call thus go into the other copy as well, and the order of the two matters
// in the tests below.
void replaceOnDisk(Fixture &f, const char *note, const QString &toDo)
{
    notes::NoteTable other = f.notes();
    other.setCell(9, 22, 2002, QString::fromUtf8(note));
    ASSERT_TRUE(calendar::saveDataFile(f.dataFile, other, toDo, std::nullopt).ok());
}

// With nothing unsaved there is nothing to lose, so the new contents are taken over without a
// question and the line stays hidden.
TEST(SafeKeeping, AFileChangedElsewhereIsReadAgainWhenNothingIsUnsaved)
{
    Fixture f;
    auto keeping = f.start();
    f.read(*keeping);
    replaceOnDisk(f, "changed elsewhere", QStringLiteral("eggs"));
    keeping->file().checkNow(); // as when the window becomes active
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("changed elsewhere"));
    EXPECT_EQ(f.calendar.toDo(), QStringLiteral("eggs"));
    EXPECT_FALSE(keeping->hasUnsavedChanges());
    EXPECT_TRUE(f.changedElsewhereBar()->isHidden());
}

TEST(SafeKeeping, WithUnsavedChangesTheLineShowsAndSaveMergesWithItsMessage)
{
    Fixture f;
    f.window.resize(400, 150);
    f.window.show();
    auto keeping = f.start();
    f.read(*keeping);
    // Taken with the line still hidden. The window is narrow, so a line that asked for the width
    // of its whole text would push it wider.
    const QSize size = f.window.size();
    f.type("mine");
    f.calendar.setNote(QDate(2002, 9, 23), QStringLiteral("mine only"));
    replaceOnDisk(f, "theirs", QStringLiteral("eggs"));
    keeping->file().checkNow();
    // Noticing the change only shows the line; the document keeps what was typed until Save
    // merges.
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("mine"));
    EXPECT_FALSE(f.changedElsewhereBar()->isHidden());
    // The layout reacts to the shown bar in the event loop, so the size is compared after that has
    // run.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.size(), size) << "the line widened the window";

    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    ASSERT_TRUE(keeping->save());
    EXPECT_TRUE(f.changedElsewhereBar()->isHidden());
    // The message lists the days on which the copies differed, each on its own line. The 23rd is
    // the same in both copies and must not be named.
    EXPECT_TRUE(seen.text.contains(QStringLiteral("\nSeptember 22, 2002")))
        << seen.text.toStdString();
    EXPECT_FALSE(seen.text.contains(QStringLiteral("September 23"))) << seen.text.toStdString();
    // The to-do text was not changed here, so the other copy's version is taken without a
    // conflict.
    EXPECT_EQ(f.calendar.toDo(), QStringLiteral("eggs"));
    EXPECT_EQ(f.notes().text(9, 23, 2002), QStringLiteral("mine only"));
    const QByteArray onDisk = readFile(f.dataFile);
    // A day written in both copies keeps both texts: this one's first, then a separating line,
    // then the other's. The escapes are the UTF-8 bytes of an em dash.
    EXPECT_TRUE(onDisk.contains("mine\r\n"
                                "\xE2\x80\x94\xE2\x80\x94\xE2\x80\x94 also written in "
                                "another copy \xE2\x80\x94\xE2\x80\x94\xE2\x80\x94\r\ntheirs"));
    // Shown, and not counted as typing.
    EXPECT_FALSE(keeping->hasUnsavedChanges());
}

TEST(SafeKeeping, TheChangedElsewhereLineShowsItsWholeTextAtAnyWidth)
{
    Fixture f;
    auto keeping = f.start();
    f.read(*keeping);
    f.type("mine");
    replaceOnDisk(f, "theirs", QStringLiteral("eggs"));
    keeping->file().checkNow();
    auto *line = f.window.findChild<QLabel *>(QStringLiteral("changedElsewhereLine"));
    ASSERT_NE(line, nullptr);
    // The widths go up and down in turn, so the line has to grow when it wraps more and give the
    // height back when it wraps less.
    for (const int width : {900, 260, 1200, 458}) {
        SCOPED_TRACE(width);
        f.window.resize(width, 300);
        f.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window));
        // The bar follows the line's new height a layout later.
        (void)QTest::qWaitFor(
            [&] { return line->heightForWidth(line->width()) <= line->height(); }, 1000);
        EXPECT_EQ(f.window.width(), width) << "the line changed the window's width";
        ASSERT_TRUE(line->isVisible());
        // The line takes the window's width, less the bar's margins, and is high enough for
        // every line of its text wrapped there.
        EXPECT_GT(line->width(), width * 3 / 4);
        const int textWidth = line->contentsRect().width();
        EXPECT_LE(line->heightForWidth(line->width()), line->height());
        // Measures the wrapped text with the font itself, apart from what the label reports about
        // its height. The 10000 only leaves room downwards so that the wrapping is limited by the
        // width alone.
        EXPECT_LE(line->fontMetrics()
                      .boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, line->text())
                      .height(),
            line->contentsRect().height());
        EXPECT_TRUE(
            line->text().startsWith(QStringLiteral("The data file was changed elsewhere.")));
    }
}

// An emptied file or a stub is no copy to merge: the line says that the next Save asks,
// whether the change came with typing unsaved or without.
TEST(SafeKeeping, TheLineTellsAFileThatIsNoCalendarFromACopyToMerge)
{
    const struct
    {
        const char *name;
        // Written to the file only in the refused cases; the last case gets its contents from
        // replaceOnDisk().
        QByteArray onDisk;
        bool typedFirst;
        bool refused;
    } cases[] = {
        {"emptied, typing unsaved", QByteArray(), true, true},
        {"a stub, typing unsaved", QByteArray("<html>conflict</html>\n"), true, true},
        {"emptied, nothing unsaved", QByteArray(), false, true},
        {"another copy, typing unsaved", QByteArray(), true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, with a folder of its own, so no lock, recovery file or
        // typing carries over.
        Fixture f;
        auto keeping = f.start();
        f.read(*keeping);
        if (c.typedFirst)
            f.type("mine");
        if (c.refused) {
            // Written in place and not through saveDataFile(), since the contents are no calendar.
            // The QFile closes at the end of this block, so the bytes are on the disk before
            // checkNow() looks.
            QFile file(f.dataFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.onDisk);
        } else {
            replaceOnDisk(f, "theirs", QStringLiteral("eggs"));
        }
        keeping->file().checkNow();
        keeping->file().waitForWrites(); // the copy is read in the background
        // Lets what the background reading has left in the event queue reach the line before its
        // text is read.
        QCoreApplication::processEvents();
        auto *line = f.window.findChild<QLabel *>(QStringLiteral("changedElsewhereLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(f.changedElsewhereBar()->isHidden());
        // The two texts exclude each other: a refused file announces a question at Save, a
        // readable copy a merge.
        EXPECT_EQ(line->text().contains(QStringLiteral("The next Save asks")), c.refused)
            << line->text().toStdString();
        EXPECT_EQ(line->text().contains(QStringLiteral("merged")), !c.refused)
            << line->text().toStdString();
    }
}

// The backup is made during Save, but its failure is only reported; the notes still have to reach
// the data file.
TEST(SafeKeeping, ABackupThatFailsIsToldOnceAndTheSaveGoesOn)
{
    Fixture f;
    QFile blocker(f.folders.backups);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    auto keeping = f.start();
    f.read(*keeping);
    f.type("saved anyway");
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    ASSERT_TRUE(keeping->save());
    EXPECT_TRUE(seen.text.contains(QStringLiteral("daily backup"))) << seen.text.toStdString();
    EXPECT_TRUE(readFile(f.dataFile).contains("saved anyway"));
}

// After QCoreApplication::exit() no new event loop runs until the application's own loop has
// run and ended, as the program's does; so the tests after one go on as usual.
void endExit()
{
    // The timer can fire only once exec() runs, so the loop starts, gets the exit at once and
    // returns.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(SafeKeepingSignals, ASignalWritesTheRecoveryFileAndEndsTheEventLoops)
{
    Fixture f;
    auto keeping = f.start();
    f.read(*keeping);
    f.type("unsaved at the signal");
    // A question open when the signal comes: its No must not give the changes up.
    QTimer::singleShot(50, [] { std::raise(SIGTERM); });
    const auto answer = QMessageBox::question(&f.window, QStringLiteral("Save Changes"),
        QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    // The signal ends the question's own event loop, so question() returns without a click on Yes.
    EXPECT_NE(answer, QMessageBox::Yes);
    EXPECT_TRUE(keeping->closesWithoutAsking());
    // What the window does when a save question is not answered with Yes. After a signal this must
    // not remove the recovery file, which the reading below confirms.
    keeping->discardChanges();
    keeping->file().waitForWrites();
    const recovery::RecoveredFile r
        = recovery::readRecoveryFile(keeping->file().recoveryPath(), f.dataFile);
    ASSERT_EQ(r.status, recovery::RecoveryStatus::Read);
    EXPECT_EQ(r.notes.text(9, 22, 2002), QStringLiteral("unsaved at the signal"));
    endExit();
}

// An interrupted question counts neither as Yes nor as No: the old changes are not loaded, and
// their file is neither rewritten nor set aside, so the next start-up can ask again.
TEST(SafeKeepingSignals, ASignalDuringTheRecoveryQuestionKeepsTheRecoveryFile)
{
    Fixture f;
    writeRecovery(f, "typed before the crash");
    const QString path = recovery::recoveryFilePath(f.dataFile, f.folders.state);
    const QByteArray before = readFile(path);
    auto keeping = f.start();
    // Fires while f.read() waits in the recovery question; no answer is queued, so it is the
    // signal that closes it.
    QTimer::singleShot(50, [] { std::raise(SIGTERM); });
    f.read(*keeping);
    EXPECT_TRUE(keeping->closesWithoutAsking());
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("as read"));
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(QDir(f.folders.state).entryList({QStringLiteral("*.set-aside")}).isEmpty());
    endExit();
}

} // namespace
