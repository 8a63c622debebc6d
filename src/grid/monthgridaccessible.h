// What a screen reader sees of a month drawn as a grid (the month grid, a month of the year
// overview): a table of seven weekday columns under their header cells, one cell per week row
// and weekday, named by its date and described by its note.
#pragma once

#include <QAccessibleWidget>
#include <array>

namespace grid {

class DayTable;
class MonthGridCellAccessible;

class MonthGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    MonthGridAccessible(QWidget *widget, DayTable *table);
    ~MonthGridAccessible() override;

    DayTable *grid() const { return m_table; }

    // QAccessibleInterface: the seven header cells first, then the day cells row by row.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface: one selected cell, the selected day; nothing else selects.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 7; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

    QAccessibleInterface *headerCell(int column) const;

private:
    // Row -1 is the header. Made when first asked for and kept with their ids, which the
    // accessibility cache hands out, until the grid goes.
    MonthGridCellAccessible *cellInterface(int row, int column) const;

    DayTable *m_table;
    mutable std::array<QAccessible::Id, 7 * 7> m_cellIds{};
};

// Makes this the interface a screen reader gets of every DayTable widget; once at start-up.
void installMonthGridAccessibility();

// Tells a screen reader that the selected day changed: the cell is selected, and focused when
// the grid has the keyboard. With `monthChanged` the table's name (the month) changed too.
void announceSelectedDay(DayTable &grid, bool monthChanged);
// Tells a screen reader that the keyboard is on the selected day.
void announceFocusedDay(DayTable &grid);

} // namespace grid
