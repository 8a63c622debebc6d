// RecordingPageCanvas: a PageCanvas that keeps a list of what was drawn and which
// font was set, measuring text on a fixed 1200 dpi device, for tests and measurements.
#pragma once

#include "printing/pagecanvas.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <vector>

namespace printing {

class RecordingPageCanvas : public PageCanvas
{
public:
    static constexpr int kDotsPerInch = 1200;

    struct Font
    {
        QString name;
        double size = 0;
        bool bold = false;
        bool italic = false;
        friend bool operator==(const Font &, const Font &) = default;
    };

    struct Op
    {
        enum class Kind { Text, Line, Rect, Fill, FontChange, Finished, Discarded };
        Kind kind = Kind::Text;
        // Text: the top-left position of the text; Line, Rect and Fill: both corners.
        double x = 0;
        double y = 0;
        double x2 = 0;
        double y2 = 0;
        QString text;
        bool endsLine = false;
        QColor colour; // of a Fill
        // The font in force after the operation.
        Font font;
    };

    // The printable area in inches; a page size of 11 x 8.5 then makes one page unit one inch.
    explicit RecordingPageCanvas(QSizeF printableInches = QSizeF(11.0, 8.5));

    const std::vector<Op> &ops() const { return m_ops; }
    void clear() { m_ops.clear(); }

    // Only the operations of one kind, in order.
    std::vector<Op> opsOf(Op::Kind kind) const;

    // Always done: the record has no device that could refuse the page.
    platform::Outcome finishPage() override;
    void discardPage() override;
    void setResolution(int dotsPerInch) override { m_resolution = dotsPerInch; }
    void setOrientation(QPageLayout::Orientation orientation) override
    {
        m_orientation = orientation;
    }
    // As set for the page; the measuring device keeps kDotsPerInch.
    int resolution() const { return m_resolution; }
    QPageLayout::Orientation orientation() const { return m_orientation; }

protected:
    const QPaintDevice &metricDevice() const override { return m_device; }
    QSizeF printableSize() const override { return m_printable; }
    void paintText(double x, double y, const QString &text, bool endsLine) override;
    void paintLine(double x1, double y1, double x2, double y2) override;
    void paintRect(double x1, double y1, double x2, double y2) override;
    void paintFill(double x1, double y1, double x2, double y2, const QColor &colour) override;
    void fontChanged() override;

private:
    Op make(Op::Kind kind) const;

    QImage m_device;
    QSizeF m_printable;
    std::vector<Op> m_ops;
    int m_resolution = 0;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
};

} // namespace printing
