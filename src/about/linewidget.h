// LineWidget: a straight line between two points of a dialog, as a widget of its own, so that
// widgets created after it cover it.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace about {

class LineWidget : public QWidget
{
    Q_OBJECT
public:
    // The points are in pixels of the parent.
    LineWidget(QWidget *parent, QPoint from, QPoint to, const QColor &colour, int widthPixels);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_colour;
    int m_width;
};

} // namespace about
