// Go > Year Overview in the main window: Ctrl+Shift+Y opens it on the selected day, Enter hands
// a day back to the grid with the overview still open, and typing in the day editor shows in it.
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "support/windowfixture.h"
#include "yearoverview/smallmonth.h"
#include "yearoverview/yearoverviewwindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class YearOverviewInMainWindow : public testing_support::WindowOnDataFile
{
protected:
    yearoverview::YearOverviewWindow *overview() const
    {
        return window->findChild<yearoverview::YearOverviewWindow *>(
            QStringLiteral("yearOverviewWindow"));
    }
};

} // namespace

TEST_F(YearOverviewInMainWindow, EnterSelectsTheDayInTheMainWindowAndTypingShows)
{
    startActive();
    monthGrid()->setSelectedDate(QDate(2002, 9, 22));
    monthGrid()->setFocus();
    QTest::keyClick(monthGrid(), Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    yearoverview::YearOverviewWindow *year = overview();
    ASSERT_NE(year, nullptr);
    EXPECT_TRUE(year->isVisible());
    EXPECT_EQ(year->selectedDate(), QDate(2002, 9, 22));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == year->month(9); }));

    QTest::keyClick(year->month(9), Qt::Key_Down);
    QTest::keyClick(year->month(10), Qt::Key_Return);
    EXPECT_EQ(monthGrid()->selectedDate(), QDate(2002, 9, 29));
    QTest::keyClick(year->month(9), Qt::Key_Down);
    EXPECT_EQ(monthGrid()->selectedDate(), QDate(2002, 9, 29)) << "only Enter hands a day over";
    QTest::keyClick(year->month(10), Qt::Key_Enter);
    EXPECT_EQ(monthGrid()->selectedDate(), QDate(2002, 10, 6));
    EXPECT_TRUE(year->isVisible());

    // Typing into the day editor of the day handed over reaches the overview's cell at once.
    EXPECT_EQ(year->month(10)->describeDay(QDate(2002, 10, 6)), QStringLiteral("weekend"));
    dayEditor()->setFocus();
    QTest::keyClicks(dayEditor(), QStringLiteral("Long walk"));
    EXPECT_EQ(year->month(10)->describeDay(QDate(2002, 10, 6)),
        QStringLiteral("note, weekend, 2 words: Long walk"));

    // The menu again brings the same window forward, on the grid's day.
    monthGrid()->setSelectedDate(QDate(1999, 1, 2));
    window->findChild<QAction *>(QStringLiteral("yearOverviewAction"))->trigger();
    EXPECT_EQ(overview(), year);
    EXPECT_EQ(year->month(1)->shownMonth(), QDate(1999, 1, 1));
}
