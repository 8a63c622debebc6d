// The month grid as a screen reader sees it: the table's shape, what each cell says, and the
// events that let a reader follow the selected day; and the words for a day on their own.
#include "grid/daytexts.h"
#include "grid/monthgridaccessible.h"
#include "gridfixture.h"
#include "platform/clock.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace grid;

namespace {

// An accessibility event boiled down to its type and the accessible name its object had when it
// arrived. The defaulted equality lets a whole sequence be compared with an expected list in one
// check, order included.
struct RecordedEvent
{
    QAccessible::Event type;
    QString name;
    friend bool operator==(const RecordedEvent &, const RecordedEvent &) = default;
    // GoogleTest finds this by argument-dependent lookup and prints a failed comparison with it.
    // The type comes out as its enum number, not its name.
    friend void PrintTo(const RecordedEvent &e, std::ostream *os)
    {
        *os << "{" << int(e.type) << ", " << e.name.toStdString() << "}";
    }
};

// The update handler is a plain function pointer and can carry no state, so the list that
// recordEvent fills lives here and is shared by the whole process. Whoever reads it has to clear
// it first.
std::vector<RecordedEvent> &recorded()
{
    static std::vector<RecordedEvent> events;
    return events;
}

// Only the three event types that the test makes claims about are kept. The expected lists are
// exact, so any other type let through here would break them.
void recordEvent(QAccessibleEvent *event)
{
    const auto type = event->type();
    if (type != QAccessible::Focus && type != QAccessible::Selection
        && type != QAccessible::NameChanged)
        return;
    // The name is read at once, while the grid is in the state the event reports; read later, it
    // could already be that of another month. An event without an interface is kept with an empty
    // name.
    QAccessibleInterface *iface = event->accessibleInterface();
    recorded().push_back({type, iface ? iface->text(QAccessible::Name) : QString()});
}

class MonthGridAccessibility : public ::testing::Test
{
protected:
    // Runs once, before the first test of this fixture asks a grid for its interface.
    static void SetUpTestSuite() { installMonthGridAccessibility(); }

    // Gives null both when the grid has no accessible interface and when that interface is no
    // table, so callers assert on the result before using it. The interface belongs to Qt's cache
    // and is not deleted here.
    static QAccessibleTableInterface *tableOf(MonthGrid &grid)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&grid);
        return iface ? iface->tableInterface() : nullptr;
    }
};

} // namespace

TEST_F(MonthGridAccessibility, TableOfSevenWeekdayColumnsAndTheMonthsWeekRows)
{
    const struct
    {
        QDate date;
        // September 2002 starts on a Sunday, so its 30 days fill 30 cells and need 5 rows. March
        // starts on a Friday: 5 blank cells and 31 days make 36, which need a sixth row.
        int rows;
    } cases[] = {{QDate(2002, 9, 22), 5}, {QDate(2002, 3, 9), 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        GridFixture f(QSize(300, 200), c.date);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&f.box);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Table);
        QAccessibleTableInterface *table = iface->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->columnCount(), 7);
        EXPECT_EQ(table->rowCount(), c.rows);
        // The column headers count as children beside the day cells: 7 + 35 = 42 for September, 7
        // + 42 = 49 for March.
        EXPECT_EQ(iface->childCount(), 7 + 7 * c.rows);
        // The last cell of the last row is blank in both months, yet it exists as a cell; null is
        // kept for positions outside the table, such as one row further down.
        EXPECT_NE(table->cellAt(c.rows - 1, 6), nullptr);
        EXPECT_EQ(table->cellAt(c.rows, 0), nullptr);
        EXPECT_EQ(table->columnDescription(0), QStringLiteral("Sunday"));
        EXPECT_EQ(table->columnDescription(6), QStringLiteral("Saturday"));
        // Every day cell leads to its weekday's header, itself a child of the table.
        QAccessibleTableCellInterface *cell = table->cellAt(1, 3)->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        const auto headers = cell->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(headers[0]->text(QAccessible::Name), QStringLiteral("Wednesday"));
        // Headers come first among the children, so a header's index is its column.
        EXPECT_EQ(iface->indexOfChild(headers[0]), 3);
        // Child 17 is the cell in row 1, column 3: 7 headers, one full row of 7, then 3. Comparing
        // pointers shows that both ways of asking hand out the same object.
        EXPECT_EQ(iface->child(7 + 7 + 3), table->cellAt(1, 3));
        EXPECT_EQ(headers[0]->parent(), iface);
    }
}

TEST_F(MonthGridAccessibility, AWeekFromMondayNamesItsColumnsAndCellsFromMonday)
{
    // September 2002 begins on a Sunday: the last cell of the first row.
    GridFixture f(QSize(300, 200), QDate(2002, 9, 2));
    f.box.setFirstDayOfWeek(Qt::Monday);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&f.box);
    QAccessibleTableInterface *table = tableOf(f.box);
    ASSERT_NE(table, nullptr);
    // With Monday first, six blank cells come before the 1st: 6 + 30 = 36 cells, one more than
    // five rows hold.
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(iface->childCount(), 7 + 7 * 6);
    EXPECT_EQ(table->columnDescription(0), u"Monday");
    EXPECT_EQ(table->columnDescription(6), u"Sunday");
    EXPECT_EQ(table->cellAt(0, 6)->text(QAccessible::Name), u"Sunday, September 1, 2002");
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QString());
    QAccessibleInterface *second = table->cellAt(1, 0);
    EXPECT_EQ(second->text(QAccessible::Name), u"Monday, September 2, 2002");
    EXPECT_EQ(second->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
        u"Monday");
    EXPECT_TRUE(second->state().selected);
    EXPECT_EQ(iface->focusChild(), second);
    // The grid's own cells are given as column, then row, the reverse of cellAt: {0, 1} here is
    // cellAt(1, 0). The accessible rectangle is in screen coordinates, hence the translation.
    EXPECT_EQ(second->rect(), f.box.cellGeometry({0, 1}).translated(f.box.mapToGlobal(QPoint())));
}

TEST_F(MonthGridAccessibility, CellsSayTheirDateNoteAndMarkAndBlankCellsSayNothing)
{
    // March 2002: the 1st is a Friday, so the first row holds five blank cells.
    GridFixture f(QSize(300, 200), QDate(2002, 3, 13));
    // The mark comes from the exclamation marks, and the description stops at the end of the first
    // line with text.
    f.notes.setNote(QDate(2002, 3, 13), QStringLiteral("Dentist !!!\r\nbring the card"));
    // The first line is empty here, so the description has to take the next one and trim its
    // spaces.
    f.notes.setNote(QDate(2002, 3, 17), QStringLiteral("\r\n  Walk  "));
    QAccessibleTableInterface *table = tableOf(f.box);
    ASSERT_NE(table, nullptr);
    const struct
    {
        // With five blanks in front, day d is at index d + 4: the 13th is at 17, which is row 2,
        // column 3. The last two blank cases lie right beside the month, just before the 1st and
        // just after the 31st.
        int row, column;
        const char *name;
        const char *description;
        bool selected;
    } cases[] = {
        {2, 3, "Wednesday, March 13, 2002", "note, marked red: Dentist !!!", true},
        {2, 2, "Tuesday, March 12, 2002", "no note", false},
        {2, 6, "Saturday, March 16, 2002", "weekend", false},
        {3, 0, "Sunday, March 17, 2002", "note, weekend: Walk", false},
        {0, 0, "", "", false},
        {0, 4, "", "", false},
        {5, 1, "", "", false},
    };
    for (const auto &c : cases) {
        // The trace is the cell's running number from the top left, so 17 means row 2, column 3.
        SCOPED_TRACE(c.row * 7 + c.column);
        QAccessibleInterface *cell = table->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(cell->text(QAccessible::Description), QString::fromUtf8(c.description));
        EXPECT_EQ(cell->state().selected, c.selected);
        EXPECT_EQ(cell->state().focused, c.selected);
        // An empty name in the table stands for a blank cell, and a blank cell must not offer
        // itself for selection.
        EXPECT_EQ(cell->state().selectable, *c.name != '\0');
    }
    const auto selected = table->selectedCells();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0], table->cellAt(2, 3));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&f.box)->focusChild(), table->cellAt(2, 3));

    // The same cells follow the grid to another month.
    f.box.setSelectedDate(QDate(2002, 9, 2));
    // The table pointer fetched for March is used again on purpose: the interface has to work out
    // names, states and row count from the grid's present month, not from the one it was made in.
    EXPECT_EQ(
        table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Sunday, September 1, 2002"));
    EXPECT_TRUE(table->cellAt(0, 1)->state().selected);
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_FALSE(table->cellAt(0, 0)->state().selected);
}

TEST_F(MonthGridAccessibility, CellRectanglesAreTheDrawnCellsOnScreen)
{
    GridFixture f(QSize(350, 240), QDate(2002, 9, 22));
    f.box.show();
    QAccessibleTableInterface *table = tableOf(f.box);
    ASSERT_NE(table, nullptr);
    // Row 3, column 0 is index 21, the 22nd in a month that starts on a Sunday.
    const QRect cell = table->cellAt(3, 0)->rect();
    const QPoint centre = f.box.mapFromGlobal(cell.center());
    // The cell's centre goes from screen to widget pixels and then to twips, the unit in which
    // dateAt looks up a day.
    const QPointF twips(platform::twipsX(centre.x()), platform::twipsY(centre.y()));
    EXPECT_EQ(dateAt(f.box, f.box.selectedDate(), Qt::Sunday, twips), QDate(2002, 9, 22));
    // childAt takes screen coordinates, so the centre is passed unmapped and must lead back to the
    // same cell.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&f.box)->childAt(
                  cell.center().x(), cell.center().y()),
        table->cellAt(3, 0));
}

TEST_F(MonthGridAccessibility, ArrowKeysClicksAndMonthButtonsTellTheSelectedDay)
{
    platform::setToday(QDate(2002, 9, 22));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QToolButton(&window);
    button->setFocusPolicy(Qt::StrongFocus);
    notes::NoteTable notes;
    auto *grid = new MonthGrid(notes, &window);
    layout->addWidget(button);
    layout->addWidget(grid);
    // What a month button does: the next month's 1st, then the keyboard to the grid.
    QObject::connect(button, &QToolButton::clicked, grid, [grid] {
        // The order matters to the events expected below: the date changes while the button still
        // has the keyboard, and only then does the grid get focus.
        grid->setSelectedDate(QDate(2002, 10, 1));
        grid->setFocus(Qt::OtherFocusReason);
    });
    window.resize(350, 260);
    grid->setSelectedDate(QDate(2002, 9, 22));
    window.show();
    window.activateWindow();
    // Without an active window the grid would not really hold the keyboard focus, and the focus
    // events below would not be comparable.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    // Lets whatever showing and focusing have queued run out before the recording handler is
    // installed.
    QCoreApplication::processEvents();

    // Events reach the update handler only while accessibility is on, and the offscreen
    // platform, with no screen reader to ask for it, switches it on only through its own API.
    QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    // Activation and the update handler are global to the process, so both old values are kept and
    // put back at the end.
    const bool wasActive = platform->isActive();
    platform->setActive(true);
    const auto previous = QAccessible::installUpdateHandler(recordEvent);
    // Runs one action and returns what it caused. The list is emptied first, and pending events
    // are processed so that late notifications count too. The result is a copy, so the next call
    // does not change it.
    const auto events = [](auto action) {
        recorded().clear();
        action();
        QCoreApplication::processEvents();
        return recorded();
    };
    using E = RecordedEvent;
    const QString sep23 = QStringLiteral("Monday, September 23, 2002");
    EXPECT_EQ(events([&] { QTest::keyClick(grid, Qt::Key_Right); }),
        (std::vector<E>{{QAccessible::Selection, sep23}, {QAccessible::Focus, sep23}}));
    const QString sep30 = QStringLiteral("Monday, September 30, 2002");
    EXPECT_EQ(events([&] { QTest::keyClick(grid, Qt::Key_Down); }),
        (std::vector<E>{{QAccessible::Selection, sep30}, {QAccessible::Focus, sep30}}));
    // A move that would leave the month tells nothing.
    EXPECT_EQ(events([&] { QTest::keyClick(grid, Qt::Key_Down); }), std::vector<E>{});

    const QString sep10 = QStringLiteral("Tuesday, September 10, 2002");
    // A second grid of the same size and month, used only to find where the 10th is drawn.
    // Anything its creation may report is dropped, since events() clears the list before the
    // click.
    GridFixture geometry(grid->size(), grid->selectedDate());
    const QPointF at = GridFixture::centre(geometry.rectOfDay(10));
    EXPECT_EQ(events([&] {
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier,
            QPoint(platform::pixelsX(at.x()), platform::pixelsY(at.y())));
    }),
        (std::vector<E>{{QAccessible::Selection, sep10}, {QAccessible::Focus, sep10}}));

    // From the button the month changes first, then the keyboard comes to the grid and, last,
    // to the new day.
    button->setFocus();
    // This is the name of the grid itself, while the next one is a cell's: the two Focus events
    // below differ in which of them is named.
    const QString october = QStringLiteral("October 2002");
    const QString oct1 = QStringLiteral("Tuesday, October 1, 2002");
    EXPECT_EQ(events([&] { QTest::mouseClick(button, Qt::LeftButton); }),
        (std::vector<E>{{QAccessible::NameChanged, october}, {QAccessible::Selection, oct1},
            {QAccessible::Focus, october}, {QAccessible::Focus, oct1}}));
    EXPECT_TRUE(grid->hasFocus());

    QAccessible::installUpdateHandler(previous);
    platform->setActive(wasActive);
    platform::setToday(QDate());
}

TEST(DayTexts, DescriptionAndToolTipSayWhatTheColourSays)
{
    const QDate wednesday(2002, 9, 18), saturday(2002, 9, 21);
    const struct
    {
        QDate date;
        // Two, three and four exclamation marks give yellow, red and green. They count on a later
        // line too: "a\r\nsee !!!!" is green although only "a" is quoted. A note of nothing but a
        // line break is still described as a note, but adds nothing to the tooltip.
        const char *note;
        const char *description;
        const char *toolTip;
    } cases[] = {
        {wednesday, "", "no note", "Wednesday, September 18, 2002"},
        {saturday, "", "weekend", "Saturday, September 21, 2002"},
        {wednesday, "Lunch", "note: Lunch", "Wednesday, September 18, 2002\nLunch"},
        {wednesday, "Rent !!", "note, marked yellow: Rent !!",
            "Wednesday, September 18, 2002, marked yellow\nRent !!"},
        {wednesday, "a\r\nsee !!!!", "note, marked green: a",
            "Wednesday, September 18, 2002, marked green\na"},
        {saturday, "\r\n \r\n Party !!! \r\nlater", "note, marked red, weekend: Party !!!",
            "Saturday, September 21, 2002, marked red\nParty !!!"},
        {wednesday, "\r\n", "note", "Wednesday, September 18, 2002"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.note);
        const QString note = QString::fromUtf8(c.note);
        EXPECT_EQ(dayDescription(c.date, note), QString::fromUtf8(c.description));
        EXPECT_EQ(dayToolTip(c.date, note), QString::fromUtf8(c.toolTip));
    }
}

TEST(MonthGridToolTip, ADayShowsItsDateMarkAndNoteAndTheHeaderShowsNone)
{
    GridFixture f(QSize(350, 240), QDate(2002, 9, 22));
    f.notes.setNote(QDate(2002, 9, 18), QStringLiteral("Dentist !!!\r\nbring the card"));
    f.box.show();
    // Sends the help event straight to the grid, with no waiting for the mouse to rest. Delivery
    // is synchronous, so the tooltip can be checked right after; an empty string means that none
    // is visible.
    const auto toolTipAt = [&](QPointF twips) {
        const QPoint at(platform::pixelsX(twips.x()), platform::pixelsY(twips.y()));
        QHelpEvent help(QEvent::ToolTip, at, f.box.mapToGlobal(at));
        QCoreApplication::sendEvent(&f.box, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Before any tooltip shows: one that is hidden lingers a moment.
    EXPECT_EQ(toolTipAt(QPointF(f.rectOfDay(3).left, f.metrics().headerHeight / 2)), QString());
    // Column 6 of row 4 is index 34, past the 30th at index 29, so this is a blank cell.
    EXPECT_EQ(toolTipAt(GridFixture::centre(f.rectOf({6, 4}))), QString());
    EXPECT_EQ(toolTipAt(GridFixture::centre(f.rectOfDay(18))),
        QStringLiteral("Wednesday, September 18, 2002, marked red\nDentist !!!"));
    // A day without a note still shows its date. That it is a weekend is said in the description
    // only.
    EXPECT_EQ(toolTipAt(GridFixture::centre(f.rectOfDay(21))),
        QStringLiteral("Saturday, September 21, 2002"));
}
