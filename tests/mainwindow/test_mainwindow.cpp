// The main window: start-up on a faked today, the editors and the selected-day refresh,
// saving with Ctrl+S, the closing question, and what happens when the data file fails.
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/screenfit.h"
#include "notes/notetable.h"
#include "platform/clock.h"
#include "support/modaldriver.h"
#include "support/showntitle.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using testing_support::answerNextMessageBox;
using testing_support::ModalSeen;

namespace {

using testing_support::afterGeometry;
using testing_support::readFile;
using testing_support::writeFile;

// Adds to the data file fixture short ways to read a label, look up a stored note and change the
// selected day. start() has to run first, because these helpers and the tests work on the window
// it makes. Tests that need a certain file or a different today set that up before start().
class MainWindowTest : public testing_support::WindowOnDataFile
{
protected:
    QString caption(const char *label) { return child<QLabel>(label)->text(); }
    // Takes month, day, year, not the year-first order of QDate. It reads the window's own table,
    // so a test sees what an editor has stored without saving first. The tests dereference the
    // result at once, which needs a date inside the calendar's range; a day without a note shows
    // as an empty string.
    const QString *note(int month, int day, int year)
    {
        return window->notes().cell(month, day, year);
    }

    // Selects through the grid and not through the window, so the window's title, headings and
    // editors change only if it follows the grid's selection.
    void select(QDate date) { monthGrid()->setSelectedDate(date); }
};

TEST_F(MainWindowTest, StartsWithoutDataFileOnTodayCentredAndEmpty)
{
    MainWindow &w = start();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.selectedDate(), QDate(2002, 9, 22));
    EXPECT_EQ(caption("monthTitle"), QStringLiteral("September 22, 2002"));
    EXPECT_EQ(caption("dayHeading"), QStringLiteral("Sunday, Sep 22, 2002"));
    EXPECT_EQ(testing_support::shownTitle(w), QStringLiteral("Sunday, September 22, 2002"));
    EXPECT_EQ(caption("todoHeading"), QStringLiteral("To Do"));
    EXPECT_TRUE(dayEditor()->storedText().isEmpty());
    EXPECT_TRUE(toDoEditor()->storedText().isEmpty());
    EXPECT_EQ(w.dataFilePath(), path);

    // The halves are whole-number divisions, so an odd difference between screen and window loses
    // half a pixel; the tolerance of 1 covers that.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(w.x(), (screen.width() - w.width()) / 2, 1);
    EXPECT_NEAR(w.y(), (screen.height() - w.height()) / 2, 1);
    // The client area at start-up, 6870 x 2280 twips, at 15 twips a pixel.
    EXPECT_EQ(w.centralWidget()->size(), QSize(458, 152));
}

// A today past the range gives the first day of the last month, not its last day: March 4, 2039
// becomes December 1, 2038. A today before the range gives January 1, 1988. The last two rows are
// the range's own ends, which must come through unchanged, so a bound that is off by one fails
// here.
TEST_F(MainWindowTest, TodayOutsideTheRangeIsClamped)
{
    const struct
    {
        QDate today;
        QDate selected;
        const char *title;
    } cases[] = {{QDate(2039, 3, 4), QDate(2038, 12, 1), "December 1, 2038"},
        {QDate(1987, 12, 31), QDate(1988, 1, 1), "January 1, 1988"},
        {QDate(2038, 12, 31), QDate(2038, 12, 31), "December 31, 2038"},
        {QDate(1988, 1, 1), QDate(1988, 1, 1), "January 1, 1988"}};
    for (const auto &c : cases) {
        // The clock is set before start(), because the selection being tested is made while the
        // window starts up.
        platform::setToday(c.today);
        start();
        EXPECT_EQ(window->selectedDate(), c.selected);
        EXPECT_EQ(caption("monthTitle"), QString::fromLatin1(c.title));
    }
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsAndShortcuts)
{
    start();
    const struct
    {
        const char *name, *caption, *shortcut;
    } items[] = {{"saveAction", "&Save", "Ctrl+S"}, {"printAction", "&Print...", "Ctrl+P"},
        {"openBackupsFolderAction", "Open &Backups Folder", ""}, {"exitAction", "E&xit", ""},
        {"referenceAction", "&Dendra Calendar Reference...", ""},
        {"aboutAction", "&About Dendra Calendar...", ""}};
    for (const auto &item : items) {
        auto *action = child<QAction>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(item.caption));
        EXPECT_EQ(action->shortcut().toString(), QString::fromLatin1(item.shortcut));
    }
    // The PDF item stands right after the Print item.
    const QList<QAction *> calendar = child<QMenu>("calendarMenu")->actions();
    const auto print = calendar.indexOf(child<QAction>("printAction"));
    // value() gives a null pointer past the end of the list, so a Print item standing last does
    // not lead to a read out of bounds.
    EXPECT_EQ(calendar.value(print + 1), child<QAction>("savePdfAction"));
    EXPECT_TRUE(calendar.contains(child<QAction>("openBackupsFolderAction")));
}

TEST_F(MainWindowTest, PrintOpensThePrintDialogModally)
{
    start();
    window->show();
    QString opened;
    // The handler has to be in place before the action is triggered: trigger() returns only when
    // the modal dialog has closed. The handler must also close the dialog itself, or the test
    // would hang there.
    testing_support::onNextModal([&](QWidget *modal) {
        opened = modal->objectName();
        modal->close();
    });
    child<QAction>("printAction")->trigger();
    EXPECT_EQ(opened, QStringLiteral("printMonthDialog"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, TypedNoteIsStoredAtOnceAndShownAgain)
{
    start();
    dayEditor()->setFocus();
    QTest::keyClicks(dayEditor(), QStringLiteral("Dentist"));
    QTest::keyClick(dayEditor(), Qt::Key_Return);
    QTest::keyClicks(dayEditor(), QStringLiteral("at 9"));
    // Checked with no save and no change of day in between, so each key must reach the note table
    // directly. Return in the editor becomes CR LF in the stored text.
    EXPECT_EQ(*note(9, 22, 2002), QStringLiteral("Dentist\r\nat 9"));
    EXPECT_EQ(dayEditor()->selectionBullets(), editor::BulletedTextEdit::BulletState::On);

    select(QDate(2002, 9, 23));
    EXPECT_TRUE(dayEditor()->storedText().isEmpty());
    EXPECT_TRUE(note(9, 23, 2002)->isEmpty()) << "loading writes nothing back";
    // The note typed is unsaved.
    EXPECT_EQ(testing_support::shownTitle(*window), QStringLiteral("Monday, September 23, 2002*"));

    select(QDate(2002, 9, 22));
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("Dentist\r\nat 9"));

    // Emptying the editor removes the note.
    dayEditor()->selectAll();
    QTest::keyClick(dayEditor(), Qt::Key_Delete);
    EXPECT_TRUE(note(9, 22, 2002)->isEmpty());
}

// Nothing has been typed when Ctrl+Z arrives, so an undo could only take back formatting left on
// the undo stack while the editor was set up. Bullets that are still on show that this set-up
// cannot be undone by the user.
TEST_F(MainWindowTest, UndoAtStartTakesNoBulletAway)
{
    start();
    window->show();
    for (editor::BulletedTextEdit *editor : {dayEditor(), toDoEditor()}) {
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor->selectionBullets(), editor::BulletedTextEdit::BulletState::On)
            << editor->objectName().toStdString();
    }
}

// Both editors are of the same class, but only the day editor may write to the note table. Text
// typed into the to-do editor must not turn up as the selected day's note.
TEST_F(MainWindowTest, ToDoEditorStoresNoNote)
{
    start();
    QTest::keyClicks(toDoEditor(), QStringLiteral("Buy milk"));
    EXPECT_EQ(toDoEditor()->storedText(), QStringLiteral("Buy milk"));
    EXPECT_TRUE(note(9, 22, 2002)->isEmpty());
}

TEST_F(MainWindowTest, CtrlSSavesAndTheFileReadsBack)
{
    start();
    window->show();
    QTest::keyClicks(dayEditor(), QStringLiteral("Line one"));
    QTest::keyClick(dayEditor(), Qt::Key_Return);
    QTest::keyClicks(dayEditor(), QStringLiteral("Line two"));
    QTest::keyClicks(toDoEditor(), QStringLiteral("Call Ann"));
    window->activateWindow();
    // Ctrl+S works as a shortcut, and Qt matches those against the active window. Without this
    // wait the key could arrive too early and no save would start.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(toDoEditor(), Qt::Key_S, Qt::ControlModifier);
    // The Save runs while the window answers; the title tells when it is done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isWindowModified(); }, 5000));

    const QByteArray saved = savedFile();
    // What follows the geometry is the to-do text, a separator line, then the date and the lines
    // of its note, each line ended by CR LF. The geometry is left out because it depends on where
    // the window stands.
    EXPECT_EQ(afterGeometry(saved),
        QByteArray("Call Ann\r\n<b>>\r\nSep 22, 2002\r\nLine one\r\nLine two\r\n"));
    EXPECT_TRUE(window->isVisible()) << "saving does not close";
    EXPECT_TRUE(window->isEnabled());
    // Taken before the window is hidden and destroyed, as the second window's place is compared
    // with it.
    const QRect outerAtSave = window->frameGeometry();

    window->hide();
    // The first window is destroyed so that the second can get its texts and its place only from
    // the file.
    window.reset();
    start();
    window->show();
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("Line one\r\nLine two"));
    EXPECT_EQ(toDoEditor()->storedText(), QStringLiteral("Call Ann"));
    EXPECT_EQ(toDoEditor()->selectionBullets(), editor::BulletedTextEdit::BulletState::On);
    // Where it was, brought onto the screen where it was not wholly on it: at twice the scale
    // the window is wider than the offscreen screen, and shrinks no further than it can.
    const QRect expected = mainwindow::fitOntoScreen(
        outerAtSave, QGuiApplication::primaryScreen()->availableGeometry());
    const QRect shown = window->frameGeometry();
    EXPECT_EQ(shown.topLeft(), expected.topLeft());
    EXPECT_EQ(shown.height(), expected.height());
    EXPECT_GE(shown.width(), expected.width());
    // Equality is asked for only when fitting changed nothing. Otherwise the window may be wider
    // than the fitted rectangle, and only the checks above hold.
    if (outerAtSave == expected) {
        EXPECT_EQ(shown, outerAtSave) << "on the screen already, as it was";
    }
}

// What the window system shows as the title: the mark of unsaved changes comes with the first
// key in either editor and goes with Ctrl+S.
TEST_F(MainWindowTest, TheTitleMarksUnsavedChangesUntilSaved)
{
    start();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString clean = QStringLiteral("Sunday, September 22, 2002");
    EXPECT_EQ(window->windowHandle()->title(), clean);
    for (editor::BulletedTextEdit *editor : {dayEditor(), toDoEditor()}) {
        editor->setFocus();
        // Key_A without Shift types a small "a". Each editor gets one, which is why the saved file
        // at the end holds "a" both as the to-do text and as the note of September 22.
        QTest::keyClick(editor, Qt::Key_A);
        EXPECT_EQ(window->windowHandle()->title(), clean + u'*')
            << editor->objectName().toStdString();
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        // The save finishes some time after the key, so the title is waited for. The wait also
        // lets the second editor start from a clean title; otherwise its star could be left over
        // from the first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowHandle()->title() == clean; }, 5000))
            << editor->objectName().toStdString();
    }
    EXPECT_EQ(afterGeometry(savedFile()), QByteArray("a\r\n<b>>\r\nSep 22, 2002\r\na\r\n"));
}

TEST_F(MainWindowTest, ClosingAsksAndSavesOnlyOnYes)
{
    // The first four lines stand for the window geometry and the empty fifth is the to-do text.
    // After the separator comes one dated note.
    const QByteArray original("1\r\n2\r\n3\r\n4\r\n\r\n<b>>\r\nSep 22, 2002\r\nold\r\n");
    ASSERT_TRUE(writeFile(path, original));
    start();
    window->show();
    // Keys go in at the text cursor, so it is moved behind "old" to give "old and new".
    dayEditor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(dayEditor(), QStringLiteral(" and new"));

    ModalSeen seen;
    // With No the window closes, yet the file must stay the same byte for byte, its geometry lines
    // included. That is why the whole file is compared here and only the part after the geometry
    // once Yes was answered.
    EXPECT_TRUE(closeAnswering(QMessageBox::No, &seen));
    EXPECT_EQ(seen.title, QStringLiteral("Save Changes"));
    EXPECT_EQ(
        seen.text, QStringLiteral("Do you want to SAVE the changes made to Dendra Calendar?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(savedFile(), original);

    // Closing only hid the window. It still holds the unsaved text, so showing and closing it
    // again brings the same question a second time.
    window->show();
    EXPECT_TRUE(closeAnswering(QMessageBox::Yes));
    EXPECT_EQ(
        afterGeometry(savedFile()), QByteArray("\r\n<b>>\r\nSep 22, 2002\r\nold and new\r\n"));
}

TEST_F(MainWindowTest, EscapeAndTheCloseBoxLeaveTheClosingQuestionOpen)
{
    ASSERT_TRUE(writeFile(path, "\r\n\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nold\r\n"));
    start();
    window->show();
    QTest::keyClicks(dayEditor(), QStringLiteral("new "));

    // Both attempts are made inside the handler, because window->close() does not return while the
    // question is open. The results are kept in these flags and checked afterwards.
    bool stayedAfterEscape = false;
    bool stayedAfterCloseBox = false;
    testing_support::onNextModal([&](QWidget *question) {
        QTest::keyClick(question, Qt::Key_Escape);
        stayedAfterEscape = question->isVisible();
        // The close box asks the window to close, as this close() does.
        question->close();
        stayedAfterCloseBox = question->isVisible();
        // Escape and the close box leave the question standing, so one of its buttons has to be
        // clicked in the end. Without this click window->close() would never return.
        if (auto *box = qobject_cast<QMessageBox *>(question))
            box->button(QMessageBox::No)->click();
    });
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(stayedAfterEscape);
    EXPECT_TRUE(stayedAfterCloseBox);
    EXPECT_EQ(afterGeometry(savedFile()), QByteArray("\r\n<b>>\r\nSep 22, 2002\r\nold\r\n"));
}

TEST_F(MainWindowTest, FailedSaveKeepsNotesTheOldFileAndTheWindow)
{
    // A data file path inside a regular file cannot be written, whoever we are.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("plain")), "x"));
    const QString badPath = dir.filePath(QStringLiteral("plain/DendraCal2.cal"));
    // "plain" is a regular file, so no folder of that name can be made and the save must fail even
    // for a user with full rights.
    start({badPath});
    window->show();
    QTest::keyClicks(dayEditor(), QStringLiteral("precious"));

    ModalSeen failure;
    answerNextMessageBox(QMessageBox::Ok, &failure);
    EXPECT_FALSE(window->save());
    EXPECT_TRUE(failure.shown);
    EXPECT_TRUE(failure.text.contains(badPath)) << failure.text.toStdString();
    EXPECT_TRUE(window->isEnabled());

    // Yes at closing with a failing save: the window stays open with the note.
    answerNextMessageBox(QMessageBox::Yes);
    answerNextMessageBox(QMessageBox::Ok);
    // Two boxes come up within this one call: the closing question takes the Yes, then the report
    // of the failed save takes the Ok. Both answers are therefore lined up beforehand, in that
    // order.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(*note(9, 22, 2002), QStringLiteral("precious"));
}

// Keys as the window receives them, delivered to whichever widget has the focus.
void typeIntoWindow(QWidget *window, const QString &text)
{
    // toLatin1() turns a character outside Latin-1 into 0, so the text has to stay within that
    // set. The window must have been shown before, as windowHandle() is null until the native
    // window exists.
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

TEST_F(MainWindowTest, SaveLeavesTheFocusAndTheTextCursorWhereTheyWere)
{
    start();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (editor::BulletedTextEdit *editor : {dayEditor(), toDoEditor()}) {
        editor->setFocus();
        typeIntoWindow(window.get(), QStringLiteral("ab"));
        // Puts the cursor between "a" and "b", so the later "X" tells where it was after saving:
        // "aXb" if it stayed, "Xab" if it went to the start, "abX" if it went to the end.
        QTest::keyClick(window->windowHandle(), Qt::Key_Left);
        // Ctrl+S, and the Save item of the Calendar menu.
        QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), editor) << editor->objectName().toStdString();
        child<QAction>("saveAction")->trigger();
        EXPECT_EQ(QApplication::focusWidget(), editor) << editor->objectName().toStdString();
        typeIntoWindow(window.get(), QStringLiteral("X"));
        EXPECT_EQ(editor->storedText(), QStringLiteral("aXb"))
            << editor->objectName().toStdString();
    }
}

// Closing puts up two message boxes in turn, and each takes the activation from the window.
// Afterwards the focus must be back in the day editor with the cursor still between "a" and "b".
TEST_F(MainWindowTest, FailedSaveAtClosingLeavesTheFocusWhereItWas)
{
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("plain")), "x"));
    start({dir.filePath(QStringLiteral("plain/DendraCal2.cal"))});
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    dayEditor()->setFocus();
    typeIntoWindow(window.get(), QStringLiteral("ab"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);

    answerNextMessageBox(QMessageBox::Yes);
    answerNextMessageBox(QMessageBox::Ok);
    EXPECT_FALSE(window->close());
    // The offscreen platform has no window manager to give the window back its activation.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), dayEditor());
    typeIntoWindow(window.get(), QStringLiteral("X"));
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("aXb"));
}

TEST_F(MainWindowTest, UnreadableFileIsReportedAndNotReplacedSilently)
{
    // The length is given because the data holds NUL bytes: without it QByteArray would stop at
    // the first one and keep a single byte. The 11 counts the three leading bytes, the seven
    // letters and the last NUL.
    const QByteArray binary("\x01\x00\x02garbage\x00", 11);
    ASSERT_TRUE(writeFile(path, binary));
    ModalSeen warning;
    // Lined up before start(), since the warning appears while the window is starting.
    answerNextMessageBox(QMessageBox::Ok, &warning);
    start();
    EXPECT_TRUE(warning.shown);
    EXPECT_TRUE(warning.text.contains(path)) << warning.text.toStdString();

    // The first save asks; No keeps the file as it was.
    ModalSeen question;
    answerNextMessageBox(QMessageBox::No, &question);
    // Answering No counts as not saved, so save() returns false and the bytes on disk stay as they
    // were.
    EXPECT_FALSE(window->save());
    EXPECT_TRUE(question.shown);
    EXPECT_EQ(savedFile(), binary);
    // Both say why once, in the reason's own sentence.
    const QString reason = QStringLiteral("the file holds NUL bytes, so it is no text file.");
    for (const QString &text : {warning.text, question.text}) {
        EXPECT_EQ(text.count(reason), 1) << text.toStdString();
        EXPECT_TRUE(text.contains(reason + QStringLiteral("\n\n"))) << text.toStdString();
    }

    answerNextMessageBox(QMessageBox::Yes);
    EXPECT_TRUE(window->save());
    // Nothing was taken over from the unreadable file, so after the geometry only the line end of
    // an empty to-do text is written.
    EXPECT_EQ(afterGeometry(savedFile()), QByteArray("\r\n"));
}

TEST_F(MainWindowTest, MissingFileIsSilentAndTheFirstSaveCreatesIt)
{
    // Neither the folder nor the file exists yet, so the save has to make both. The names contain
    // a space and a letter outside ASCII to cover such paths too.
    const QString nested = dir.filePath(QStringLiteral("new folder/ä cal.cal"));
    start({nested});
    EXPECT_EQ(window->dataFilePath(), nested);
    EXPECT_TRUE(window->save());
    EXPECT_EQ(afterGeometry(readFile(nested)), QByteArray("\r\n"));
}

} // namespace

namespace {

TEST_F(MainWindowTest, AnnualEventShowsInTheDayEditorAtOnce)
{
    ASSERT_TRUE(writeFile(path, "\r\n\r\n\r\n\r\n\r\n<b>>\r\nSep 22, 2002\r\nOwn note\r\n"));
    start();
    window->show();
    // Fills in and applies the event dialog while trigger() below is still waiting for it to
    // close.
    testing_support::onNextModal([](QWidget *dialog) {
        auto *text = dialog->findChild<editor::BulletedTextEdit *>(QStringLiteral("eventTextEdit"));
        QTest::keyClicks(text, QStringLiteral("Anniversary"));
        dialog->findChild<QAbstractButton *>(QStringLiteral("applyButton"))->click();
    });
    child<QAction>("addOnSameDateAction")->trigger();
    // The day shows the annual event first and its own note below. The event itself is stored
    // under 1988, the first year of the range, and not under the selected year, as the next check
    // shows.
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("Anniversary\r\nOwn note"));
    EXPECT_EQ(window->notes().text(9, 22, 1988), QStringLiteral("Anniversary"));
    EXPECT_EQ(child<QAction>("addOnSameDateAction")->text(),
        QStringLiteral("&Add Annual Event for September 22..."));
}

TEST_F(MainWindowTest, HelpWindowsAreModalAndLeaveTheWindowUnchanged)
{
    start();
    window->show();
    QTest::keyClicks(dayEditor(), QStringLiteral("kept"));
    const QRect before = window->geometry();
    for (const char *item : {"aboutAction", "referenceAction"}) {
        QString seenTitle;
        bool mainWindowBlocked = false;
        testing_support::onNextModal([&](QWidget *modal) {
            seenTitle = modal->windowTitle();
            // Both conditions are needed: the main window has lost the activation, and the dialog
            // on show is the one Qt treats as modal.
            mainWindowBlocked
                = !window->isActiveWindow() && QApplication::activeModalWidget() == modal;
            modal->findChild<QAbstractButton *>(QStringLiteral("okButton"))->click();
        });
        child<QAction>(item)->trigger();
        EXPECT_FALSE(seenTitle.isEmpty()) << item;
        EXPECT_TRUE(mainWindowBlocked) << item;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << item;
    }
    EXPECT_EQ(window->geometry(), before);
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("kept"));
}

} // namespace

namespace {

TEST_F(MainWindowTest, PanesFollowTheClientArea)
{
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The start-up size, a larger one, and one a single pixel wider than at start-up. The last
    // makes the pane widths round differently and also checks that the layout shrinks again.
    for (const QSize client : {QSize(458, 152), QSize(700, 300), QSize(459, 152)}) {
        // The central widget lies below the menu bar, so the bar's height is added to get exactly
        // the wanted client area.
        window->resize(client.width(), client.height() + window->menuBar()->height());
        QCoreApplication::processEvents();
        ASSERT_EQ(window->centralWidget()->size(), client);
        auto *grid = child<QFrame>("gridPane");
        auto *day = child<QFrame>("dayPane");
        auto *toDo = child<QFrame>("todoPane");
        EXPECT_EQ(grid->pos(), QPoint(3, 4));
        // Twips round to whole pixels one control at a time.
        EXPECT_NEAR(day->x(), grid->geometry().right() + 1 + 3, 1);
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the edge
        // before the gap of 3 pixels.
        EXPECT_NEAR(toDo->x(), day->geometry().right() + 1 + 3, 1);
        EXPECT_EQ(day->size(), grid->size());
        // The client height less 4 pixels above and 3 below: 152 gives 145.
        EXPECT_NEAR(grid->height(), client.height() - 4 - 3, 1);
        // Inside each pane's sunken border: the grid and the headings start at its inner
        // corner, the next-month button ends at its inner right edge, the grid and the
        // editors reach its inner right and bottom edges.
        const QRect gridInside = grid->contentsRect();
        // geometry() is measured in the parent and contentsRect() in the pane itself, so the two
        // can be compared only because these controls are direct children of their pane.
        const QRect gridShown = child<QWidget>("monthGrid")->geometry();
        EXPECT_EQ(gridShown.left(), gridInside.left());
        EXPECT_NEAR(gridShown.right(), gridInside.right(), 1);
        EXPECT_NEAR(gridShown.bottom(), gridInside.bottom(), 1);
        EXPECT_EQ(child<QWidget>("monthTitle")->geometry().topLeft(), gridInside.topLeft());
        EXPECT_EQ(child<QWidget>("nextMonthButton")->geometry().right(), gridInside.right());
        EXPECT_EQ(
            child<QWidget>("dayHeading")->geometry().topLeft(), day->contentsRect().topLeft());
        for (const auto &[pane, editor] :
            {std::pair{day, "dayEditor"}, std::pair{toDo, "todoEditor"}}) {
            const QRect shown = child<QWidget>(editor)->geometry();
            EXPECT_NEAR(shown.right(), pane->contentsRect().right(), 1) << editor;
            EXPECT_NEAR(shown.bottom(), pane->contentsRect().bottom(), 1) << editor;
        }
    }
}

TEST_F(MainWindowTest, ArrowKeysAndMonthButtonsMoveTheSelection)
{
    ASSERT_TRUE(writeFile(path, "\r\n\r\n\r\n\r\n\r\n<b>>\r\nSep 23, 2002\r\nMonday's note\r\n"));
    start();
    window->show();
    auto *grid = monthGrid();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 9, 23));
    EXPECT_EQ(caption("monthTitle"), QStringLiteral("September 23, 2002"));
    EXPECT_EQ(testing_support::shownTitle(*window), QStringLiteral("Monday, September 23, 2002"));
    EXPECT_EQ(dayEditor()->storedText(), QStringLiteral("Monday's note"));

    QTest::keyClick(grid, Qt::Key_Down); // September 30
    QTest::keyClick(grid, Qt::Key_Down); // would leave the month
    EXPECT_EQ(window->selectedDate(), QDate(2002, 9, 30));

    // The focus is moved away from the grid first, so that finding it there after the click shows
    // that the button brought it back.
    dayEditor()->setFocus();
    QTest::mouseClick(child<QWidget>("nextMonthButton"), Qt::LeftButton);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 10, 1));
    EXPECT_EQ(caption("dayHeading"), QStringLiteral("Tuesday, Oct 1, 2002"));
    EXPECT_EQ(window->focusWidget(), grid);
    // Stepping into the month that holds today selects today, the 22nd, and neither the 1st nor
    // the 30th that was selected before.
    QTest::mouseClick(child<QWidget>("previousMonthButton"), Qt::LeftButton);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 9, 22)) << "today's month";
}

TEST_F(MainWindowTest, ClickOnADaySelectsIt)
{
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto *grid = monthGrid();
    // September 2002 starts on a Sunday: the bottom-left cell of its five rows is the 29th.
    const QPoint bottomLeft(grid->width() / 14, grid->height() - grid->height() / 12);
    // A fourteenth of the width is the middle of the first of seven columns, and a twelfth of the
    // height up from the bottom lies within the last of five rows. The right button is used, so a
    // day must be selected by that one too.
    QTest::mouseClick(grid, Qt::RightButton, {}, bottomLeft);
    EXPECT_EQ(window->selectedDate(), QDate(2002, 9, 29));
    EXPECT_EQ(testing_support::shownTitle(*window), QStringLiteral("Sunday, September 29, 2002"));
}

} // namespace
