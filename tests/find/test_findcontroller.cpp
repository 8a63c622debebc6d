// The find pane's controller and the date navigator on a stand-in window with a real grid:
// the steps and keys that move the selected date, the month buttons at the range's ends, the
// find pane's Escape, and a match put selected into the day editor.
#include "calendar/calendar.h"
#include "find/datenavigator.h"
#include "find/datesteps.h"
#include "find/findcontroller.h"
#include "grid/monthgrid.h"
#include "platform/clock.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

class FindAndDateNavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::setToday(QDate(2002, 9, 22));
        calendar.setNote(QDate(1995, 3, 1), QStringLiteral("Tea\r\nwith Zoë"));
        auto *central = new QWidget(&window);
        grid = new grid::MonthGrid(calendar.notes(), central);
        grid->resize(300, 90);
        grid->setSelectedDate(QDate(2000, 2, 29));
        previous = new QToolButton(central);
        previous->move(0, 100);
        next = new QToolButton(central);
        next->move(50, 100);
        dayEditor = new QTextEdit(central);
        dayEditor->move(0, 130);
        toDoEditor = new QTextEdit(central);
        toDoEditor->move(0, 300);
        window.setCentralWidget(central);
        controller = new find::FindController(calendar, *grid, *dayEditor, *toDoEditor, window);
        navigator = new find::DateNavigator(*grid, calendar, window);
        navigator->attachMonthButtons(*previous, *next);
        window.resize(600, 500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->setFocus();
    }
    void TearDown() override { platform::setToday(QDate()); }

    calendar::Calendar calendar;
    QMainWindow window;
    grid::MonthGrid *grid = nullptr;
    QToolButton *previous = nullptr;
    QToolButton *next = nullptr;
    QTextEdit *dayEditor = nullptr;
    QTextEdit *toDoEditor = nullptr;
    find::FindController *controller = nullptr;
    find::DateNavigator *navigator = nullptr;
};

} // namespace

TEST_F(FindAndDateNavigationTest, StepsAndGridKeysMoveTheSelectedDate)
{
    using N = find::DateNavigator;
    const auto slot = [this](void (N::*step)()) { return [this, step] { (navigator->*step)(); }; };
    const auto key = [this](int k) { return [this, k] { QTest::keyClick(grid, Qt::Key(k)); }; };
    const struct
    {
        const char *name;
        std::function<void()> act;
        QDate from;
        QDate to;
    } cases[] = {
        {"today", slot(&N::goToToday), QDate(1990, 1, 1), QDate(2002, 9, 22)},
        {"next month", slot(&N::nextMonth), QDate(2000, 2, 29), QDate(2000, 3, 1)},
        {"previous month into today's", slot(&N::previousMonth), QDate(2002, 10, 5),
            QDate(2002, 9, 22)},
        {"next year", slot(&N::nextYear), QDate(2000, 2, 29), QDate(2001, 2, 28)},
        {"previous year at the start", slot(&N::previousYear), QDate(1988, 5, 5),
            QDate(1988, 5, 5)},
        {"PgDown", key(Qt::Key_PageDown), QDate(2000, 2, 29), QDate(2000, 3, 1)},
        {"PgUp at the start", key(Qt::Key_PageUp), QDate(1988, 1, 9), QDate(1988, 1, 9)},
        {"PgDown at the end", key(Qt::Key_PageDown), QDate(2038, 12, 15), QDate(2038, 12, 15)},
        {"next month at the end", slot(&N::nextMonth), QDate(2038, 12, 15), QDate(2038, 12, 15)},
        {"Home", key(Qt::Key_Home), QDate(2000, 2, 17), QDate(2000, 2, 1)},
        {"End", key(Qt::Key_End), QDate(2000, 2, 17), QDate(2000, 2, 29)},
        {"End in April", key(Qt::Key_End), QDate(2001, 4, 2), QDate(2001, 4, 30)},
    };
    for (const auto &c : cases) {
        grid->setSelectedDate(c.from);
        grid->setFocus();
        QSignalSpy selections(grid, &grid::MonthGrid::selectedDateChanged);
        c.act();
        EXPECT_EQ(grid->selectedDate(), c.to) << c.name;
        // A step that changes nothing selects nothing, so the grid is not redrawn.
        EXPECT_EQ(selections.count(), c.from == c.to ? 0 : 1) << c.name;
    }
    // PgUp and Home in the day editor are the editor's own.
    dayEditor->setFocus();
    grid->setSelectedDate(QDate(2000, 2, 17));
    QTest::keyClick(dayEditor, Qt::Key_PageUp);
    QTest::keyClick(dayEditor, Qt::Key_Home);
    EXPECT_EQ(grid->selectedDate(), QDate(2000, 2, 17));
}

// December 15, 2038 once went to December 1 by the button while PgDown left it: now both do
// nothing, and the button says so by looking disabled.
TEST_F(FindAndDateNavigationTest, MonthButtonsStepAsTheKeysDoAndAreDisabledAtTheRangesEnds)
{
    const struct
    {
        QDate from;
        bool previousEnabled;
        bool nextEnabled;
    } cases[] = {
        {QDate(2038, 12, 15), true, false},
        {QDate(2038, 11, 30), true, true},
        {QDate(1988, 1, 15), false, true},
        {QDate(1988, 2, 1), true, true},
    };
    for (const auto &c : cases) {
        grid->setSelectedDate(c.from);
        const std::string from = c.from.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(previous->isEnabled(), c.previousEnabled) << from;
        EXPECT_EQ(next->isEnabled(), c.nextEnabled) << from;
        for (QToolButton *button : {previous, next}) {
            grid->setSelectedDate(c.from);
            const QDate expected
                = find::monthStep(c.from, button == previous ? -1 : 1, platform::today());
            const bool enabled = button->isEnabled();
            dayEditor->setFocus();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(grid->selectedDate(), expected) << from;
            // A disabled button takes no click: the keyboard stays where it was.
            EXPECT_EQ(grid->hasFocus(), enabled) << from;
        }
    }
    grid->setSelectedDate(QDate(2038, 12, 15));
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(grid->selectedDate(), QDate(2038, 12, 15));
}

TEST_F(FindAndDateNavigationTest, FindSelectsTheMatchAndEscapeGivesFocusBack)
{
    dayEditor->setFocus();
    const QSize central = window.centralWidget()->size();
    const int height = window.height();
    controller->openPane();
    // The window grows by the pane: the panes above keep their size.
    QTest::qWait(10);
    EXPECT_EQ(window.centralWidget()->size(), central);
    EXPECT_GT(window.height(), height);
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("findField"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("zoe"));
    // The window shows the selected day's note when it selects it.
    dayEditor->setPlainText(calendar.note(QDate(1995, 3, 1)));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(grid->selectedDate(), QDate(1995, 3, 1));
    EXPECT_EQ(dayEditor->textCursor().selectedText().toStdString(), "Zoë");

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(window.height(), height);
    EXPECT_EQ(QApplication::focusWidget(), dayEditor);
    // Find Next with the pane closed uses the last search text.
    grid->setSelectedDate(QDate(2002, 1, 1));
    controller->findNext();
    EXPECT_EQ(grid->selectedDate(), QDate(1995, 3, 1));

    // A note typed into the calendar is found from then on.
    calendar.setNote(QDate(2010, 5, 5), QStringLiteral("zoe again"));
    controller->findNext();
    EXPECT_EQ(grid->selectedDate(), QDate(2010, 5, 5));
}
