// Shape: the border is drawn inside the rectangle, so the shape never paints outside its box.
#include "shape.h"

#include "platform/themecolour.h"

#include <QPainter>

namespace about {

Shape::Shape(QWidget *parent, std::optional<platform::ThemeColour> borderColour,
    int borderWidthPixels, std::optional<platform::ThemeColour> fillColour)
    : QWidget(parent)
    , m_borderColour(borderColour)
    , m_borderWidth(borderWidthPixels)
    , m_fillColour(fillColour)
{
    // Shapes are decoration: clicks go to whatever lies under them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fillColour)
        painter.fillRect(rect(), m_fillColour->resolved(palette()));
    if (m_borderColour && m_borderWidth > 0) {
        const QColor colour = m_borderColour->resolved(palette());
        const int w = m_borderWidth;
        painter.fillRect(0, 0, width(), w, colour);
        painter.fillRect(0, height() - w, width(), w, colour);
        painter.fillRect(0, 0, w, height(), colour);
        painter.fillRect(width() - w, 0, w, height(), colour);
    }
}

} // namespace about
