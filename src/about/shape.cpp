// Shape: the border is drawn inside the rectangle, so the shape never paints outside its box.
#include "shape.h"

#include "platform/twips.h"

#include <QPainter>

namespace about {

Shape::Shape(QWidget *parent, std::optional<std::uint32_t> borderColour, int borderWidthPixels,
    std::optional<std::uint32_t> fillColour)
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
        painter.fillRect(rect(), platform::toQColor(*m_fillColour, palette()));
    if (m_borderColour && m_borderWidth > 0) {
        const QColor colour = platform::toQColor(*m_borderColour, palette());
        const int w = m_borderWidth;
        painter.fillRect(0, 0, width(), w, colour);
        painter.fillRect(0, height() - w, width(), w, colour);
        painter.fillRect(0, 0, w, height(), colour);
        painter.fillRect(width() - w, 0, w, height(), colour);
    }
}

} // namespace about
