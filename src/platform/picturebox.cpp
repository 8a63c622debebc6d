// PictureBox: drawing goes into a persistent image; paintEvent only shows it.
#include "picturebox.h"

#include "twips.h"
#include "virtualkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace platform {
namespace {

// Text is measured on the image, so its resolution must be the one that twips assume.
void setImageResolution(QImage &image)
{
    // Dots per inch times inches per metre: with 1440 twips to the inch and 15 to the pixel, 96
    // dpi becomes 3779.5 and is stored as 3780.
    constexpr double kInchesPerMetre = 1.0 / 0.0254;
    image.setDotsPerMeterX(qRound(kTwipsPerInch / twipsPerPixelX() * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(kTwipsPerInch / twipsPerPixelY() * kInchesPerMetre));
}

// A button other than these three gives 0; the press is still signalled, with that code.
int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_foreColor(QPalette::Text)
    , m_backColor(QPalette::Button)
    , m_font(QStringLiteral("Arial"))
{
    m_font.setPointSizeF(8.25);
    // A plain QWidget takes no keyboard focus by default, and without focus keyPressEvent() would
    // not be reached.
    setFocusPolicy(Qt::StrongFocus);
    // The image covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double PictureBox::scaleWidth() const
{
    return twipsX(width());
}
double PictureBox::scaleHeight() const
{
    return twipsY(height());
}

void PictureBox::setDrawFont(const QFont &font)
{
    // Only marks both users of the font as outdated: metrics() measures again when next asked, and
    // painter() hands the font to an open painter before the next drawing.
    m_font = font;
    m_metrics.reset();
    m_painterFontStale = true;
}

void PictureBox::setFontBold(bool bold)
{
    // An unchanged setting keeps the cached metrics, so repeated calls cost nothing.
    if (m_font.bold() == bold)
        return;
    m_font.setBold(bold);
    m_metrics.reset();
    m_painterFontStale = true;
}

void PictureBox::setFontItalic(bool italic)
{
    if (m_font.italic() == italic)
        return;
    m_font.setItalic(italic);
    m_metrics.reset();
    m_painterFontStale = true;
}

int PictureBox::toPixelX(double twips) const
{
    // Halves go up on both sides of zero, so the rounding does not change direction there: at 15
    // twips to the pixel, 22.5 gives 2 and -22.5 gives -1, where std::round would give -2.
    return int(std::floor(twips / twipsPerPixelX() + 0.5));
}

int PictureBox::toPixelY(double twips) const
{
    return int(std::floor(twips / twipsPerPixelY() + 0.5));
}

void PictureBox::ensureImageSize() const
{
    // At least one pixel each way: a widget with no width or height would otherwise give a null
    // image, which no painter can open.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_image.size() == wanted)
        return;
    // The open painter draws into the old image, so it has to end before that image is replaced.
    endPainting();
    QImage resized(wanted, QImage::Format_RGB32);
    setImageResolution(resized);
    resized.fill(m_backColor.resolved(palette()));
    if (!m_image.isNull()) {
        // What was drawn stays; new area shows the background.
        QPainter p(&resized);
        p.drawImage(0, 0, m_image);
    }
    // A smaller widget cuts the drawing off for good; growing again shows background there.
    m_image = resized;
}

const QImage &PictureBox::image() const
{
    ensureImageSize();
    endPainting();
    return m_image;
}

QPainter &PictureBox::painter()
{
    // Comes before the check for an active painter, because a change of size closes the painter;
    // the check then reopens it on the new image.
    ensureImageSize();
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        // begin() resets the painter's state, so the drawing font must be set again even if it has
        // not changed.
        m_painterFontStale = true;
    }
    if (m_painterFontStale) {
        m_painter.setFont(m_font);
        m_painterFontStale = false;
    }
    return m_painter;
}

void PictureBox::endPainting() const
{
    if (m_painter.isActive())
        m_painter.end();
}

const QFontMetrics &PictureBox::metrics() const
{
    // The metrics take their resolution from the image, so it must exist first.
    ensureImageSize();
    if (!m_metrics)
        m_metrics.emplace(m_font, &m_image);
    return *m_metrics;
}

double PictureBox::textWidth(const QString &text) const
{
    return twipsX(metrics().horizontalAdvance(text));
}

double PictureBox::textHeight(const QString &text) const
{
    // One line's height, like the platform's: the text does not matter unless it is empty.
    Q_UNUSED(text);
    return twipsY(metrics().height());
}

void PictureBox::print(const QString &text, bool endLine)
{
    const QFontMetrics &fm = metrics();
    QPainter &p = painter();
    p.setPen(m_foreColor.resolved(palette()));
    // drawText() wants the baseline while the position is the top of the text, hence the ascent: a
    // top at pixel 10 with an ascent of 11 draws at 21.
    p.drawText(QPoint(toPixelX(m_currentX), toPixelY(m_currentY) + fm.ascent()), text);
    if (endLine) {
        m_currentX = 0;
        m_currentY += twipsY(fm.height());
    } else {
        m_currentX += twipsX(fm.horizontalAdvance(text));
    }
    // Only schedules a paint event; a run of drawing calls is shown together once control returns
    // to the event loop.
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, ThemeColour colour)
{
    QPainter &p = painter();
    p.setPen(colour.resolved(palette()));
    p.drawLine(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2));
    // The position moves to the second point, so a following print() starts there.
    m_currentX = x2;
    m_currentY = y2;
    update();
}

void PictureBox::box(double x1, double y1, double x2, double y2, ThemeColour colour)
{
    // Four one-pixel strips through both corner pixels, like the platform's box; filling is
    // much faster than stroking a pen on the raster engine.
    const QRect r = QRect(QPoint(toPixelX(x1), toPixelY(y1)), QPoint(toPixelX(x2), toPixelY(y2)))
                        .normalized();
    // Both corner pixels belong to the rectangle: corners (2, 3) and (5, 9) make it 4 wide and 7
    // high, with the last strips at x 5 and y 9.
    const QColor c = colour.resolved(palette());
    QPainter &p = painter();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
    m_currentX = x2;
    m_currentY = y2;
    update();
}

void PictureBox::fillBox(double x1, double y1, double x2, double y2, ThemeColour colour)
{
    // Includes the pixel of the second corner: from 0 to 15 twips at 15 to the pixel, two columns
    // are filled.
    painter().fillRect(
        QRect(QPoint(toPixelX(x1), toPixelY(y1)), QPoint(toPixelX(x2), toPixelY(y2))).normalized(),
        colour.resolved(palette()));
    m_currentX = x2;
    m_currentY = y2;
    update();
}

void PictureBox::cls()
{
    ensureImageSize();
    endPainting();
    // A new background colour reaches what is already drawn only here; setBackColor() alone
    // changes no pixel.
    m_image.fill(m_backColor.resolved(palette()));
    m_currentX = 0;
    m_currentY = 0;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, image());
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    ensureImageSize();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Accepted here: the base class would ignore it and pass the press on to the parent.
    event->accept();
    const QPointF pos = event->position();
    emit mouseDown(mouseButtonCode(event->button()), shiftState(event->modifiers()),
        float(twipsX(pos.x())), float(twipsY(pos.y())));
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    // The base class is not called, so the key counts as handled and does not go on to the parent
    // widget.
    emit keyDown(virtualKeyCode(event->key()), shiftState(event->modifiers()));
}

} // namespace platform
