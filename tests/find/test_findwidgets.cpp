// The find pane, the Go to Date dialog and the On This Day window, offscreen and driven by keys.
#include "calendar/calendar.h"
#include "find/findpane.h"
#include "find/gotodatedialog.h"
#include "find/onthisdaywindow.h"
#include "grid/monthgrid.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds a widget by its object name, so renaming one in the dialogs or panes breaks these tests.
// GoogleTest's ASSERT macros need a function returning void, so a missing widget is recorded with
// EXPECT and null goes back to the caller.
template<typename T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Three days and the To Do list hold the searched name in different spellings, and one day does
// not. The selected day is the middle match, so a step can go either way from it.
class FindPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        calendar.setNote(QDate(1995, 3, 1), QStringLiteral("Tea with Zoë"));
        calendar.setNote(QDate(2002, 9, 22), QStringLiteral("Shopping\r\nBuy ZOE a present"));
        calendar.setNote(QDate(2010, 6, 5), QStringLiteral("zoe's birthday"));
        calendar.setNote(QDate(2011, 6, 5), QStringLiteral("Nothing"));
        calendar.setToDo(QStringLiteral("Call zoe\r\nTax return"));
        grid.setSelectedDate(QDate(2002, 9, 22));
        pane.resize(500, 300);
        pane.show();
        pane.open();
    }
    // Reads the display text from the model, so the tests see the rows in the order and wording
    // the list shows.
    QStringList rows()
    {
        QStringList out;
        const QAbstractItemModel *model = child<QListView>(pane, "findResults")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }
    QString status() { return child<QLabel>(pane, "findStatus")->text(); }
    // Types into the field and waits until the count shows.
    void typeAndWait(const QString &text)
    {
        // The status is empty until the typing pause is over and reads “Searching…” while the
        // search runs, so any other text is taken as the result. The ASSERT ends only this helper,
        // not the test that called it.
        QTest::keyClicks(child<QLineEdit>(pane, "findField"), text);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !status().isEmpty() && status() != QStringLiteral("Searching…"); }));
    }

    notes::NoteTable table;
    // The calendar must stay declared before the grid and the pane: both are built from it, and
    // members are made in this order and destroyed in reverse.
    calendar::Calendar calendar;
    // The grid is the pane's source of the selected day; it need not show.
    grid::MonthGrid grid{calendar.notes()};
    find::FindPane pane{calendar, grid};
};

} // namespace

TEST_F(FindPaneTest, TypingFindsEveryDayAndTheToDoListAfterAPause)
{
    // The spy is set before the typing, so its count of 0 further down shows that searching alone
    // never moves the selected day.
    QSignalSpy chosen(&pane, &find::FindPane::dayChosen);
    QTest::keyClicks(child<QLineEdit>(pane, "findField"), QStringLiteral("zoe"));
    EXPECT_TRUE(status().isEmpty()); // nothing before the pause
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return status() == QStringLiteral("3 days and the To Do list"); }));
    // Days come oldest first and the To Do list last. Each row shows the line that matches, not
    // the note's first: September 22, 2002 gives its second line. Case and the accent in “Zoë”
    // make no difference.
    EXPECT_EQ(rows().join(u'|').toStdString(),
        "Wed, Mar 1, 1995: Tea with Zoë|Sun, Sep 22, 2002: Buy ZOE a present|"
        "Sat, Jun 5, 2010: zoe's birthday|To Do: Call zoe");
    EXPECT_EQ(chosen.count(), 0);

    // The key is added to the text already there, so the search is now for “zoex”, and the old
    // rows must go.
    QTest::keyClicks(child<QLineEdit>(pane, "findField"), QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status() == QStringLiteral("No day holds “zoex”"); }));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(FindPaneTest, EnterAndTheStepsMoveRoundTheMatchingDays)
{
    QSignalSpy chosen(&pane, &find::FindPane::dayChosen);
    // Enter at once: the search does not wait for the pause.
    QTest::keyClicks(child<QLineEdit>(pane, "findField"), QStringLiteral("ZOE"));
    // The selected day, September 22, 2002, matches too, but Enter looks for the next day after it
    // and so chooses June 5, 2010.
    QTest::keyClick(child<QLineEdit>(pane, "findField"), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDate(), QDate(2010, 6, 5));
    EXPECT_EQ(chosen.at(0).at(1).value<find::LineMatch>(),
        (find::LineMatch{0, QStringLiteral("zoe's birthday"), 0, 3}));

    // Each step starts from the grid's selected day, so the test moves the selection itself
    // between steps. From the last match the next step wraps round to 1995, and the status says
    // so.
    grid.setSelectedDate(QDate(2010, 6, 5));
    pane.findNext();
    EXPECT_EQ(chosen.at(1).at(0).toDate(), QDate(1995, 3, 1));
    EXPECT_TRUE(status().contains(QStringLiteral("went on from the first day")));
    // The same wrap backwards: nothing matches before March 1, 1995, so the step goes to the last
    // match.
    grid.setSelectedDate(QDate(1995, 3, 1));
    pane.findPrevious();
    EXPECT_EQ(chosen.at(2).at(0).toDate(), QDate(2010, 6, 5));
    EXPECT_TRUE(status().contains(QStringLiteral("went on from the last day")));
    grid.setSelectedDate(QDate(2010, 6, 5));
    // This step needs no wrap, so the status goes back to the plain count. The 2002 day is the
    // second of the three, hence row 1 in the list.
    pane.findPrevious();
    EXPECT_EQ(chosen.at(3).at(0).toDate(), QDate(2002, 9, 22));
    EXPECT_EQ(status(), QStringLiteral("3 days and the To Do list"));
    // The list follows the steps.
    EXPECT_EQ(child<QListView>(pane, "findResults")->currentIndex().row(), 1);
}

TEST_F(FindPaneTest, EnterOnAResultChoosesItsDayOrTheToDoList)
{
    // The rows must be there before one can be made current, so the test waits for the result
    // first.
    typeAndWait(QStringLiteral("zoe"));
    QSignalSpy chosen(&pane, &find::FindPane::dayChosen);
    QSignalSpy toDoChosen(&pane, &find::FindPane::toDoChosen);
    auto *list = child<QListView>(pane, "findResults");
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDate(), QDate(2002, 9, 22));
    // Line numbers count from 0: “Buy ZOE a present” is the second line of its note.
    EXPECT_EQ(chosen.at(0).at(1).value<find::LineMatch>().lineNumber, 1);
    // Row 3, after the three days, is the To Do list. It has no date, so it is reported by a
    // signal of its own whose first argument is the match.
    list->setCurrentIndex(list->model()->index(3, 0));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(toDoChosen.count(), 1);
    EXPECT_EQ(toDoChosen.at(0).at(0).value<find::LineMatch>().line, QStringLiteral("Call zoe"));
}

TEST_F(FindPaneTest, ChangedNotesAreFoundAgainAndEscapeAsksToClose)
{
    typeAndWait(QStringLiteral("zoe"));
    // The pane follows the calendar's changes by itself.
    calendar.setNote(QDate(2011, 6, 5), QStringLiteral("Zoe again"));
    QSignalSpy chosen(&pane, &find::FindPane::dayChosen);
    // June 5, 2010 was the last match before the change. Stale results would wrap round to 1995,
    // so reaching 2011 proves that the step searched again.
    grid.setSelectedDate(QDate(2010, 6, 5));
    pane.findNext(); // before the pause is over
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDate(), QDate(2011, 6, 5));

    // Escape only sends a request, and it must do so from the list as well as from the field,
    // which makes two.
    QSignalSpy close(&pane, &find::FindPane::closeRequested);
    QTest::keyClick(child<QListView>(pane, "findResults"), Qt::Key_Escape);
    QTest::keyClick(child<QLineEdit>(pane, "findField"), Qt::Key_Escape);
    EXPECT_EQ(close.count(), 2);
}

TEST(GoToDateDialog, AGoodDateClosesItAndABadOneSaysWhy)
{
    find::GoToDateDialog dialog(QDate(2002, 9, 22));
    dialog.show();
    auto *field = child<QLineEdit>(dialog, "goToDateField");
    EXPECT_EQ(field->text(), QStringLiteral("September 22, 2002"));
    // The whole text starts out selected, so the first key typed below replaces it.
    EXPECT_EQ(field->selectedText(), field->text());

    QTest::keyClicks(field, QStringLiteral("February 30, 2002"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    // Rejected is also the result of a QDialog that has not finished, so it is the visibility
    // check above that shows the dialog stayed open.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    auto *error = child<QLabel>(dialog, "goToDateError");
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("February 2002 has no day 30."));

    // Nothing selects the text here, so the new date replaces the old one only if the refusal left
    // the field's text selected.
    QTest::keyClicks(field, QStringLiteral("1987-06-01"));
    EXPECT_FALSE(error->isVisible()); // typing clears the old reason
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(error->text().contains(QStringLiteral("January 1, 1988")));

    // A day picked on the calendar is put into the field.
    auto *calendar = child<QCalendarWidget>(dialog, "goToDateCalendar");
    EXPECT_EQ(calendar->minimumDate(), QDate(1988, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), QDate(2038, 12, 31));
    // The signal is sent directly, which spares the test from finding the day's cell with the
    // mouse.
    emit calendar->clicked(QDate(2001, 4, 30));
    EXPECT_EQ(field->text(), QStringLiteral("April 30, 2001"));

    // The picked date was put in by the program, so the test selects it itself to have the typing
    // replace it. The date typed next also shows that a short month name in lower case is
    // accepted.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("sep 22, 1995"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenDate(), QDate(1995, 9, 22));
}

TEST(GoToDateDialog, EveryLineOfTheReasonShows)
{
    find::GoToDateDialog dialog(QDate(2002, 9, 22));
    dialog.show();
    // The label is measured below, and its size means something only once the window is laid out
    // on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *field = child<QLineEdit>(dialog, "goToDateField");
    auto *error = child<QLabel>(dialog, "goToDateError");
    const int ownWidth = dialog.width();
    // A reason of one line, of two, and the longest, at the dialog's width and at a wider one.
    const QString texts[] = {QStringLiteral("1987-06-01"), QStringLiteral("tomorrow"),
        QStringLiteral("tomorrow or the day after, or whichever day it is that comes next")};
    // The wrapping depends on the width, so each reason is tried at two. The texts follow each
    // other in one dialog, so the label must also grow and shrink from one reason to the next.
    for (const int width : {ownWidth, ownWidth + 200}) {
        for (const QString &text : texts) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(width));
            dialog.resize(width, dialog.height());
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
            // Lets the pending layout run, so that the label has its final size before it is
            // measured.
            QCoreApplication::processEvents();
            ASSERT_TRUE(error->isVisible());
            const QRect room = error->contentsRect();
            // The rectangle is as wide as the label and far taller than needed, so only the width
            // limits the text and the result is its full wrapped height.
            const int needed = error->fontMetrics()
                                   .boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap,
                                       error->text())
                                   .height();
            EXPECT_GE(room.height(), needed) << error->text().toStdString();
            // A label can be tall enough and still run past the dialog's edge, so its bottom is
            // checked as well.
            EXPECT_LE(error->geometry().bottom(), dialog.rect().bottom());
        }
    }
}

TEST(OnThisDayWindow, ListsOtherYearsAndEnterSelectsOne)
{
    // The note of 2002, the window's own year, must not be listed. The others come newest first,
    // with the lines of a note joined by a slash and the empty first line of 2015 left out.
    notes::NoteTable table;
    table.setNote(QDate(1990, 9, 22), QStringLiteral("Moved house\r\nboxes"));
    table.setNote(QDate(2002, 9, 22), QStringLiteral("today"));
    table.setNote(QDate(2015, 9, 22), QStringLiteral("\r\nWedding"));
    table.setNote(QDate(2020, 9, 22), QStringLiteral("Sold the car"));
    find::OnThisDayWindow window(table, QDate(2002, 9, 22));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("On This Day"));
    auto *list = child<QListWidget>(window, "onThisDayList");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("2020, Tuesday: Sold the car"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("2015, Tuesday: Wedding"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("1990, Saturday: Moved house / boxes"));

    QSignalSpy selected(&window, &find::OnThisDayWindow::daySelected);
    list->setFocus();
    // One Down reaches 2015, the second row, so the first row must be current when the list takes
    // the focus.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toDate(), QDate(2015, 9, 22));
    EXPECT_FALSE(window.isVisible());

    find::OnThisDayWindow none(table, QDate(2002, 9, 21));
    // Widgets in a window that is not shown are never visible, so the check on the hidden list
    // proves something only after this call.
    none.show();
    EXPECT_EQ(child<QLabel>(none, "onThisDayHeading")->text(),
        QStringLiteral("No other year holds a note on September 21."));
    EXPECT_FALSE(child<QListWidget>(none, "onThisDayList")->isVisible());
}
