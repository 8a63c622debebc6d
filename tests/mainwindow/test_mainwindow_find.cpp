// The main window's Find, Go to Date, Today, On This Day and page keys, offscreen and by keys:
// the title follows every move.
#include "editor/bulletedtextedit.h"
#include "grid/monthgrid.h"
#include "mainwindow/mainwindow.h"
#include "notes/datafile.h"
#include "platform/clock.h"
#include "support/modaldriver.h"
#include "support/showntitle.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using testing_support::onNextModal;

namespace {

class MainWindowFindTest : public testing_support::WindowOnDataFile
{
protected:
    void SetUp() override
    {
        WindowOnDataFile::SetUp();
        notes::NoteTable table;
        table.setNote(QDate(1990, 9, 22), QStringLiteral("Moved to the coast"));
        table.setNote(QDate(1995, 3, 1), QStringLiteral("Shopping\r\nTea with Zoë at four"));
        table.setNote(QDate(2010, 9, 22), QStringLiteral("ZOE's wedding"));
        table.setNote(QDate(2020, 9, 22), QStringLiteral("Sold the car"));
        ASSERT_TRUE(testing_support::writeFile(
            path, notes::writeDataFile(table, QStringLiteral("Call the bank"), std::nullopt)));
        startActive();
        monthGrid()->setFocus();
    }

    std::string title() { return testing_support::shownTitle(*window).toStdString(); }
};

} // namespace

TEST_F(MainWindowFindTest, FindStepsThroughTheDaysAndEscapeGivesFocusBack)
{
    dayEditor()->setFocus();
    key(Qt::Key_F, Qt::ControlModifier);
    auto *field = child<QLineEdit>("findField");
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("zoe"));
    auto *status = child<QLabel>("findStatus");
    // Runs the event loop until the count appears, so the result need not be ready as soon as the
    // last key is typed. "zoe" finds both "ZOE" and "Zoë": case and accents make no difference.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == QStringLiteral("2 days"); }));
    EXPECT_EQ(child<QListView>("findResults")->model()->rowCount(), 2);

    // Enter: the next matching day after September 22, 2002, with the match selected.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(title(), "Wednesday, September 22, 2010");
    EXPECT_EQ(dayEditor()->textCursor().selectedText().toStdString(), "ZOE");
    key(Qt::Key_F3);
    // No day after 2010 matches, so the search goes on from the beginning and finds 1995; the
    // status line has to say so.
    EXPECT_EQ(title(), "Wednesday, March 1, 1995");
    EXPECT_EQ(dayEditor()->textCursor().selectedText().toStdString(), "Zoë");
    EXPECT_TRUE(status->text().contains(QStringLiteral("went on from the first day")));
    // Backwards the search wraps as well: before March 1995 there is no match, so it goes to the
    // last one.
    key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(title(), "Wednesday, September 22, 2010");
    EXPECT_EQ(QApplication::focusWidget(), field); // typing goes on in the field

    key(Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    // The focus returns to the editor because it was there when Ctrl+F was pressed.
    EXPECT_EQ(QApplication::focusWidget(), dayEditor());
    // F3 with the pane closed: the last text.
    key(Qt::Key_F3);
    EXPECT_EQ(title(), "Wednesday, March 1, 1995");
}

TEST_F(MainWindowFindTest, GoToDateTakesAGoodDateAndExplainsABadOne)
{
    QString error;
    onNextModal([&](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Go to Date"));
        // Its calendar's weeks start where the grid's do (Sunday), not on the locale's Monday.
        EXPECT_EQ(dialog->findChild<QCalendarWidget *>(QStringLiteral("goToDateCalendar"))
                      ->firstDayOfWeek(),
            Qt::Sunday);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("goToDateField"));
        QTest::keyClicks(field, QStringLiteral("2039-01-01"));
        QTest::keyClick(field, Qt::Key_Return);
        error = dialog->findChild<QLabel *>(QStringLiteral("goToDateError"))->text();
        QTest::keyClicks(field, QStringLiteral("March 1, 1995"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(error.contains(QStringLiteral("December 31, 2038"))) << error.toStdString();
    EXPECT_EQ(title(), "Wednesday, March 1, 1995");
    EXPECT_EQ(dayEditor()->storedText().toStdString(), "Shopping\r\nTea with Zoë at four");

    // Cancelled: the selected day stays.
    bool shown = false;
    onNextModal([&](QWidget *dialog) {
        shown = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(shown);
    EXPECT_EQ(title(), "Wednesday, March 1, 1995");
}

TEST_F(MainWindowFindTest, TodayAndTheStepsFromAnotherYear)
{
    monthGrid()->setSelectedDate(QDate(2000, 2, 29));
    key(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(title(), "Wednesday, February 28, 2001");
    key(Qt::Key_End);
    EXPECT_EQ(title(), "Wednesday, February 28, 2001");
    key(Qt::Key_PageDown);
    EXPECT_EQ(title(), "Thursday, March 1, 2001");
    key(Qt::Key_End);
    EXPECT_EQ(title(), "Saturday, March 31, 2001");
    key(Qt::Key_Home);
    EXPECT_EQ(title(), "Thursday, March 1, 2001");
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(title(), "Thursday, February 1, 2001");
    // The arrow keys still work in the grid.
    key(Qt::Key_Right);
    EXPECT_EQ(title(), "Friday, February 2, 2001");

    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(title(), "Sunday, September 22, 2002");
    EXPECT_EQ(child<QLabel>("monthTitle")->text().toStdString(), "September 22, 2002");
}

TEST_F(MainWindowFindTest, OnThisDayListsThreeOtherYearsAndSelectsOne)
{
    QStringList rows;
    onNextModal([&](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("On This Day"));
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("onThisDayList"));
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        list->setFocus();
        // The first row is current when the list opens, so one Down reaches the second, the year
        // 2010, and Return selects that day and closes the dialog.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The latest year comes first. The note of March 1, 1995 is missing because it lies on another
    // day of the year.
    EXPECT_EQ(rows.join(u'|').toStdString(),
        "2020, Tuesday: Sold the car|2010, Wednesday: ZOE's wedding|"
        "1990, Saturday: Moved to the coast");
    EXPECT_EQ(title(), "Wednesday, September 22, 2010");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowFindTest, EditAndGoMenusStandBetweenCalendarAndHelp)
{
    QStringList menus;
    for (QAction *a : window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus.join(u' ').toStdString(), "&Calendar &Edit &Go &Help");
    // Copy works on the editor that has the focus.
    dayEditor()->setFocus();
    QTest::keyClicks(dayEditor(), QStringLiteral("Dentist"));
    dayEditor()->selectAll();
    child<QAction>("copyAction")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Dentist");
    monthGrid()->setFocus();
    EXPECT_FALSE(child<QAction>("copyAction")->isEnabled());
}

// The clipboard commands follow the focused editor's selection, however the menu is opened:
// Alt+E gives the menu bar the keyboard, which once left them all disabled.
TEST_F(MainWindowFindTest, CutAndCopyFollowTheSelectionWhenAltEOpensTheMenu)
{
    auto *edit = child<QMenu>("editMenu");
    const auto enabled = [this](const char *name) { return child<QAction>(name)->isEnabled(); };
    // What the menu shows while Alt+E holds it open; closed again with Escape.
    const auto openedByAltE = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
        const std::array<bool, 4> shown{enabled("cutAction"), enabled("copyAction"),
            enabled("pasteAction"), enabled("selectAllAction")};
        edit->close();
        QTest::keyClick(window->menuBar(), Qt::Key_Escape);
        return shown;
    };
    const struct
    {
        const char *name;
        std::function<void()> focus;
        std::array<bool, 4> shown;
    } cases[] = {
        {"a selection in the day editor",
            [&] {
                dayEditor()->setFocus();
                QTest::keyClicks(dayEditor(), QStringLiteral("Dentist"));
                dayEditor()->selectAll();
            },
            {true, true, true, true}},
        {"the cursor without a selection",
            [&] {
                dayEditor()->setFocus();
                dayEditor()->moveCursor(QTextCursor::End);
            },
            {false, false, true, true}},
        {"the grid", [&] { monthGrid()->setFocus(); }, {false, false, false, false}},
    };
    for (const auto &c : cases) {
        c.focus();
        EXPECT_EQ(openedByAltE(), c.shown) << c.name;
    }
    // The commands work on the editor that had the keyboard before the menu.
    dayEditor()->setFocus();
    dayEditor()->selectAll();
    QTest::keyClick(dayEditor(), Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
    child<QAction>("cutAction")->trigger();
    edit->close();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Dentist");
    EXPECT_TRUE(window->notes().note(QDate(2002, 9, 22)).isEmpty());
}

// One month step for the button, PgUp and PgDown and the Go menu: at the range's ends each does
// nothing, and the button there looks disabled.
TEST_F(MainWindowFindTest, TheMonthStepDoesNothingAtBothEndsOfTheRange)
{
    const struct
    {
        QDate day;
        const char *button;
        const char *otherButton;
        int pageKey;
        const char *goAction;
    } ends[] = {
        {QDate(2038, 12, 15), "nextMonthButton", "previousMonthButton", Qt::Key_PageDown,
            "nextMonthAction"},
        {QDate(1988, 1, 15), "previousMonthButton", "nextMonthButton", Qt::Key_PageUp,
            "previousMonthAction"},
    };
    for (const auto &e : ends) {
        monthGrid()->setSelectedDate(e.day);
        auto *button = child<QAbstractButton>(e.button);
        EXPECT_FALSE(button->isEnabled()) << e.button;
        EXPECT_TRUE(child<QAbstractButton>(e.otherButton)->isEnabled()) << e.otherButton;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(monthGrid()->selectedDate(), e.day) << e.button;
        monthGrid()->setFocus();
        key(e.pageKey);
        EXPECT_EQ(monthGrid()->selectedDate(), e.day) << e.pageKey;
        child<QAction>(e.goAction)->trigger();
        EXPECT_EQ(monthGrid()->selectedDate(), e.day) << e.goAction;
    }
    // A month in from the end the button steps, to the 1st, and is disabled there.
    monthGrid()->setSelectedDate(QDate(2038, 11, 15));
    QTest::mouseClick(child<QAbstractButton>("nextMonthButton"), Qt::LeftButton);
    EXPECT_EQ(monthGrid()->selectedDate(), QDate(2038, 12, 1));
    EXPECT_FALSE(child<QAbstractButton>("nextMonthButton")->isEnabled());
}

TEST_F(MainWindowFindTest, TheOpenFindPaneIsNoPartOfTheStoredWindowSize)
{
    const auto geometryLines = [](const QString &path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().split('\n').mid(0, 4);
    };
    // The window as it starts, and one stored lower than the find pane needs: opening the pane
    // grows that one by more than the pane's own height.
    for (const std::optional<double> storedHeight : {std::optional<double>(), {1200.0}}) {
        SCOPED_TRACE(storedHeight.value_or(0));
        if (storedHeight) {
            const QString path = dir.filePath(QStringLiteral("low.cal"));
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(notes::writeDataFile(notes::NoteTable(), QString(),
                notes::WindowGeometry{1500, 1200, 6870, float(*storedHeight)}));
            f.close();
            window = std::make_unique<MainWindow>(QStringList{path});
            QSignalSpy painted(window.get(), &MainWindow::firstPainted);
            window->show();
            QApplication::setActiveWindow(window.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            // Grown to its least size once its first frame is on the screen.
            ASSERT_TRUE(painted.count() == 1 || painted.wait(5000));
        }
        const QString path = window->dataFilePath();
        EXPECT_TRUE(window->save());
        const QList<QByteArray> closed = geometryLines(path);
        const QSize size = window->size();
        monthGrid()->setFocus();
        key(Qt::Key_F, Qt::ControlModifier);
        ASSERT_GT(window->height(), size.height());
        EXPECT_TRUE(window->save());
        EXPECT_EQ(geometryLines(path), closed);
        // Closing the pane gives the window its size back.
        key(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), size);
    }
}
