// PrinterSurface: a printed page seen through a current-position text model with its own
// page scale, and the implementation that puts the page on a QPrinter (a queue or a PDF file).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QPaintDevice;
class QPrinter;

namespace platform {

// Raised by a surface whose device cannot take the page; the print command reports it.
class PrinterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The page in user units: scaleWidth() x scaleHeight() over the printable area, origin at its
// top-left corner. Printing a text draws it with its top-left corner at the current position;
// printing without ending the line moves x right by the text's width; ending the line sets x to
// 0 and moves y down by one line of the current font.
class PrinterSurface
{
public:
    // Print quality codes of the printer services; positive values are dots per inch.
    static constexpr int kQualityDraft = -1;
    static constexpr int kQualityLow = -2;
    static constexpr int kQualityMedium = -3;
    static constexpr int kQualityHigh = -4;
    enum class Orientation { Portrait = 1, Landscape = 2 };

    PrinterSurface();
    virtual ~PrinterSurface();
    PrinterSurface(const PrinterSurface &) = delete;
    PrinterSurface &operator=(const PrinterSurface &) = delete;

    void setScale(double width, double height);
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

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
    double textHeight(const QString &text = QString()) const;

    // Prints at the current position and moves x right by the text's width.
    void print(const QString &text);
    // Prints at the current position, then moves to the start of the next line.
    void printLine(const QString &text = QString());

    void line(double x1, double y1, double x2, double y2);
    // The outline of the box with the two corners.
    void box(double x1, double y1, double x2, double y2);

    // Finishes the page and sends it to the device.
    virtual void endDoc() = 0;
    // Drops the page drawn so far; nothing reaches the device.
    virtual void abortDoc() = 0;

    // Both take effect for the next page only when set before anything is measured or drawn.
    virtual void setPrintQuality(int quality) = 0;
    virtual void setOrientation(Orientation orientation) = 0;

protected:
    // The device whose font metrics measure the text, and the printable area on it in its
    // pixels.
    virtual const QPaintDevice &metricDevice() const = 0;
    virtual QSizeF printableSize() const = 0;

    // Page units converted to device pixels by the current scale.
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    // Drawing in page units; a text at the given top-left position in the current font.
    virtual void drawText(double x, double y, const QString &text, bool endsLine) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2) = 0;
    virtual void fontChanged() { }

    // The current font as a QFont, and its metrics on the metric device.
    const QFont &qfont() const;
    const QFontMetricsF &metrics() const;

    // Forgets cached metrics, for a device whose resolution changed.
    void resetMetrics();

private:
    double m_scaleWidth = 0;
    double m_scaleHeight = 0;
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

// The surface over a QPrinter, for a printer queue or a PDF file (QPrinter::PdfFormat). It
// keeps the page until endDoc() paints it in one go: Qt's print engines send whatever was
// painted once the painter ends and cannot withdraw it, and a page that fails halfway must not
// reach the printer.
class QPrinterSurface : public PrinterSurface
{
public:
    explicit QPrinterSurface(QPrinter &printer);
    ~QPrinterSurface() override;

    // Throws PrinterError when the device refuses the page.
    void endDoc() override;
    void abortDoc() override;
    void setPrintQuality(int quality) override;
    void setOrientation(Orientation orientation) override;

protected:
    const QPaintDevice &metricDevice() const override;
    QSizeF printableSize() const override;
    void drawText(double x, double y, const QString &text, bool endsLine) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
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

} // namespace platform
