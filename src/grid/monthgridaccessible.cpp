// The month grid's accessible table and its cells. The cells keep only their place; what they
// say is read from the grid each time, so they follow the month as it changes.
#include "monthgridaccessible.h"

#include "daytable.h"
#include "daytexts.h"
#include "platform/showndates.h"

#include <QPointer>
#include <QWidget>

namespace grid {

// A cell of the grid's table: a weekday header on row -1, else the day cell of a week row and
// weekday column, blank when the month has no day there.
class MonthGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    MonthGridCellAccessible(QWidget *widget, DayTable *grid, int row, int column)
        : m_widget(widget)
        , m_grid(grid)
        , m_row(row)
        , m_column(column)
    { }

    // The widget is tested first because m_grid dangles once it is gone. A cell made for a sixth
    // week turns invalid while a five-week month is shown and valid again later; a header, on row
    // -1, stays valid even with no rows.
    bool isValid() const override { return m_widget && m_row < m_grid->weekRows(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return table() ? table()->window() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return table(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // A header has a name only; row -1 must not reach the day lookup below.
        if (m_row < 0)
            return t == QAccessible::Name ? columnName() : QString();
        const auto date = m_grid->dateInCell({m_column, m_row});
        if (!date)
            return {};
        switch (t) {
        case QAccessible::Name:
            return spokenDate(*date);
        case QAccessible::Description:
            return m_grid->describeDay(*date);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_row < 0 ? m_grid->headerGeometry(m_column)
                                      : m_grid->cellGeometry({m_column, m_row});
        // The grid answers in the widget's own pixels, while accessibility clients expect screen
        // coordinates.
        return local.translated(m_widget->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (!m_widget->isVisible())
            s.invisible = true;
        // Headers and blank cells stop here, so neither is offered as something to select or
        // focus.
        if (m_row < 0 || !m_grid->dateInCell({m_column, m_row}))
            return s;
        s.selectable = true;
        s.focusable = true;
        if (isSelected()) {
            s.selected = true;
            s.focused = true;
        }
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the result travels as void *, and the table cell base lies at another
        // address in the object than the QAccessibleInterface base.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        // With no date selected the optional is empty and compares unequal to every cell.
        return isValid() && m_row >= 0 && m_grid->selectedCell() == Cell{m_column, m_row};
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        if (m_row < 0 || !table())
            return {};
        // The cast relies on monthGridFactory() having made the widget's interface.
        return {static_cast<MonthGridAccessible *>(table())->headerCell(m_column)};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }

    // Looked up through the widget at each call instead of being stored, so a cell that outlives
    // its widget gets null, not a stale pointer.
    QAccessibleInterface *table() const override
    {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget.data()) : nullptr;
    }

    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    QString columnName() const
    {
        return platform::weekdayName(weekdayOfColumn(m_column, m_grid->firstDayOfWeek()));
    }

    QPointer<QWidget> m_widget;
    DayTable *m_grid; // the same object as m_widget, used only while that lives
    int m_row;
    int m_column;
};

MonthGridAccessible::MonthGridAccessible(QWidget *widget, DayTable *table)
    : QAccessibleWidget(widget, QAccessible::Table)
    , m_table(table)
{ }

// The cells were registered by id, so they are deleted through the accessibility cache. An id of 0
// marks a cell that was never asked for.
MonthGridAccessible::~MonthGridAccessible()
{
    for (QAccessible::Id id : m_cellIds) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

// Does no range check of its own: headerCell() and cellAt() make sure of row and column first. The
// same place gives the same object each time, which lets indexOfChild() compare pointers.
MonthGridCellAccessible *MonthGridAccessible::cellInterface(int row, int column) const
{
    // The header row takes slots 0 to 6 and week row 0 starts at 7; row 5, column 6 gives 6 * 7 +
    // 6 = 48, the last of the 49. Taken by reference so that a new id is kept in the array.
    QAccessible::Id &id = m_cellIds[std::size_t((row + 1) * 7 + column)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new MonthGridCellAccessible(widget(), grid(), row, column));
    return static_cast<MonthGridCellAccessible *>(QAccessible::accessibleInterface(id));
}

QAccessibleInterface *MonthGridAccessible::headerCell(int column) const
{
    if (column < 0 || column > 6)
        return nullptr;
    return cellInterface(-1, column);
}

int MonthGridAccessible::rowCount() const
{
    return grid()->weekRows();
}

int MonthGridAccessible::childCount() const
{
    // A month of five weeks has 7 + 35 = 42 children; before the first date only the 7 headers are
    // left.
    return 7 + 7 * rowCount();
}

QAccessibleInterface *MonthGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Index 16 gives row 16 / 7 - 1 = 1 and column 16 % 7 = 2. The 1 taken off accounts for the
    // header row.
    return index < 7 ? headerCell(index) : cellAt(index / 7 - 1, index % 7);
}

// Searches only the rows now shown, so a cell kept from a longer month gives -1.
int MonthGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

// x and y are screen coordinates, as in each cell's rect(). child() cannot return null here, since
// i stays below childCount().
QAccessibleInterface *MonthGridAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *c = child(i);
        if (c->rect().contains(x, y))
            return c;
    }
    return nullptr;
}

// The selected day's cell, whether or not the widget has the keyboard; null before the first date.
// selectedCells() and both announcing functions find their cell through it.
QAccessibleInterface *MonthGridAccessible::focusChild() const
{
    const auto cell = grid()->selectedCell();
    return cell ? cellAt(cell->row, cell->column) : nullptr;
}

QString MonthGridAccessible::text(QAccessible::Text t) const
{
    // Unless named otherwise, the table is called by its month: "September 2002".
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()
        && grid()->shownMonth().isValid())
        return platform::monthAndYear(grid()->shownMonth());
    return QAccessibleWidget::text(t);
}

void *MonthGridAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

// Refuses row -1, so table clients reach the headers only through headerCell() or as children.
QAccessibleInterface *MonthGridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > 6)
        return nullptr;
    return cellInterface(row, column);
}

int MonthGridAccessible::selectedCellCount() const
{
    return grid()->selectedCell() ? 1 : 0;
}

QList<QAccessibleInterface *> MonthGridAccessible::selectedCells() const
{
    if (QAccessibleInterface *cell = focusChild())
        return {cell};
    return {};
}

QString MonthGridAccessible::columnDescription(int column) const
{
    QAccessibleInterface *header = headerCell(column);
    return header ? header->text(QAccessible::Name) : QString();
}

namespace {

// Ignores the class name and asks for the two bases instead, so any widget that is also a DayTable
// is served. Null leaves the object to Qt's other factories.
QAccessibleInterface *monthGridFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (auto *table = dynamic_cast<DayTable *>(object); widget && table)
        return new MonthGridAccessible(widget, table);
    return nullptr;
}

} // namespace

void installMonthGridAccessibility()
{
    QAccessible::installFactory(monthGridFactory);
}

// The grid must hold the new date already, since focusChild() reads it from there.
void announceSelectedDay(DayTable &grid, bool monthChanged)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid.tableWidget());
    // Without a table interface, focusChild() would not be known to give a day cell.
    if (!table || !table->tableInterface())
        return;
    // Sent before the cell's events, so the new month is known by the time the day is announced.
    if (monthChanged) {
        QAccessibleEvent nameChanged(table, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    QAccessibleInterface *cell = table->focusChild();
    if (!cell)
        return;
    QAccessibleEvent selection(cell, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    // Focus is announced only when the grid has the keyboard; otherwise a date set from elsewhere
    // would draw the reader away from the widget in use.
    if (grid.tableWidget().hasFocus())
        announceFocusedDay(grid);
}

void announceFocusedDay(DayTable &grid)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid.tableWidget());
    // Nothing is sent when the widget has no interface or no day is selected.
    if (QAccessibleInterface *cell = table ? table->focusChild() : nullptr) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace grid
