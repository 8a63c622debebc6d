// MonthGrid: the month of the selected date, drawn into a kept image, with the selected date
// chosen by a click and the arrow keys.
#pragma once

#include "daytable.h"
#include "monthgeometry.h"
#include "notes/notetable.h"
#include "retainedcanvas.h"

#include <QDate>
#include <QRect>
#include <optional>

namespace grid {

class MonthGrid : public RetainedCanvas, public DayTable
{
    Q_OBJECT
    Q_PROPERTY(
        QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek)
public:
    // The notes decide the cells' styles; they are read at every drawing.
    explicit MonthGrid(const notes::NoteTable &notes, QWidget *parent = nullptr);

    // Invalid until the first setSelectedDate().
    QDate selectedDate() const { return m_selected; }
    // The notes that the cells show, for those who describe them (tooltips, screen readers).
    const notes::NoteTable &notes() const { return m_notes; }

    // The weekday of the first column: the week starts on Sunday unless told otherwise (the
    // language the program speaks decides, not this widget).
    Qt::DayOfWeek firstDayOfWeek() const override { return m_firstDayOfWeek; }
    void setFirstDayOfWeek(Qt::DayOfWeek day);

    // The week rows of the shown month; 0 before the first date.
    int weekRows() const override;
    // The day of the shown month in a cell; none for the blank cells and outside the rows.
    std::optional<QDate> dateInCell(Cell cell) const override;
    std::optional<Cell> selectedCell() const override;
    // In the widget's pixels: a day cell, and the weekday header above a column.
    QRect cellGeometry(Cell cell) const override;
    QRect headerGeometry(int column) const override;

    QWidget &tableWidget() override { return *this; }
    QDate shownMonth() const override { return m_selected; }
    QString describeDay(QDate date) const override;

public slots:
    // Selects a date, kept within January 1, 1988 to December 31, 2038 (an invalid date is
    // ignored), and draws the grid again, also when the date stays.
    void setSelectedDate(QDate date);
    // Draws the month again, as it is now: a note's changed colour marks show from here on.
    // The drawing itself waits until the grid is next shown or its image read.
    void redraw();

signals:
    void selectedDateChanged(QDate date);

protected:
    // A tooltip over a day: its date, its colour mark in words and its note's first line.
    bool event(QEvent *event) override;
    // A screen reader is told of the selected day when the keyboard comes to the grid.
    void focusInEvent(QFocusEvent *event) override;
    // Any button on a day of the month selects it; the grid is drawn again after every press.
    void mousePressEvent(QMouseEvent *event) override;
    // An arrow key moves the selected date within its month; one that would leave it does
    // nothing at all; any other key only draws the grid again.
    void keyPressEvent(QKeyEvent *event) override;

    void drawPending() override;

private:
    platform::MonthShape shownMonthShape() const;

    const notes::NoteTable &m_notes;
    QDate m_selected;
    Qt::DayOfWeek m_firstDayOfWeek = Qt::Sunday;
};

} // namespace grid
