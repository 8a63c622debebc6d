// The main window offscreen with what keeps its data file safe: the recovery file written on a
// change and removed by Save and by No at closing, the recovery question at start-up, the
// daily backups on the program's clock and their failure told first, a second window on the same
// file, and a file changed on disk read again or merged at Save.
#include "calendar/datafilesave.h"
#include "editor/bulletedtextedit.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "recovery/backups.h"
#include "recovery/folders.h"
#include "recovery/recoveryfile.h"
#include "support/modaldriver.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;

namespace {

using testing_support::readFile;

// Runs the main window on a small data file and checks what typing, saving, closing and changes
// from outside do to that file, its recovery file and its backups. HOME points into the test's own
// folder from SetUp to TearDown, so the recovery paths asked for in between lie there. The file
// holds the to-do text milk and a note on September 21, 2002; the window selects the day after,
// whose editor starts empty. Answers to message boxes are lined up before the call that opens
// them, and effects that come later are awaited with a time limit.
const QByteArray kFile(
    "1500\r\n1200\r\n6870\r\n2280\r\nmilk\r\n<b>>\r\nSep 21, 2002\r\nMarket\r\n");

class MainWindowSafetyTest : public testing_support::WindowOnDataFile
{
protected:
    void SetUp() override
    {
        WindowOnDataFile::SetUp();
        // The program's folders (in Qt's test mode, under the home folder) are this test's own.
        oldHome = qgetenv("HOME");
        // Needs the base set-up before it, which provides dir, and has to come before a window
        // starts or a recovery folder is asked for.
        qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        path = dir.filePath(QStringLiteral("diary.cal"));
        ASSERT_TRUE(testing_support::writeFile(path, kFile));
    }
    void TearDown() override
    {
        // The base cleans up while HOME still points into the test's folder; the old value returns
        // after that.
        WindowOnDataFile::TearDown();
        qputenv("HOME", oldHome);
    }

    MainWindow &start()
    {
        // Hides the base's start() and also shows the window. A question at start-up needs its
        // answer lined up before this call.
        WindowOnDataFile::start();
        window->show();
        return *window;
    }
    QString recoveryPath() const
    {
        return recovery::recoveryFilePath(path, recovery::stateFolder());
    }
    QStringList backups() const
    {
        // The names end in year, month and day, so for one data file the order by name is the
        // order by date. A folder that does not exist gives an empty list.
        return QDir(recovery::backupFolder()).entryList(QDir::Files, QDir::Name);
    }
    void type(const QString &text)
    {
        dayEditor()->setFocus();
        QTest::keyClicks(dayEditor(), text);
    }
    bool recoveryFileComes() const
    {
        // qWaitFor runs the event loop while it waits, so work that the window has put off can
        // happen. After 5 seconds without the file the result is false.
        return QTest::qWaitFor([&] { return QFileInfo::exists(recoveryPath()); }, 5000);
    }
    bool recoveryFileGoes() const
    {
        // Also true at once when there never was a file, so the tests make sure first that one
        // exists.
        return QTest::qWaitFor([&] { return !QFileInfo::exists(recoveryPath()); }, 5000);
    }

    QByteArray oldHome;
};

TEST_F(MainWindowSafetyTest, AChangeWritesTheRecoveryFileThatSaveAndNoRemove)
{
    start();
    type(QStringLiteral("typed"));
    ASSERT_TRUE(recoveryFileComes());
    // The status is asserted before the notes are looked at, so a file that cannot be read fails
    // with its own error text.
    const recovery::RecoveredFile r = recovery::readRecoveryFile(recoveryPath(), path);
    ASSERT_EQ(r.status, recovery::RecoveryStatus::Read) << r.error.toStdString();
    EXPECT_EQ(r.notes.text(9, 22, 2002), QStringLiteral("typed"));
    // Typing reaches the recovery file alone; the data file keeps its bytes until Save.
    EXPECT_EQ(savedFile(), kFile);

    ASSERT_TRUE(window->save());
    EXPECT_TRUE(recoveryFileGoes());

    type(QStringLiteral(" again"));
    ASSERT_TRUE(recoveryFileComes());
    // No gives up the typed text, so the window closes and the recovery file goes with it.
    answerNextMessageBox(QMessageBox::No);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(recoveryFileGoes());
}

TEST_F(MainWindowSafetyTest, StartUpWithARecoveryFileAsksAndYesShowsItUnsaved)
{
    notes::NoteTable unsaved;
    // Market is already in the data file. The note of September 22 and the to-do line bread are
    // not, so finding them later shows that they came from the recovery file.
    unsaved.setCell(9, 21, 2002, QStringLiteral("Market"));
    unsaved.setCell(9, 22, 2002, QStringLiteral("typed before the crash"));
    ASSERT_TRUE(recovery::writeRecoveryFile(recoveryPath(), path, QDateTime::currentDateTime(),
        unsaved, QStringLiteral("milk\r\nbread"), std::nullopt)
                    .ok());
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Yes, &seen);
    start();
    EXPECT_EQ(seen.title, QStringLiteral("Recover Unsaved Changes"));
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Dendra Calendar was not closed properly.")));
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("typed before the crash"));
    EXPECT_EQ(savedFile(), kFile) << "the data file waits for the next Save";

    // Closing asks as with any unsaved change; Yes saves the recovered state.
    answerNextMessageBox(QMessageBox::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(savedFile().contains("typed before the crash\r\n"));
    EXPECT_TRUE(savedFile().contains("milk\r\nbread\r\n"));
    EXPECT_TRUE(recoveryFileGoes());
}

TEST_F(MainWindowSafetyTest, StartUpWithARecoveryFileNoKeepsTheFileAsItWas)
{
    notes::NoteTable unsaved;
    unsaved.setCell(9, 22, 2002, QStringLiteral("declined"));
    ASSERT_TRUE(recovery::writeRecoveryFile(
        recoveryPath(), path, QDateTime::currentDateTime(), unsaved, QString(), std::nullopt)
                    .ok());
    answerNextMessageBox(QMessageBox::No);
    start();
    EXPECT_TRUE(dayEditor()->storedText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(recoveryPath()));
    // No does not delete the recovered text: the file stays in the state folder under a name
    // ending in .set-aside, where the next start does not offer it.
    EXPECT_EQ(QDir(recovery::stateFolder()).entryList({QStringLiteral("*.set-aside")}).size(), 1);
    // Asked once: the next start has nothing to offer.
    window.reset();
    // No answer is lined up for this start, because no question is expected.
    start();
    EXPECT_TRUE(dayEditor()->storedText().isEmpty());
}

TEST_F(MainWindowSafetyTest, ABackupOnlyAtTheFirstSaveOfADayAndThirtyKept)
{
    start();
    type(QStringLiteral("a"));
    ASSERT_TRUE(window->save());
    type(QStringLiteral("b"));
    ASSERT_TRUE(window->save());
    ASSERT_EQ(backups().size(), 1);
    EXPECT_TRUE(backups()[0].endsWith(QStringLiteral("-2002-09-22.cal")));
    // The backup holds the file as it was before the day's first Save, so it has neither a nor b.
    EXPECT_EQ(readFile(recovery::backupFolder() + u'/' + backups()[0]), kFile);

    for (int i = 1; i <= 30; ++i) {
        // Moves the program's clock on by one day each time, from September 23 to October 22, so
        // every Save in the loop is the first of its day.
        platform::setToday(QDate(2002, 9, 22).addDays(i));
        type(QStringLiteral("c"));
        ASSERT_TRUE(window->save());
    }
    const QStringList kept = backups();
    // With September 22 there were 31 backups. Thirty stay, and the one dropped is the oldest.
    EXPECT_EQ(kept.size(), 30);
    EXPECT_FALSE(kept.contains(recovery::backupFileName(path, QDate(2002, 9, 22), QString())));
    EXPECT_TRUE(kept.contains(recovery::backupFileName(path, QDate(2002, 10, 22), QString())));
}

TEST_F(MainWindowSafetyTest, AFailingBackupFolderDoesNotStopTheSave)
{
    QDir().mkpath(QFileInfo(recovery::backupFolder()).absolutePath());
    // A plain file under the folder's name keeps the folder from being made. Its parent has to
    // exist first, or the file could not be created.
    QFile blocker(recovery::backupFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start();
    type(QStringLiteral("saved anyway"));
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    // The message about the backup has to be answered, but Save still reports success.
    EXPECT_TRUE(window->save());
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("backup"))) << seen.text.toStdString();
    EXPECT_TRUE(savedFile().contains("saved anyway"));
    // Said once: the next Save is silent.
    type(QStringLiteral("!"));
    EXPECT_TRUE(window->save());
    EXPECT_TRUE(savedFile().contains("saved anyway!"));
}

TEST_F(MainWindowSafetyTest, OnAFullDiskTheBackupsFailureIsToldBeforeTheSaves)
{
    // A file size limit cuts the backup's copy and the Save's writing short, as a full disk.
    {
        // The inner block closes the file, which flushes it to disk before it is linked and opened
        // by the window.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kFile + "<b>>\r\nSep 23, 2002\r\n" + QByteArray(64 * 1024, 'x') + "\r\n");
    }
    // A file with a second name is backed up by a copy, which the limit cuts short too; the
    // backup of a file with one name is a link to it, no byte written.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                  QFile::encodeName(path + QStringLiteral(".second name")).constData()),
        0);
    start();
    type(QStringLiteral("typed"));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the program can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The file is a little over 64 KiB, so neither a copy nor a new version fits into 16 KiB.
    // Lowering the soft limit alone allows the process to raise it again afterwards.
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ModalSeen first, second;
    // The answers are used in the order they are lined up, so first receives the backup's message
    // and second the one of the failed Save.
    answerNextMessageBox(QMessageBox::Ok, &first);
    answerNextMessageBox(QMessageBox::Ok, &second);
    const bool ok = window->save();
    // The limit holds for the whole process, so it is lifted before the checks, and the result of
    // Save waits in ok until then.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    EXPECT_FALSE(ok);
    EXPECT_TRUE(first.text.contains(QStringLiteral("daily backup"))) << first.text.toStdString();
    EXPECT_TRUE(second.text.contains(QStringLiteral("could not be saved")))
        << second.text.toStdString();
    // The failed Save has left the old contents in place, not a file cut short.
    EXPECT_TRUE(savedFile().startsWith(kFile));
}

TEST_F(MainWindowSafetyTest, ASecondWindowOnTheSameFileAsksAndNoTouchesNothing)
{
    start();
    // The lock file may appear a little after the start; a second window made before that would
    // have nothing to notice.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFileInfo::exists(path + QStringLiteral(".lock")); }, 3000));
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::No, &seen);
    // The question is asked inside the constructor, so its answer is already lined up, and
    // declinedToOpen() tells the caller of the No.
    MainWindow second(QStringList{path});
    EXPECT_TRUE(second.declinedToOpen());
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("This data file is already open")));
    EXPECT_EQ(savedFile(), kFile);
}

// Takes the URLs that QDesktopServices would hand to the file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it has to be a
    // slot taking a QUrl, and the class needs Q_OBJECT and the moc include at the end of the file.
    void open(const QUrl &url) { urls.append(url); }
};

TEST_F(MainWindowSafetyTest, OpenBackupsFolderShowsTheFolderInTheFileManagerOrNamesIt)
{
    start();
    auto *action = window->findChild<QAction *>(QStringLiteral("openBackupsFolderAction"));
    const QByteArray oldPath = qgetenv("PATH");
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // The only folder on PATH is empty at first, so xdg-open is not found even where the system
    // has one.
    qputenv("PATH", QFile::encodeName(bin));

    // Without xdg-open: Qt's way.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    action->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(recovery::backupFolder()));
    EXPECT_TRUE(QFileInfo(recovery::backupFolder()).isDir()) << "made, to be shown at all";

    // An xdg-open that finds no program for folders, as on a desktop without a file manager.
    QFile launcher(QDir(bin).filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    // The shell is given by its full path, so the script runs although PATH leads to this folder
    // alone.
    launcher.write("#!/bin/sh\nexit 3\n");
    // Closed before it is run, since Linux refuses to execute a file that is still open for
    // writing.
    launcher.close();
    launcher.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    action->trigger();
    // The message depends on how the launcher ended, so it may come after trigger() has returned.
    // PATH is put back after this wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.shown; }, 5000));
    qputenv("PATH", oldPath);
    EXPECT_TRUE(seen.text.endsWith(QDir::toNativeSeparators(recovery::backupFolder())))
        << seen.text.toStdString();
}

void replaceOnDisk(const QString &path, const QByteArray &bytes)
{
    // ASSERT_TRUE needs a function that returns void. On failure it leaves this helper only; the
    // calling test goes on but counts as failed.
    ASSERT_TRUE(calendar::saveDataFile(path, bytes).ok());
}

TEST_F(MainWindowSafetyTest, AFileChangedOnDiskIsReadAgainOrMergedAtSave)
{
    start();
    // Nothing unsaved: the window shows the file as it is now, on the same day.
    replaceOnDisk(path, kFile + "<b>>\r\nSep 22, 2002\r\nfrom elsewhere\r\n");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dayEditor()->storedText() == QStringLiteral("from elsewhere"); }, 5000));
    EXPECT_EQ(window->selectedDate(), QDate(2002, 9, 22));

    // Unsaved changes: the line under the menu bar, and the merge at Save.
    dayEditor()->selectAll();
    type(QStringLiteral("mine"));
    const QSize sizeBefore = window->size();
    // Both sides have now changed the same day since the window last read it: from elsewhere
    // became mine here and theirs on disk.
    replaceOnDisk(path, kFile + "<b>>\r\nSep 22, 2002\r\ntheirs\r\n");
    auto *line = window->findChild<QToolBar *>(QStringLiteral("changedElsewhereBar"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->isVisible(); }, 5000));
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("mine"));
    // Its text whole at the window's width, and the window as it was.
    auto *text = window->findChild<QLabel *>(QStringLiteral("changedElsewhereLine"));
    // The text wraps, so the height it needs depends on its width. The layout may settle after the
    // bar shows, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return text->heightForWidth(text->width()) <= text->height(); }, 1000))
        << text->width() << " x " << text->height();
    EXPECT_GT(text->width(), window->width() * 3 / 4);
    EXPECT_EQ(window->size(), sizeBefore);

    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    ASSERT_TRUE(window->save());
    // The message names the day written on both sides, at the start of a line of its own.
    EXPECT_TRUE(seen.text.contains(QStringLiteral("\nSeptember 22, 2002")))
        << seen.text.toStdString();
    EXPECT_FALSE(line->isVisible());
    // Neither text is lost: the window's own comes first, then a dividing line, then the text from
    // disk. The editor and the file both receive the result.
    const QString merged = QStringLiteral("mine\r\n")
        + QString::fromUtf8("——— also written in another copy ———") + QStringLiteral("\r\ntheirs");
    EXPECT_EQ(dayEditor()->storedText(), merged);
    EXPECT_TRUE(savedFile().contains(merged.toUtf8()));
}

TEST_F(MainWindowSafetyTest, AFileEmptiedElsewhereIsNotReadInAndTheSaveAsks)
{
    start();
    replaceOnDisk(path, "");
    auto *line = window->findChild<QToolBar *>(QStringLiteral("changedElsewhereBar"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->isVisible(); }, 5000));
    // Nothing is unsaved here, and a changed file would be read in at once, as the test before
    // shows. An empty one is not, so the to-do text stays.
    EXPECT_EQ(
        window->findChild<editor::BulletedTextEdit *>(QStringLiteral("todoEditor"))->storedText(),
        QStringLiteral("milk"));

    // Cancel writes nothing; Save Over It writes what is shown.
    testing_support::onNextModal([](QWidget *box) { static_cast<QMessageBox *>(box)->reject(); });
    EXPECT_FALSE(window->save());
    EXPECT_EQ(savedFile(), QByteArray());
    testing_support::onNextModal([](QWidget *box) {
        auto *question = static_cast<QMessageBox *>(box);
        // Finds the button by its role and not by its label, so the test does not hang on the
        // wording.
        for (QAbstractButton *button : question->buttons())
            if (question->buttonRole(button) == QMessageBox::AcceptRole)
                button->click();
    });
    EXPECT_TRUE(window->save());
    // Compared from the to-do text onward; the lines in front of it are left out.
    EXPECT_TRUE(savedFile().endsWith(kFile.mid(kFile.indexOf("milk"))));
}

TEST_F(MainWindowSafetyTest, AMergedSaveThatLeavesTheEditorsTextsKeepsWhereTypingGoesOn)
{
    start();
    auto *toDoEditor = window->findChild<editor::BulletedTextEdit *>(QStringLiteral("todoEditor"));
    // Puts the cursor somewhere other than the start, so that a text set anew by the Save would be
    // noticed.
    toDoEditor->moveCursor(QTextCursor::End);
    type(QStringLiteral("mine"));
    // The other copy changes a day that this one left alone.
    QByteArray theirs = kFile;
    replaceOnDisk(path, theirs.replace("Market", "Market at 8"));
    auto *line = window->findChild<QToolBar *>(QStringLiteral("changedElsewhereBar"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return line->isVisible(); }, 5000));

    answerNextMessageBox(QMessageBox::Ok);
    ASSERT_TRUE(window->save());
    // Typed without placing the cursor again. Had the Save set the editor's text anew, the cursor
    // would be at the start and the day would read " moremine".
    QTest::keyClicks(dayEditor(), QStringLiteral(" more"));
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("mine more"));
    // characterCount() includes the final paragraph separator: milk counts 5, and the cursor at
    // its end is at position 4.
    EXPECT_EQ(toDoEditor->textCursor().position(), toDoEditor->document()->characterCount() - 1);
    ASSERT_TRUE(window->save());
    // The other copy's change and both pieces typed here are in the file, with the days in date
    // order.
    EXPECT_TRUE(savedFile().contains("Market at 8\r\n<b>>\r\nSep 22, 2002\r\nmine more\r\n"));
}

} // namespace

#include "test_mainwindowsafety.moc"
