// The recording page canvas.
#include "recordingpagecanvas.h"

namespace printing {

namespace {
// Turns each drawing call into an entry of one growing list, in call order, and paints nothing.
// Text is measured against a tiny image that is given a printer's resolution, so layout code gets
// real font metrics without a printer. Entries stay after a page is finished or discarded, until
// the list is cleared.
constexpr double kMetresPerInch = 0.0254;
}

RecordingPageCanvas::RecordingPageCanvas(QSizeF printableInches)
    : m_device(1, 1, QImage::Format_Mono)
    , m_printable(printableInches * kDotsPerInch)
{
    // QImage keeps its resolution in whole dots per metre: 1200 / 0.0254 is rounded to 47244,
    // which is 1200 dpi again when converted back.
    const int dotsPerMetre = qRound(kDotsPerInch / kMetresPerInch);
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

// Stamps the operation with the font as it is now; the callers add only positions, text or colour.
RecordingPageCanvas::Op RecordingPageCanvas::make(Op::Kind kind) const
{
    Op op;
    op.kind = kind;
    op.font = {fontName(), fontSize(), fontBold(), fontItalic()};
    return op;
}

std::vector<RecordingPageCanvas::Op> RecordingPageCanvas::opsOf(Op::Kind kind) const
{
    std::vector<Op> out;
    for (const Op &op : m_ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

void RecordingPageCanvas::paintText(double x, double y, const QString &text, bool endsLine)
{
    Op op = make(Op::Kind::Text);
    op.x = x;
    op.y = y;
    op.text = text;
    op.endsLine = endsLine;
    m_ops.push_back(op);
}

void RecordingPageCanvas::paintLine(double x1, double y1, double x2, double y2)
{
    Op op = make(Op::Kind::Line);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void RecordingPageCanvas::paintRect(double x1, double y1, double x2, double y2)
{
    Op op = make(Op::Kind::Rect);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void RecordingPageCanvas::paintFill(
    double x1, double y1, double x2, double y2, const QColor &colour)
{
    Op op = make(Op::Kind::Fill);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    m_ops.push_back(op);
}

// The entry carries the new font, as the canvas's font is read here, when the change is reported.
void RecordingPageCanvas::fontChanged()
{
    m_ops.push_back(make(Op::Kind::FontChange));
}

platform::Outcome RecordingPageCanvas::finishPage()
{
    m_ops.push_back(make(Op::Kind::Finished));
    // The next page starts at the top left, as after a discarded one; the font is kept.
    setCursorX(0);
    setCursorY(0);
    return platform::Outcome::done();
}

void RecordingPageCanvas::discardPage()
{
    m_ops.push_back(make(Op::Kind::Discarded));
    setCursorX(0);
    setCursorY(0);
}

} // namespace printing
