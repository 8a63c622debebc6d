// LineWidget: the widget covers the line's bounding box plus its pen, and paints only the line.
#include "linewidget.h"

#include <QPainter>

namespace about {

LineWidget::LineWidget(
    QWidget *parent, QPoint from, QPoint to, const QColor &colour, int widthPixels)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
    , m_colour(colour)
    , m_width(widthPixels)
{
    // A line may cross a label (the About window's rule runs under the link): let clicks through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int margin = m_width;
    setGeometry(QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin));
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(m_from - pos(), m_to - pos());
}

} // namespace about
