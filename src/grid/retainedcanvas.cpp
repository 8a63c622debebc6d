// RetainedCanvas: drawing goes into the kept image; paintEvent only shows it.
#include "retainedcanvas.h"

#include "platform/twips.h"

#include <QFontInfo>
#include <QPainter>

namespace grid {
namespace {

// Text is measured on the image, so its resolution must be the one that twips assume.
void setImageResolution(QImage &image)
{
    // At 15 twips per pixel, 1440 / 15 is 96 dots per inch, and 96 / 0.0254 rounds to 3780 dots
    // per metre.
    constexpr double kInchesPerMetre = 1.0 / 0.0254;
    image.setDotsPerMeterX(
        qRound(platform::kTwipsPerInch / platform::twipsPerPixelX() * kInchesPerMetre));
    image.setDotsPerMeterY(
        qRound(platform::kTwipsPerInch / platform::twipsPerPixelY() * kInchesPerMetre));
}

QPoint pixelsOf(double x, double y)
{
    return {platform::pixelsX(x), platform::pixelsY(y)};
}

} // namespace

RetainedCanvas::RetainedCanvas(QWidget *parent)
    : QWidget(parent)
    , m_font(platform::arialFont(8.25))
{
    // The image covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double RetainedCanvas::widthInTwips() const
{
    return platform::twipsX(width());
}
double RetainedCanvas::heightInTwips() const
{
    return platform::twipsY(height());
}

QColor RetainedCanvas::penColor() const
{
    return m_penColor.value_or(palette().color(QPalette::Text));
}

QColor RetainedCanvas::backgroundColor() const
{
    return m_backgroundColor.value_or(palette().color(QPalette::Button));
}

void RetainedCanvas::fontChanged()
{
    // Both the measuring and the painting side hold a copy of the old font. The metrics are
    // rebuilt at the next measurement, and the painter takes the font at the next drawing call.
    m_metrics.reset();
    m_painterFontStale = true;
}

void RetainedCanvas::setDrawingFontBold(bool bold)
{
    if (m_font.bold() == bold)
        return;
    m_font.setBold(bold);
    fontChanged();
}

void RetainedCanvas::setDrawingFontItalic(bool italic)
{
    if (m_font.italic() == italic)
        return;
    // Italic is asked for by the family the upright font is shown in. Where that family is
    // another than the one asked for (Arial's stand-in), asking for the missing family again
    // in italic has Qt search its fallback families once more, to find the same family.
    if (m_uprightFamily.isEmpty()) {
        m_uprightFamily = m_font.family();
        QFont upright = m_font;
        upright.setBold(false);
        m_familyShown = QFontInfo(upright).family();
    }
    m_font.setFamily(italic ? m_familyShown : m_uprightFamily);
    m_font.setItalic(italic);
    fontChanged();
}

void RetainedCanvas::ensureImageSize() const
{
    // A widget with no width or height still gets a one-pixel image, so there is always something
    // to paint on.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_image.size() == wanted)
        return;
    // The painter must let go of the old image before it is replaced; painter() opens it again on
    // the new one.
    endPainting();
    QImage resized(wanted, QImage::Format_RGB32);
    setImageResolution(resized);
    resized.fill(backgroundColor());
    if (!m_image.isNull()) {
        // What was drawn stays; new area shows the background.
        QPainter p(&resized);
        // When the widget shrinks, whatever falls outside is lost and does not return when it
        // grows again.
        p.drawImage(0, 0, m_image);
    }
    m_image = resized;
}

void RetainedCanvas::drawLater()
{
    m_drawingPending = true;
    update();
}

void RetainedCanvas::changed()
{
    // Drawing that a paint event brings up to date is shown by that paint already.
    if (!m_drawingForPaint)
        update();
}

void RetainedCanvas::drawWhatIsPending() const
{
    if (m_drawingPending) {
        // The image is the drawing's cache: reading it draws what is pending, which is why a
        // const reader may change it.
        m_drawingPending = false;
        const_cast<RetainedCanvas *>(this)->drawPending();
    }
}

const QImage &RetainedCanvas::image() const
{
    drawWhatIsPending();
    ensureImageSize();
    endPainting();
    return m_image;
}

QPainter &RetainedCanvas::painter()
{
    // Drawing goes over what was pending before it.
    drawWhatIsPending();
    ensureImageSize();
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        m_painterFontStale = true;
    }
    if (m_painterFontStale) {
        m_painter.setFont(m_font);
        m_painterFontStale = false;
    }
    return m_painter;
}

void RetainedCanvas::endPainting() const
{
    if (m_painter.isActive())
        m_painter.end();
}

const QFontMetrics &RetainedCanvas::metrics() const
{
    ensureImageSize();
    // The image is passed so that text is measured at its resolution and not the screen's.
    if (!m_metrics)
        m_metrics.emplace(m_font, &m_image);
    return *m_metrics;
}

double RetainedCanvas::textWidthInTwips(const QString &text) const
{
    return platform::twipsX(metrics().horizontalAdvance(text));
}

double RetainedCanvas::lineHeightInTwips() const
{
    return platform::twipsY(metrics().height());
}

void RetainedCanvas::drawTextAtCursor(const QString &text, CursorAfter after)
{
    const QFontMetrics &fm = metrics();
    QPainter &p = painter();
    p.setPen(penColor());
    p.drawText(pixelsOf(m_cursor.x(), m_cursor.y()) + QPoint(0, fm.ascent()), text);
    if (after == CursorAfter::NextLine)
        m_cursor = QPointF(0, m_cursor.y() + platform::twipsY(fm.height()));
    else
        m_cursor.rx() += platform::twipsX(fm.horizontalAdvance(text));
    changed();
}

void RetainedCanvas::drawLine(double x1, double y1, double x2, double y2, const QColor &colour)
{
    QPainter &p = painter();
    p.setPen(colour);
    p.drawLine(pixelsOf(x1, y1), pixelsOf(x2, y2));
    m_cursor = QPointF(x2, y2);
    changed();
}

void RetainedCanvas::drawRectOutline(
    double x1, double y1, double x2, double y2, const QColor &colour)
{
    // Four one-pixel strips through both corner pixels; filling is much faster than stroking a
    // pen on the raster engine.
    const QRect r = QRect(pixelsOf(x1, y1), pixelsOf(x2, y2)).normalized();
    QPainter &p = painter();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    m_cursor = QPointF(x2, y2);
    changed();
}

void RetainedCanvas::fillRect(double x1, double y1, double x2, double y2, const QColor &colour)
{
    painter().fillRect(QRect(pixelsOf(x1, y1), pixelsOf(x2, y2)).normalized(), colour);
    m_cursor = QPointF(x2, y2);
    changed();
}

void RetainedCanvas::clear()
{
    // What was pending would be wiped out.
    m_drawingPending = false;
    ensureImageSize();
    endPainting();
    m_image.fill(backgroundColor());
    m_cursor = QPointF(0, 0);
    changed();
}

void RetainedCanvas::paintEvent(QPaintEvent *)
{
    m_drawingForPaint = true;
    const QImage &shown = image();
    m_drawingForPaint = false;
    QPainter p(this);
    p.drawImage(0, 0, shown);
}

void RetainedCanvas::resizeEvent(QResizeEvent *event)
{
    ensureImageSize();
    QWidget::resizeEvent(event);
}

} // namespace grid
