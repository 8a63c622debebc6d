// FramedRect: the border is drawn inside the rectangle, so it never paints outside its box.
#include "framedrect.h"

#include <QPainter>

namespace about {

FramedRect::FramedRect(QWidget *parent, const QColor &borderColour, int borderWidthPixels)
    : QWidget(parent)
    , m_borderColour(borderColour)
    , m_borderWidth(borderWidthPixels)
{
    // Decoration: clicks go to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void FramedRect::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = m_borderWidth;
    painter.fillRect(0, 0, width(), w, m_borderColour);
    painter.fillRect(0, height() - w, width(), w, m_borderColour);
    painter.fillRect(0, 0, w, height(), m_borderColour);
    painter.fillRect(width() - w, 0, w, height(), m_borderColour);
}

} // namespace about
