// LineControl: a straight line between two points of a form, as a widget of its own.
#pragma once

#include "platform/themecolour.h"

#include <QPoint>
#include <QWidget>

namespace about {

class LineControl : public QWidget
{
    Q_OBJECT
public:
    // The points are in pixels of the parent.
    LineControl(
        QWidget *parent, QPoint from, QPoint to, platform::ThemeColour colour, int widthPixels);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    platform::ThemeColour m_colour;
    int m_width;
};

} // namespace about
