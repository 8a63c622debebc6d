// SmallMonth: one month of the year overview, drawn as the month grid draws its month, with a
// bar for how much each day holds, today framed and a chosen set of days marked.
#pragma once

#include "grid/daytable.h"
#include "grid/retainedcanvas.h"
#include "notes/notetable.h"

#include <QDate>
#include <QSet>
#include <array>

namespace yearoverview {

class SmallMonth : public grid::RetainedCanvas, public grid::DayTable
{
    Q_OBJECT
public:
    SmallMonth(const notes::NoteTable &notes, QWidget *parent = nullptr);

    // What it shows; each setter leaves the drawing to redraw().
    void setMonth(int year, int month);
    void setSelectedDate(QDate date) { m_selected = date; }
    void setFirstDayOfWeek(Qt::DayOfWeek day) { m_firstDayOfWeek = day; }
    // The words of each day, the 1st first.
    void setWordCounts(const std::array<int, 31> &words) { m_words = words; }
    void setMarkedDays(const QSet<QDate> &days) { m_marked = days; }
    void redraw();

    QDate selectedDate() const { return m_selected; }
    // The day of the month under a point in pixels.
    std::optional<QDate> dateAtPixel(QPoint pixel) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // grid::DayTable
    QWidget &tableWidget() override { return *this; }
    QDate shownMonth() const override { return QDate(m_year, m_month, 1); }
    Qt::DayOfWeek firstDayOfWeek() const override { return m_firstDayOfWeek; }
    int weekRows() const override;
    std::optional<QDate> dateInCell(grid::Cell cell) const override;
    std::optional<grid::Cell> selectedCell() const override;
    QRect cellGeometry(grid::Cell cell) const override;
    QRect headerGeometry(int column) const override;
    QString describeDay(QDate date) const override;

signals:
    void dayClicked(QDate day);
    void dayDoubleClicked(QDate day);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const notes::NoteTable &m_notes;
    int m_year = notes::kFirstYear;
    int m_month = 1;
    QDate m_selected;
    Qt::DayOfWeek m_firstDayOfWeek = Qt::Sunday;
    std::array<int, 31> m_words{};
    QSet<QDate> m_marked;
};

} // namespace yearoverview
