// The page canvas, and its painting onto a QPrinter.
#include "pagecanvas.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace printing {

namespace {

// Each break character becomes its own space, so "a\r\nb" measures as four characters. Only
// textWidth() uses the result; paintText() still receives the text as it was given.
QString withBreaksAsSpaces(const QString &text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString t = text;
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    return t;
}

// Where the filled circle of the symbol font's "l" lies, in ems of the font size: its left side
// bearing, its diameter, and its top below the top of the line.
constexpr double kDotLeft = 0.07;
constexpr double kDotDiameter = 0.6;
constexpr double kDotTop = 0.27;
constexpr double kPointsPerInch = 72.0;
// Lines are drawn half a point wide whatever the device's resolution.
constexpr double kLineWidthPoints = 0.5;

// Qt's PDF engine opens the file itself and keeps the reason when it cannot: opening it the
// same way again gives the reason, without touching what the file holds.
QString pdfFileProblem(const QString &path)
{
    // Noted before the open, because opening for writing creates a missing file and the answer
    // would then be lost.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    // Append matters: WriteOnly alone would truncate a file that is already there.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.close();
        if (!existed)
            file.remove();
        // An empty string means this open succeeded, so there is no reason to report; finishPage()
        // then words its message without one.
        return {};
    }
    return file.errorString();
}

} // namespace

PageCanvas::PageCanvas() = default;
PageCanvas::~PageCanvas() = default;

void PageCanvas::setFontName(const QString &name)
{
    m_fontName = name;
    fontSettingChanged();
}

void PageCanvas::setFontSize(double points)
{
    m_fontSize = points;
    fontSettingChanged();
}

void PageCanvas::setFontBold(bool bold)
{
    m_bold = bold;
    fontSettingChanged();
}

void PageCanvas::setFontItalic(bool italic)
{
    m_italic = italic;
    fontSettingChanged();
}

// Only the index of the current font is dropped. The cached entries stay, so switching back to an
// earlier font finds its metrics again.
void PageCanvas::fontSettingChanged()
{
    m_current = -1;
    fontChanged();
}

// The index points into the cache, so both go together. References obtained from currentFont() or
// metrics() are invalid after this.
void PageCanvas::resetMetrics()
{
    m_metricsCache.clear();
    m_current = -1;
}

// Looks the font up on first use after a setting changed, and adds it when it is new. The
// reference lasts only until the cache next grows or is cleared, so a caller that keeps the font
// must copy it.
const QFont &PageCanvas::currentFont() const
{
    if (m_current < 0) {
        const auto found = std::find_if(
            m_metricsCache.begin(), m_metricsCache.end(), [&](const CachedMetrics &c) {
                return c.font.pointSizeF() == m_fontSize && c.font.bold() == m_bold
                    && c.font.italic() == m_italic && c.font.family() == m_fontName;
            });
        if (found != m_metricsCache.end()) {
            m_current = int(found - m_metricsCache.begin());
        } else {
            QFont f(m_fontName);
            f.setPointSizeF(m_fontSize);
            f.setBold(m_bold);
            f.setItalic(m_italic);
            m_metricsCache.push_back({f, QFontMetricsF(f, &metricDevice())});
            m_current = int(m_metricsCache.size()) - 1;
        }
    }
    return m_metricsCache[m_current].font;
}

const QFontMetricsF &PageCanvas::metrics() const
{
    // Called for its side effect: it makes m_current a valid index.
    currentFont();
    return m_metricsCache[m_current].metrics;
}

double PageCanvas::pixelsPerUnitX() const
{
    // A page 100 units wide on a printable width of 5000 pixels gives 50 pixels per unit. An unset
    // QSizeF has negative sides and so falls to 1.0, as does a width of zero, which could not be
    // divided by.
    return m_pageSize.width() > 0 ? printableSize().width() / m_pageSize.width() : 1.0;
}

double PageCanvas::pixelsPerUnitY() const
{
    return m_pageSize.height() > 0 ? printableSize().height() / m_pageSize.height() : 1.0;
}

double PageCanvas::textWidth(const QString &text) const
{
    return metrics().horizontalAdvance(withBreaksAsSpaces(text)) / pixelsPerUnitX();
}

double PageCanvas::lineHeight() const
{
    return metrics().lineSpacing() / pixelsPerUnitY();
}

void PageCanvas::drawText(const QString &text)
{
    paintText(m_x, m_y, text, false);
    m_x += textWidth(text);
}

void PageCanvas::drawTextLine(const QString &text)
{
    // An empty text still moves the cursor down, by the line height of the font set now, whatever
    // fonts were used earlier on the line.
    paintText(m_x, m_y, text, true);
    m_x = 0;
    m_y += lineHeight();
}

void PageCanvas::drawLine(double x1, double y1, double x2, double y2)
{
    paintLine(x1, y1, x2, y2);
    m_x = x2;
    m_y = y2;
}

void PageCanvas::drawRectOutline(double x1, double y1, double x2, double y2)
{
    paintRect(x1, y1, x2, y2);
    m_x = x2;
    m_y = y2;
}

void PageCanvas::fillRect(double x1, double y1, double x2, double y2, const QColor &colour)
{
    paintFill(x1, y1, x2, y2, colour);
}

bool needsSymbolStandIn(const QString &fontName, const QString &text)
{
    // Looked up once, at the first call; a font installed later is not noticed while the program
    // runs.
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("Wingdings"));
    return !installed && text == u"l" && fontName.compare(u"Wingdings", Qt::CaseInsensitive) == 0;
}

// One drawing on the kept page, in device pixels.
struct PrinterPageCanvas::Op
{
    enum class Kind { Text, Line, Rect, Dot, Fill };
    Kind kind;
    // For a text, a is the start of its baseline and b is unused; otherwise they are two end
    // points or opposite corners.
    QPointF a;
    QPointF b;
    QString text;
    // Index into m_fonts, or -1 for a drawing without text.
    int font = -1;
    QColor colour = {};
};

PrinterPageCanvas::PrinterPageCanvas(QPrinter &printer)
    : m_printer(printer)
{ }

// Defined here because destroying the vector of Op needs the complete type, which the header only
// declares.
PrinterPageCanvas::~PrinterPageCanvas() = default;

const QPaintDevice &PrinterPageCanvas::metricDevice() const
{
    return m_printer;
}

QSizeF PrinterPageCanvas::printableSize() const
{
    // Kept until the resolution or orientation changes, since each drawing and measurement
    // converts through it.
    if (!m_printable)
        m_printable = m_printer.pageRect(QPrinter::DevicePixel).size();
    return *m_printable;
}

void PrinterPageCanvas::setResolution(int dotsPerInch)
{
    if (dotsPerInch > 0 && dotsPerInch != m_printer.resolution()) {
        m_printer.setResolution(dotsPerInch);
        m_printable.reset();
        resetMetrics();
    }
}

void PrinterPageCanvas::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer.setPageOrientation(orientation);
    // Turning the page changes the printable area but not the resolution, so the font metrics stay
    // valid.
    m_printable.reset();
}

void PrinterPageCanvas::fontChanged()
{
    // Only a flag, so setting name, size and weight in a row stores one font, when the next text
    // is drawn.
    m_fontPending = true;
}

void PrinterPageCanvas::paintText(double x, double y, const QString &text, bool)
{
    if (text.isEmpty())
        return;
    // Stored before the text is recorded, because the text refers to the last entry of m_fonts.
    if (m_fontPending) {
        m_fonts.push_back(currentFont());
        m_fontPending = false;
    }
    const double px = x * pixelsPerUnitX();
    const double py = y * pixelsPerUnitY();
    if (needsSymbolStandIn(fontName(), text)) {
        // At 12 points and 600 DPI an em is 100 pixels: the circle is 60 pixels wide, 7 right of
        // the cursor and 27 below it.
        const double em = fontSize() / kPointsPerInch * m_printer.resolution();
        const QPointF topLeft(px + kDotLeft * em, py + kDotTop * em);
        m_ops.push_back({Op::Kind::Dot, topLeft,
            topLeft + QPointF(kDotDiameter * em, kDotDiameter * em), {}, -1});
        return;
    }
    // QPainter places a text by its baseline, while y is the top of the line, hence the ascent.
    m_ops.push_back(
        {Op::Kind::Text, QPointF(px, py + metrics().ascent()), {}, text, int(m_fonts.size()) - 1});
}

void PrinterPageCanvas::paintLine(double x1, double y1, double x2, double y2)
{
    m_ops.push_back({Op::Kind::Line, QPointF(x1 * pixelsPerUnitX(), y1 * pixelsPerUnitY()),
        QPointF(x2 * pixelsPerUnitX(), y2 * pixelsPerUnitY()), {}, -1});
}

void PrinterPageCanvas::paintRect(double x1, double y1, double x2, double y2)
{
    m_ops.push_back({Op::Kind::Rect, QPointF(x1 * pixelsPerUnitX(), y1 * pixelsPerUnitY()),
        QPointF(x2 * pixelsPerUnitX(), y2 * pixelsPerUnitY()), {}, -1});
}

void PrinterPageCanvas::paintFill(double x1, double y1, double x2, double y2, const QColor &colour)
{
    m_ops.push_back({Op::Kind::Fill, QPointF(x1 * pixelsPerUnitX(), y1 * pixelsPerUnitY()),
        QPointF(x2 * pixelsPerUnitX(), y2 * pixelsPerUnitY()), {}, -1, colour});
}

void PrinterPageCanvas::discardPage()
{
    m_ops.clear();
    m_fonts.clear();
    // The font list is empty now, so the next text must store its font even if no setting changes.
    m_fontPending = true;
    setCursorX(0);
    setCursorY(0);
}

// Replays the recorded drawings in the order they were made, so later ones cover earlier ones. A
// failure before painting starts leaves the recorded page in place; once painted, it is dropped
// whether or not the device took it.
platform::Outcome PrinterPageCanvas::finishPage()
{
    const bool toFile = m_printer.outputFormat() == QPrinter::PdfFormat;
    // A queue name that Qt could not open leaves the printer on another queue or none.
    if (!toFile && !m_printer.isValid())
        return platform::Outcome::failed(tr("the printer is not available"));
    QPainter painter;
    if (!painter.begin(&m_printer)) {
        if (!toFile)
            return platform::Outcome::failed(tr("the printer did not accept the page"));
        const QString problem = pdfFileProblem(m_printer.outputFileName());
        return platform::Outcome::failed(problem.isEmpty()
                ? tr("the file cannot be created")
                : tr("the file cannot be created (%1)").arg(problem));
    }
    QPen pen(Qt::black);
    // Half a point at 600 DPI is about 4.2 pixels.
    pen.setWidthF(kLineWidthPoints / kPointsPerInch * m_printer.resolution());
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const Op &op : m_ops) {
        switch (op.kind) {
        case Op::Kind::Text:
            painter.setFont(m_fonts[op.font]);
            painter.drawText(op.a, op.text);
            break;
        case Op::Kind::Line:
            painter.drawLine(op.a, op.b);
            break;
        case Op::Kind::Rect:
            // The corners may come in any order; normalized() makes width and height positive.
            painter.drawRect(QRectF(op.a, op.b).normalized());
            break;
        case Op::Kind::Dot:
            // Saved and restored so that the missing pen and black brush do not carry over to the
            // texts, lines and outlines that follow.
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawEllipse(QRectF(op.a, op.b));
            painter.restore();
            break;
        case Op::Kind::Fill:
            painter.fillRect(QRectF(op.a, op.b).normalized(), op.colour);
            break;
        }
    }
    // The painter must end before the outcome is judged, since ending it is what completes the
    // output.
    const bool ended = painter.end();
    discardPage();
    if (!ended || m_printer.printerState() == QPrinter::Error)
        return platform::Outcome::failed(
            toFile ? tr("the file could not be written whole") : tr("the page could not be sent"));
    return platform::Outcome::done();
}

} // namespace printing
