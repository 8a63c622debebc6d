// PageCanvas: a printed page in page units of our own, with a current position where text is
// drawn and text measured with the device's metrics; PrinterPageCanvas puts the page on a
// QPrinter (a queue or a PDF file).
#pragma once

#include "platform/outcome.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPrinter;

namespace printing {

// The page in page units: pageWidth() x pageHeight() over the printable area, origin at its
// top-left corner. Drawing a text puts its top-left corner at the cursor; drawing without
// ending the line moves the cursor right by the text's width; ending the line sets x to 0 and
// moves y down by one line of the current font.
class PageCanvas
{
public:
    PageCanvas();
    virtual ~PageCanvas();
    PageCanvas(const PageCanvas &) = delete;
    PageCanvas &operator=(const PageCanvas &) = delete;

    // The page's size in page units; without one, page units are the device's pixels.
    void setPageSize(QSizeF size) { m_pageSize = size; }
    double pageWidth() const { return m_pageSize.width(); }
    double pageHeight() const { return m_pageSize.height(); }

    double cursorX() const { return m_x; }
    double cursorY() const { return m_y; }
    void setCursorX(double x) { m_x = x; }
    void setCursorY(double y) { m_y = y; }

    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool fontBold() const { return m_bold; }
    bool fontItalic() const { return m_italic; }
    void setFontName(const QString &name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);

    // Measured in the current font with the device's metrics, in page units. A carriage return
    // and a line feed each count as wide as a space, so a buffer that still holds its paragraph
    // break is measured wider than the line it prints.
    double textWidth(const QString &text) const;
    // One line of the current font: the distance that ending a line moves down.
    double lineHeight() const;

    // Draws at the cursor and moves it right by the text's width.
    void drawText(const QString &text);
    // Draws at the cursor, then moves it to the start of the next line.
    void drawTextLine(const QString &text = QString());

    void drawLine(double x1, double y1, double x2, double y2);
    // The outline of the rectangle with the two corners.
    void drawRectOutline(double x1, double y1, double x2, double y2);
    // The rectangle filled in a colour, without an outline; the cursor stays.
    void fillRect(double x1, double y1, double x2, double y2, const QColor &colour);

    // Finishes the page and sends it to the device; fails, with the reason for the print
    // commands to show, when the device refuses it.
    virtual platform::Outcome finishPage() = 0;
    // Drops the page drawn so far; nothing reaches the device.
    virtual void discardPage() = 0;

    // Both take effect for the next page only when set before anything is measured or drawn.
    virtual void setResolution(int dotsPerInch) = 0;
    virtual void setOrientation(QPageLayout::Orientation orientation) = 0;

protected:
    // The device whose font metrics measure the text, and the printable area on it in its
    // pixels.
    virtual const QPaintDevice &metricDevice() const = 0;
    virtual QSizeF printableSize() const = 0;

    // Page units converted to device pixels.
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    // Drawing in page units; a text at the given top-left position in the current font.
    virtual void paintText(double x, double y, const QString &text, bool endsLine) = 0;
    virtual void paintLine(double x1, double y1, double x2, double y2) = 0;
    virtual void paintRect(double x1, double y1, double x2, double y2) = 0;
    virtual void paintFill(double x1, double y1, double x2, double y2, const QColor &colour) = 0;
    virtual void fontChanged() { }

    // The current font as a QFont, and its metrics on the metric device.
    const QFont &currentFont() const;
    const QFontMetricsF &metrics() const;

    // Forgets cached metrics, for a device whose resolution changed.
    void resetMetrics();

private:
    QSizeF m_pageSize;
    double m_x = 0;
    double m_y = 0;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 8.25;
    bool m_bold = false;
    bool m_italic = false;
    // Each font's metrics are kept: a page switches between a handful of fonts thousands of
    // times.
    struct CachedMetrics
    {
        QFont font;
        QFontMetricsF metrics;
    };
    void fontSettingChanged();
    mutable std::vector<CachedMetrics> m_metricsCache;
    mutable int m_current = -1;
};

// The page canvas over a QPrinter, for a printer queue or a PDF file (QPrinter::PdfFormat). It
// keeps the page until finishPage() paints it in one go: Qt's print engines send whatever was
// painted once the painter ends and cannot withdraw it, and a page that fails halfway must not
// reach the printer.
class PrinterPageCanvas : public PageCanvas
{
    Q_DECLARE_TR_FUNCTIONS(printing)
public:
    explicit PrinterPageCanvas(QPrinter &printer);
    ~PrinterPageCanvas() override;

    // Fails when the printer is not available, cannot start the page or cannot send it.
    platform::Outcome finishPage() override;
    void discardPage() override;
    void setResolution(int dotsPerInch) override;
    void setOrientation(QPageLayout::Orientation orientation) override;

protected:
    const QPaintDevice &metricDevice() const override;
    QSizeF printableSize() const override;
    void paintText(double x, double y, const QString &text, bool endsLine) override;
    void paintLine(double x1, double y1, double x2, double y2) override;
    void paintRect(double x1, double y1, double x2, double y2) override;
    void paintFill(double x1, double y1, double x2, double y2, const QColor &colour) override;
    void fontChanged() override;

private:
    struct Op;
    QPrinter &m_printer;
    std::vector<Op> m_ops;
    std::vector<QFont> m_fonts;
    bool m_fontPending = true;
    mutable std::optional<QSizeF> m_printable;
};

// Wingdings is not installed on most systems: the bullet, its "l", is drawn as the filled
// circle that the glyph shows. True when a text in the named font needs that stand-in.
bool needsSymbolStandIn(const QString &fontName, const QString &text);

} // namespace printing
