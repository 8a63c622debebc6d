// Every widget that takes the keyboard, in the main window and in each dialog, has a name that
// a screen reader can say; and the names that follow the selected day.
#include "about/aboutdialog.h"
#include "about/referencedialog.h"
#include "editor/bulletedtextedit.h"
#include "events/annualeventdialog.h"
#include "exchange/exportdialog.h"
#include "find/gotodatedialog.h"
#include "find/onthisdaywindow.h"
#include "grid/monthgrid.h"
#include "grid/monthgridaccessible.h"
#include "mainwindow/mainwindow.h"
#include "notes/notetable.h"
#include "platform/clock.h"
#include "printing/printerchoice.h"
#include "printing/printmonthdialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The widgets of the window `top` (not of its pop-ups) that take focus and have no accessible name,
// by class and object name.
std::string unnamedFocusableWidgets(QWidget *top)
{
    // Collects every culprit instead of stopping at the first, so that a failed comparison with ""
    // prints them all.
    QStringList unnamed;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    // findChildren() returns descendants at any depth but not the widget it is called on, so the
    // window itself is put in front.
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        // A menu or other pop-up is also a descendant of the window, but its window() is itself,
        // which leaves it out here.
        if (w->focusPolicy() == Qt::NoFocus || w->window() != top)
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // A widget with no accessible interface counts as unnamed, and so does one whose name is
        // only blanks.
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    }
    return unnamed.join(QStringLiteral(", ")).toStdString();
}

// The day is fixed at September 22, 2002, because the expected names spell out the day and month
// on show.
class AccessibleNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before any widget is queried: Qt keeps the interface it first made for an object,
        // so a later installation would not reach it.
        grid::installMonthGridAccessibility();
        platform::setToday(QDate(2002, 9, 22));
        ASSERT_TRUE(dir.isValid());
    }
    // A null date replaces the fixed day, so that 2002 is not left behind for the tests that
    // follow.
    void TearDown() override { platform::setToday(QDate()); }

    QTemporaryDir dir;
    // An empty table, held by the fixture so that it outlives each dialog made from it.
    notes::NoteTable notes;
    printing::PrinterChoice printers{QStringList{QStringLiteral("PDF")}};
};

} // namespace

TEST_F(AccessibleNames, EveryFocusableWidgetOfTheWindowAndTheDialogsIsNamed)
{
    const QDate day(2002, 9, 22);
    const struct
    {
        const char *what;
        // A maker rather than a finished window: each window is built in its own turn of the loop
        // and destroyed at the end of it, so no two of them exist together.
        std::function<std::unique_ptr<QWidget>()> make;
    } cases[] = {
        {"main window",
            [&] {
                return std::make_unique<MainWindow>(
                    QStringList{dir.filePath(QStringLiteral("DendraCal2.cal"))});
            }},
        {"about", [] { return std::make_unique<about::AboutDialog>(); }},
        {"reference", [] { return std::make_unique<about::ReferenceDialog>(); }},
        {"annual event",
            [&] {
                auto dialog = std::make_unique<events::AnnualEventDialog>(notes);
                events::AnnualEventRequest request;
                request.windowTitle = QStringLiteral("Add Annual Event");
                request.heading = QStringLiteral("Add Annual Event for");
                request.eventDay = QStringLiteral("September 22 ");
                request.actionText = QStringLiteral("Add");
                request.selectedDate = day;
                dialog->setRequest(request);
                return dialog;
            }},
        {"print",
            [&] {
                auto dialog = std::make_unique<printing::PrintMonthDialog>(day, notes, printers);
                // The unique_ptr owns the dialog; if closing deleted it as well, it would be freed
                // twice.
                dialog->setAttribute(Qt::WA_DeleteOnClose, false);
                return dialog;
            }},
        {"export",
            [&] {
                return std::make_unique<exchange::ExportDialog>(
                    nullptr, exchange::ExportChoice{}, day);
            }},
        {"go to date", [&] { return std::make_unique<find::GoToDateDialog>(day); }},
        {"on this day", [&] { return std::make_unique<find::OnThisDayWindow>(notes, day); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QWidget> window = c.make();
        // Shown before the check, so that whatever a window sets up only on being shown is checked
        // too.
        window->show();
        EXPECT_EQ(unnamedFocusableWidgets(window.get()), "");
        window->hide();
    }
}

TEST_F(AccessibleNames, MonthButtonsAndEditorsSayWhatTheyAre)
{
    MainWindow window({dir.filePath(QStringLiteral("DendraCal2.cal"))});
    // Asks the interface afresh at each call, so the same helper sees the names before and after
    // the selected day changes.
    const auto named = [&](const char *objectName) {
        QWidget *w = window.findChild<QWidget *>(QString::fromLatin1(objectName));
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    EXPECT_EQ(named("previousMonthButton"), QStringLiteral("Previous month"));
    EXPECT_EQ(named("nextMonthButton"), QStringLiteral("Next month"));
    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("nextMonthButton"))->toolTip(),
        QStringLiteral("Next month"));
    EXPECT_EQ(named("todoEditor"), QStringLiteral("To Do"));
    EXPECT_EQ(named("dayEditor"), QStringLiteral("Note for Sunday, September 22, 2002"));
    EXPECT_EQ(named("monthGrid"), QStringLiteral("September 2002"));
    // Only the grid's selection is changed. The new day lies in another month and another year, so
    // both parts of the grid's name have to follow, and the day editor's weekday as well.
    window.findChild<grid::MonthGrid *>(QStringLiteral("monthGrid"))
        ->setSelectedDate(QDate(2003, 1, 2));
    EXPECT_EQ(named("dayEditor"), QStringLiteral("Note for Thursday, January 2, 2003"));
    EXPECT_EQ(named("monthGrid"), QStringLiteral("January 2003"));
}

TEST_F(AccessibleNames, F6AndShiftF6TakeTheKeyboardFromPaneToPane)
{
    MainWindow window({dir.filePath(QStringLiteral("DendraCal2.cal"))});
    window.show();
    window.activateWindow();
    // Without an active window there is no focus widget, and the keys below are sent to whichever
    // widget has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Gives an empty name when nothing has the focus, so that the comparison fails instead of a
    // null pointer being followed.
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    ASSERT_EQ(focused(), QStringLiteral("monthGrid"));
    // Tab goes on from the grid to the month buttons and into the day editor, and stays there.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("dayEditor"));
    const auto *dayEditor
        = window.findChild<editor::BulletedTextEdit *>(QStringLiteral("dayEditor"));
    // Four Tabs were sent and one was typed: three moved the focus, past the two month buttons
    // into the editor, and the fourth became the text.
    EXPECT_EQ(dayEditor->storedText(), QStringLiteral("\t"));
    // The steps form one walk that starts in the day editor, each going on from where the last one
    // ended: forward through To Do and grid back to the day editor, then backward to the grid and
    // To Do. Reordering them changes what each must expect.
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        const char *to;
    } steps[] = {{Qt::NoModifier, "todoEditor"}, {Qt::NoModifier, "monthGrid"},
        {Qt::NoModifier, "dayEditor"}, {Qt::ShiftModifier, "monthGrid"},
        {Qt::ShiftModifier, "todoEditor"}};
    for (const auto &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, step.modifiers);
        EXPECT_EQ(focused(), QString::fromLatin1(step.to));
    }
    // F6 types nothing.
    EXPECT_EQ(dayEditor->storedText(), QStringLiteral("\t"));
}
