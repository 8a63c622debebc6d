// DayTable: what a screen reader's table of a month reads from a widget that draws one (the
// month grid, a month of the year overview): its shape, the cells' dates and places, the
// selected cell and the words for a day.
#pragma once

#include "monthgeometry.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace grid {

class DayTable
{
public:
    virtual ~DayTable() = default;

    // The widget that draws the month.
    virtual QWidget &tableWidget() = 0;
    // A day of the month shown, which names the table; invalid while none is shown.
    virtual QDate shownMonth() const = 0;
    virtual Qt::DayOfWeek firstDayOfWeek() const = 0;
    virtual int weekRows() const = 0;
    virtual std::optional<QDate> dateInCell(Cell cell) const = 0;
    // None when the selected day lies outside the month shown.
    virtual std::optional<Cell> selectedCell() const = 0;
    // In the widget's pixels.
    virtual QRect cellGeometry(Cell cell) const = 0;
    virtual QRect headerGeometry(int column) const = 0;
    // What a day's cell says beyond its date ("note, marked red").
    virtual QString describeDay(QDate date) const = 0;
};

} // namespace grid
