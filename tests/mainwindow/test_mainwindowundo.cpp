// Undo and redo of annual events in the main window: the Edit menu, Ctrl+Z in the grid against
// Ctrl+Z in an editor, Save, and a day edited after the event.
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "support/modaldriver.h"
#include "support/showntitle.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Closing asks whether to save; the tests leave by deleting the window instead.
class MainWindowUndoTest : public testing_support::WindowOnDataFile
{
protected:
    // The `<b>>` line is followed by one record: its date on one line, its note on the next, each
    // line ended by CR LF. If the file can't be written, the assertion leaves SetUp before the
    // window starts, and GoogleTest then skips the test body.
    void SetUp() override
    {
        WindowOnDataFile::SetUp();
        ASSERT_TRUE(testing_support::writeFile(
            path, "\r\n\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nOwn note\r\n"));
        startActive();
    }

    // Asks the window's table and not the editor, so it also sees days that are not selected. The
    // order is month, day, year, unlike QDate, which takes the year first.
    QString note(int month, int day, int year) { return window->notes().text(month, day, year); }

    // Adds the event on the selected day's date through the Calendar menu and its dialog.
    void addOnSameDate(const QString &event)
    {
        // Queued before the trigger: the dialog runs inside trigger(), so code after that call
        // would come too late to answer it.
        testing_support::onNextModal([event](QWidget *dialog) {
            QTest::keyClicks(
                dialog->findChild<editor::BulletedTextEdit *>(QStringLiteral("eventTextEdit")),
                event);
            dialog->findChild<QAbstractButton *>(QStringLiteral("applyButton"))->click();
        });
        child<QAction>("addOnSameDateAction")->trigger();
        // Keys reach the window's shortcuts once it is active again after the dialog.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

} // namespace

// Takes one event through add, undo, redo and a second undo. The table, the day editor and the
// grid picture have to follow without the day being selected anew.
TEST_F(MainWindowUndoTest, CtrlZInTheGridUndoesTheEventAndCtrlShiftZRedoesItAllShownAtOnce)
{
    QAction *undoAction = child<QAction>("undoAction");
    QAction *redoAction = child<QAction>("redoAction");
    EXPECT_EQ(undoAction->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(undoAction->isEnabled());
    // Undo and Redo come first in the Edit menu.
    EXPECT_EQ(
        child<QMenu>("editMenu")->actions().mid(0, 2), (QList<QAction *>{undoAction, redoAction}));
    // The selected day is drawn alike whatever its note; the grid is read with the 23rd selected.
    monthGrid()->setSelectedDate(QDate(2002, 9, 23));
    // The baseline for both pictures below. They are taken with the 23rd selected too, since a
    // selection on another day would by itself make them differ.
    const QImage gridBefore = monthGrid()->grab().toImage();
    monthGrid()->setSelectedDate(QDate(2002, 9, 22));

    addOnSameDate(QStringLiteral("Mum's birthday!!!!"));
    EXPECT_EQ(undoAction->text(), QStringLiteral("&Undo Add Annual Event “Mum's birthday!!!!”"));
    // The event goes in front of the note already there, on a line of its own. A day without a
    // note holds the event alone, as 2038 does further down.
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("Mum's birthday!!!!\r\nOwn note"));

    // Focus decides whose Ctrl+Z it is: from the grid the key reaches the window's undo, while in
    // the day editor it takes back typing, as the next test shows.
    monthGrid()->setFocus();
    QTest::keyClick(monthGrid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(note(9, 22, 2002), QStringLiteral("Own note"));
    // The event had gone to September 22 of other years as well. A day that was empty before is
    // empty again, while 2002 gets back its own note.
    EXPECT_EQ(note(9, 22, 1988), QString());
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("Own note"));
    EXPECT_EQ(testing_support::shownTitle(*window), QStringLiteral("Sunday, September 22, 2002"));
    // The event was the only step, so Undo is disabled and the event's name moves to the Redo
    // item.
    EXPECT_FALSE(undoAction->isEnabled());
    EXPECT_EQ(redoAction->text(), QStringLiteral("&Redo Add Annual Event “Mum's birthday!!!!”"));

    // Redo runs with the 23rd selected: the step carries its own dates and does not depend on the
    // day shown.
    monthGrid()->setSelectedDate(QDate(2002, 9, 23));
    QTest::keyClick(monthGrid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(note(9, 22, 2002), QStringLiteral("Mum's birthday!!!!\r\nOwn note"));
    EXPECT_EQ(note(9, 22, 2038), QStringLiteral("Mum's birthday!!!!"));
    const QImage gridWithEvent = monthGrid()->grab().toImage();
    EXPECT_NE(gridWithEvent, gridBefore) << "the 22nd shows its colour mark at once";
    QTest::keyClick(monthGrid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(monthGrid()->grab().toImage(), gridBefore);
}

// Typing and events have separate histories. Ctrl+Z in the editor must leave the event's step
// alone, so the Undo action stays enabled at the end.
TEST_F(MainWindowUndoTest, CtrlZInTheDayEditorUndoesOnlyTheTyping)
{
    addOnSameDate(QStringLiteral("Choir"));
    dayEditor()->setFocus();
    dayEditor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(dayEditor(), QStringLiteral(" at 9"));
    EXPECT_EQ(note(9, 22, 2002), QStringLiteral("Choir\r\nOwn note at 9"));

    // One Ctrl+Z takes back the five characters of " at 9" together, and the table follows the
    // editor at once.
    QTest::keyClick(dayEditor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("Choir\r\nOwn note"));
    EXPECT_EQ(note(9, 22, 2002), QStringLiteral("Choir\r\nOwn note"));
    EXPECT_EQ(note(9, 22, 1988), QStringLiteral("Choir")) << "the event stays";
    EXPECT_TRUE(child<QAction>("undoAction")->isEnabled());
}

// The modified mark is judged against the notes last saved, not by whether something was done
// since: undo after a save sets it, and redo clears it again.
TEST_F(MainWindowUndoTest, UndoAfterSaveLeavesChangesToSaveAndSavesTheFileAsBefore)
{
    const QByteArray original = savedFile();
    addOnSameDate(QStringLiteral("Choir"));
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_TRUE(window->save());
    EXPECT_FALSE(window->isWindowModified());
    const QByteArray withEvent = savedFile();
    EXPECT_TRUE(withEvent.contains("Sep 22, 1988\r\nChoir\r\n"));

    child<QAction>("undoAction")->trigger();
    EXPECT_TRUE(window->isWindowModified()) << "the saved file holds the event";
    EXPECT_EQ(note(9, 22, 1988), QString());
    child<QAction>("redoAction")->trigger();
    EXPECT_FALSE(window->isWindowModified()) << "back at the saved notes";
    child<QAction>("undoAction")->trigger();

    ASSERT_TRUE(window->save());
    // The geometry lines at the top are the window's own; everything after them is as before.
    const QByteArray saved = savedFile();
    EXPECT_EQ(saved.mid(saved.indexOf("<b>>")), original.mid(original.indexOf("<b>>")));
}

// Undo decides day by day. A day that still holds what the event left there is put back; a day
// changed since is skipped and counted in a message.
TEST_F(MainWindowUndoTest, ADayEditedSinceKeepsItsTypingAndTheUndoSaysSo)
{
    addOnSameDate(QStringLiteral("Choir"));
    // 1990 had no note, so it holds just "Choir" here, and the typing makes it "Choir practice".
    monthGrid()->setSelectedDate(QDate(1990, 9, 22));
    dayEditor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(dayEditor(), QStringLiteral(" practice"));

    child<QAction>("undoAction")->trigger();
    EXPECT_EQ(note(9, 22, 1990), QStringLiteral("Choir practice"));
    // 1991 was not touched after the event and is emptied; 2002, also untouched, returns to its
    // own note.
    EXPECT_EQ(note(9, 22, 1991), QString());
    EXPECT_EQ(note(9, 22, 2002), QStringLiteral("Own note"));
    // Looked up as a child of the window after the trigger, with no answer queued before it,
    // because this box is not modal and trigger() returns while it is open.
    auto *message = window->findChild<QMessageBox *>(QStringLiteral("skippedDaysMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(message->isModal()) << "the window can be used with the message open";
    EXPECT_EQ(message->text(),
        QStringLiteral("Undo Add Annual Event “Choir”: 1 day was edited since, so its note was "
                       "left as it is."));
    message->close();
}

// A removal that finds no day to change must not leave an empty step in the history, nor mark the
// window as modified.
TEST_F(MainWindowUndoTest, RemovalOfATextNoDayHoldsLeavesNothingToUndo)
{
    testing_support::onNextModal([](QWidget *dialog) {
        auto *text = dialog->findChild<editor::BulletedTextEdit *>(QStringLiteral("eventTextEdit"));
        text->setStoredText(QStringLiteral("Not there"));
        dialog->findChild<QAbstractButton *>(QStringLiteral("applyButton"))->click();
    });
    child<QAction>("removeEventAction")->trigger();
    EXPECT_FALSE(child<QAction>("undoAction")->isEnabled());
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(MainWindowUndoTest, TheFourthWeekdayItemShowsOnDays22To28AndItsEventIsUndone)
{
    QAction *fourth = child<QAction>("addOnFourthWeekdayAction");
    const QList<QAction *> calendar = child<QMenu>("calendarMenu")->actions();
    EXPECT_EQ(
        calendar.indexOf(fourth), calendar.indexOf(child<QAction>("addOnNthWeekdayAction")) + 1);
    // The ordinal comes from the day of the month: the 21st ends the third run of seven days, so
    // the item is hidden; the 22nd starts the fourth, so it shows.
    monthGrid()->setSelectedDate(QDate(2012, 11, 21));
    EXPECT_FALSE(fourth->isVisible());
    monthGrid()->setSelectedDate(QDate(2012, 11, 22));
    EXPECT_TRUE(fourth->isVisible());
    EXPECT_EQ(fourth->text(), u"Add Annual Event for the &4th Thursday in November...");

    testing_support::onNextModal([](QWidget *dialog) {
        QTest::keyClicks(
            dialog->findChild<editor::BulletedTextEdit *>(QStringLiteral("eventTextEdit")),
            QStringLiteral("Thanksgiving"));
        dialog->findChild<QAbstractButton *>(QStringLiteral("applyButton"))->click();
    });
    fourth->trigger();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The fourth Thursday falls on another date each year: in November 2019 the Thursdays are the
    // 7th, 14th, 21st and 28th, so the event is on the 28th and not on the 22nd.
    EXPECT_EQ(note(11, 28, 2019), u"Thanksgiving");
    EXPECT_EQ(dayEditor()->storedText(), u"Thanksgiving");
    EXPECT_EQ(child<QAction>("undoAction")->text(), u"&Undo Add Annual Event “Thanksgiving”");

    monthGrid()->setFocus();
    QTest::keyClick(monthGrid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(note(11, 28, 2019), QString());
    EXPECT_EQ(note(11, 22, 2012), QString());
}
