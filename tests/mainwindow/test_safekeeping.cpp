// SafeKeeping over a bare window: the start-up questions, the reload or the line under the
// menu bar for a file changed elsewhere, the merge and backup messages at Save, and the end by
// a signal (test_safekeepingsignals.cpp).
#include "safekeepingfixture.h"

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

using namespace safekeepingtest;
using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;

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
    EXPECT_TRUE(seen.text.startsWith(
        QStringLiteral("This data file is already open in Dendra Calendar (process %1 on ")
            .arg(QCoreApplication::applicationPid())))
        << seen.text.toStdString();
    second.reset();
    EXPECT_TRUE(QFileInfo::exists(f.dataFile + QStringLiteral(".lock")));
    EXPECT_EQ(readFile(f.dataFile), f.fileBytes);

    // Yes opens it, with a recovery file of its own.
    auto third = f.start();
    answerNextMessageBox(QMessageBox::Yes);
    EXPECT_TRUE(third->lockOrAsk());
    EXPECT_NE(third->file().recoveryPath(), first->file().recoveryPath());
}

TEST(SafeKeeping, RecoveryAtStartUpYesShowsTheChangesUnsaved)
{
    Fixture f;
    writeRecovery(f, "typed before the crash");
    auto keeping = f.start();
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Yes, &seen);
    f.read(*keeping);

    EXPECT_EQ(seen.title, QStringLiteral("Recover Unsaved Changes"));
    EXPECT_EQ(seen.text,
        QStringLiteral("Dendra Calendar was not closed properly. Recover the changes made until "
                       "December 21, 2026 6:05 PM?"));
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("typed before the crash"));
    EXPECT_EQ(f.calendar.toDo(), QStringLiteral("milk\r\nbread"));
    EXPECT_EQ(f.appliedLeft, 1440);
    EXPECT_EQ(f.reloads, 1);
    EXPECT_TRUE(f.calendar.isModified());
    EXPECT_TRUE(keeping->hasUnsavedChanges());
    EXPECT_EQ(readFile(f.dataFile), f.fileBytes); // untouched until the next Save

    ASSERT_TRUE(keeping->save());
    EXPECT_TRUE(readFile(f.dataFile).contains("typed before the crash"));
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
    EXPECT_EQ(readFile(path), QByteArray("no recovery file\r\n"));
    // Typing after it goes into a recovery file of another name: the kept one stays kept.
    f.type("typed after");
    ASSERT_TRUE(keeping->file().writeRecoveryNow().ok());
    EXPECT_NE(keeping->file().recoveryPath(), path);
    EXPECT_EQ(readFile(path), QByteArray("no recovery file\r\n"));
    EXPECT_TRUE(readFile(keeping->file().recoveryPath()).contains("typed after"));
}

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
    cut.write(whole.first(whole.indexOf("last day as read") + 4));
    cut.close();
    auto keeping = f.start();
    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Yes, &seen);
    f.read(*keeping);
    EXPECT_TRUE(seen.text.endsWith(QStringLiteral("partly written: recover the 2 days it holds?")))
        << seen.text.toStdString();
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("typed before the crash"));
    EXPECT_EQ(f.notes().text(12, 31, 2038), QStringLiteral("last day as read"));
    EXPECT_TRUE(keeping->hasUnsavedChanges());
}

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
    const QSize size = f.window.size();
    f.type("mine");
    f.calendar.setNote(QDate(2002, 9, 23), QStringLiteral("mine only"));
    replaceOnDisk(f, "theirs", QStringLiteral("eggs"));
    keeping->file().checkNow();
    EXPECT_EQ(f.notes().text(9, 22, 2002), QStringLiteral("mine"));
    EXPECT_FALSE(f.changedElsewhereBar()->isHidden());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.size(), size) << "the line widened the window";

    ModalSeen seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    ASSERT_TRUE(keeping->save());
    EXPECT_TRUE(f.changedElsewhereBar()->isHidden());
    EXPECT_TRUE(seen.text.contains(QStringLiteral("\nSeptember 22, 2002")))
        << seen.text.toStdString();
    EXPECT_FALSE(seen.text.contains(QStringLiteral("September 23"))) << seen.text.toStdString();
    EXPECT_EQ(f.calendar.toDo(), QStringLiteral("eggs"));
    EXPECT_EQ(f.notes().text(9, 23, 2002), QStringLiteral("mine only"));
    const QByteArray onDisk = readFile(f.dataFile);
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
        Fixture f;
        auto keeping = f.start();
        f.read(*keeping);
        if (c.typedFirst)
            f.type("mine");
        if (c.refused) {
            QFile file(f.dataFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.onDisk);
        } else {
            replaceOnDisk(f, "theirs", QStringLiteral("eggs"));
        }
        keeping->file().checkNow();
        keeping->file().waitForWrites(); // the copy is read in the background
        QCoreApplication::processEvents();
        auto *line = f.window.findChild<QLabel *>(QStringLiteral("changedElsewhereLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(f.changedElsewhereBar()->isHidden());
        EXPECT_EQ(line->text().contains(QStringLiteral("The next Save asks")), c.refused)
            << line->text().toStdString();
        EXPECT_EQ(line->text().contains(QStringLiteral("merged")), !c.refused)
            << line->text().toStdString();
    }
}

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

} // namespace
