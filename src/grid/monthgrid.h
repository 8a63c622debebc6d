// MonthGrid: the month of the selected date, drawn into a kept image, with the selected date
// chosen by a click, the arrow keys and the month buttons.
#pragma once

#include "notes/notetable.h"
#include "retainedcanvas.h"

#include <QDate>

namespace grid {

class MonthGrid : public RetainedCanvas
{
    Q_OBJECT
    Q_PROPERTY(
        QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
public:
    // The notes decide the cells' styles; they are read at every drawing.
    explicit MonthGrid(const notes::NoteTable &notes, QWidget *parent = nullptr);

    // Invalid until the first setSelectedDate().
    QDate selectedDate() const { return m_selected; }

public slots:
    // Selects a date, kept within January 1, 1988 to December 31, 2038 (an invalid date is
    // ignored), and draws the grid again, also when the date stays.
    void setSelectedDate(QDate date);
    // Draws the month again, as it is now: a note's changed colour marks show from here on.
    void redraw();
    // The 1st of the month before or after, or today in today's month.
    void showPreviousMonth();
    void showNextMonth();

signals:
    void selectedDateChanged(QDate date);

protected:
    // Any button on a day of the month selects it; the grid is drawn again after every press.
    void mousePressEvent(QMouseEvent *event) override;
    // An arrow key moves the selected date within its month; one that would leave it does
    // nothing at all; any other key only draws the grid again.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void stepMonth(int months);

    const notes::NoteTable &m_notes;
    QDate m_selected;
};

} // namespace grid
