// LineControl: a straight line between two points of a form, as a widget of its own.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>

namespace about {

class LineControl : public QWidget
{
    Q_OBJECT
public:
    // The points are in pixels of the parent; the colour is 0xBBGGRR or a system colour.
    LineControl(QWidget *parent, QPoint from, QPoint to, std::uint32_t colour, int widthPixels);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    std::uint32_t m_colour;
    int m_width;
};

} // namespace about
