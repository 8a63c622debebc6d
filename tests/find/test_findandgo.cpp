// The Edit and Go menus on a stand-in window: where the menus go, the keys that move the
// selected date, the find pane's Escape, and a match put selected into the day editor.
#include "find/findandgo.h"
#include "platform/clock.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class FindAndGoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is set before FindAndGo exists, so that its commands see the same day
        // throughout the test.
        platform::setToday(QDate(2002, 9, 22));
        table.setNote(QDate(1995, 3, 1), QStringLiteral("Tea\r\nwith Zoë"));
        window.menuBar()->addMenu(QStringLiteral("&Calendar"));
        // The Help menu is kept because FindAndGo takes it as the mark before which its own menus
        // go.
        QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
        auto *central = new QWidget(&window);
        grid = new QWidget(central);
        grid->setFocusPolicy(Qt::StrongFocus);
        dayEditor = new QTextEdit(central);
        dayEditor->move(0, 100);
        window.setCentralWidget(central);
        // The callbacks are matched by position. The second sets the date and counts the call in
        // one step, which is how a needless selection can be noticed.
        findAndGo = new find::FindAndGo(table,
            {[this] { return selected; }, [this](QDate d) { selected = d, ++selections; },
                [] { return QString(); }, [this] { return dayEditor; }, [] { return nullptr; }},
            window, help);
        // Plain PgUp, PgDn, Home and End step the date only in this widget. Elsewhere they keep
        // their usual meaning.
        findAndGo->watchGridKeys(grid);
        window.resize(600, 500);
        window.show();
        // Focus can be relied on only once the window is exposed, and key() sends its keys to the
        // focused widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->setFocus();
    }
    // The fixed day lives outside the fixture, so it has to be taken back, or it would remain set
    // for the next test.
    void TearDown() override { platform::setToday(QDate()); }

    // Sends the key where a user's key would go, so the focus decides between the grid, the editor
    // and the pane. Some widget must have the focus.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    }

    notes::NoteTable table;
    QMainWindow window;
    QWidget *grid = nullptr;
    QTextEdit *dayEditor = nullptr;
    find::FindAndGo *findAndGo = nullptr;
    // A leap day, as the start of the first search. Tests set it directly, which does not count as
    // a selection.
    QDate selected{2000, 2, 29};
    int selections = 0;
};

} // namespace

TEST_F(FindAndGoTest, EditAndGoSitBetweenCalendarAndHelp)
{
    QStringList titles;
    for (QAction *a : window.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles.join(u' ').toStdString(), "&Calendar &Edit &Go &Help");
    const auto *today = window.findChild<QAction *>(QStringLiteral("goTodayAction"));
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->toolTip().toStdString(), "Select today's date (Ctrl+T)");
}

TEST_F(FindAndGoTest, KeysStepTheSelectedDate)
{
    const struct
    {
        int key;
        Qt::KeyboardModifiers mods;
        QDate from;
        QDate to;
    } cases[] = {
        {Qt::Key_T, Qt::ControlModifier, QDate(1990, 1, 1), QDate(2002, 9, 22)},
        {Qt::Key_PageDown, Qt::ControlModifier, QDate(2000, 2, 29), QDate(2000, 3, 1)},
        {Qt::Key_PageUp, Qt::ControlModifier, QDate(2002, 10, 5), QDate(2002, 9, 22)},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, QDate(2000, 2, 29),
            QDate(2001, 2, 28)},
        {Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier, QDate(1988, 5, 5),
            QDate(1988, 5, 5)},
        {Qt::Key_PageDown, Qt::NoModifier, QDate(2000, 2, 29), QDate(2000, 3, 1)},
        {Qt::Key_PageUp, Qt::NoModifier, QDate(1988, 1, 9), QDate(1988, 1, 9)},
        {Qt::Key_Home, Qt::NoModifier, QDate(2000, 2, 17), QDate(2000, 2, 1)},
        {Qt::Key_End, Qt::NoModifier, QDate(2000, 2, 17), QDate(2000, 2, 29)},
        {Qt::Key_End, Qt::NoModifier, QDate(2001, 4, 2), QDate(2001, 4, 30)},
    };
    for (const auto &c : cases) {
        // Set past the callback, and the count is cleared after it, so that what is counted comes
        // from the key alone.
        selected = c.from;
        selections = 0;
        grid->setFocus();
        key(c.key, c.mods);
        EXPECT_EQ(selected, c.to) << c.key << " from " << c.from.toString().toStdString();
        // A key that changes nothing selects nothing, so the grid is not redrawn.
        EXPECT_EQ(selections, c.from == c.to ? 0 : 1);
    }
    // PgUp and Home in the day editor are the editor's own.
    dayEditor->setFocus();
    selected = QDate(2000, 2, 17);
    key(Qt::Key_PageUp);
    key(Qt::Key_Home);
    EXPECT_EQ(selected, QDate(2000, 2, 17));
}

TEST_F(FindAndGoTest, FindSelectsTheMatchAndEscapeGivesFocusBack)
{
    dayEditor->setFocus();
    // Both sizes are taken before the pane opens, to be compared once it is open and after it has
    // closed.
    const QSize central = window.centralWidget()->size();
    const int height = window.height();
    key(Qt::Key_F, Qt::ControlModifier);
    // The window grows by the pane: the panes above keep their size.
    QTest::qWait(10);
    EXPECT_EQ(window.centralWidget()->size(), central);
    EXPECT_GT(window.height(), height);
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("findField"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    // Typed without the dots and in lower case, it must still find "Zoë".
    QTest::keyClicks(field, QStringLiteral("zoe"));
    // The window shows the selected day's note when it selects it.
    dayEditor->setPlainText(table.note(QDate(1995, 3, 1)));
    // The search starts at February 29, 2000, and the one match lies earlier, so it has to go on
    // from the first day to reach 1995. The match is in the note's second line, so its place in
    // that line must be turned into a position in the whole text for the editor to select just
    // "Zoë".
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(selected, QDate(1995, 3, 1));
    EXPECT_EQ(dayEditor->textCursor().selectedText().toStdString(), "Zoë");

    key(Qt::Key_Escape);
    EXPECT_FALSE(field->isVisible());
    // Closing gives back just the height that the pane had added, and the focus returns to the
    // editor that had it before Ctrl+F.
    EXPECT_EQ(window.height(), height);
    EXPECT_EQ(QApplication::focusWidget(), dayEditor);
    // F3 with the pane closed uses the last search text.
    selected = QDate(2002, 1, 1);
    // The date was moved to 2002, so arriving in 1995 shows a new search with the remembered text
    // and not a selection left over.
    key(Qt::Key_F3);
    EXPECT_EQ(selected, QDate(1995, 3, 1));
}
