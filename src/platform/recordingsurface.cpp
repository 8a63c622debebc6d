// The recording printer surface.
#include "recordingsurface.h"

namespace platform {

namespace {
// The length of an inch in metres, which is exact by definition; it turns dots per inch into the
// dots per metre that QImage works with.
constexpr double kMetresPerInch = 0.0254;
}

RecordingSurface::RecordingSurface(QSizeF printableInches)
    : m_device(1, 1, QImage::Format_Mono)
    , m_printable(printableInches * kDotsPerInch)
{
    // QImage takes its resolution as a whole number, hence the rounding. A density of 600 dots per
    // inch, for example, would give 600 / 0.0254 = 23622.05, so 23622.
    const int dotsPerMetre = qRound(kDotsPerInch / kMetresPerInch);
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

// Copies the font in force at this moment into the operation, so a later font change leaves the
// operations already recorded as they are.
RecordingSurface::Op RecordingSurface::make(Op::Kind kind) const
{
    Op op;
    op.kind = kind;
    op.font = {fontName(), fontSize(), fontBold(), fontItalic()};
    return op;
}

std::vector<RecordingSurface::Op> RecordingSurface::opsOf(Op::Kind kind) const
{
    std::vector<Op> out;
    for (const Op &op : m_ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

void RecordingSurface::drawText(double x, double y, const QString &text, bool endsLine)
{
    Op op = make(Op::Kind::Print);
    op.x = x;
    op.y = y;
    op.text = text;
    op.endsLine = endsLine;
    m_ops.push_back(op);
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    Op op = make(Op::Kind::Line);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void RecordingSurface::drawBox(double x1, double y1, double x2, double y2)
{
    Op op = make(Op::Kind::Box);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void RecordingSurface::fontChanged()
{
    m_ops.push_back(make(Op::Kind::Font));
}

void RecordingSurface::endDoc()
{
    m_ops.push_back(make(Op::Kind::EndDoc));
    // The cursor goes back to the origin, but the recorded operations stay, so a further document
    // is appended after this one's end mark.
    setCurrentX(0);
    setCurrentY(0);
}

void RecordingSurface::abortDoc()
{
    m_ops.push_back(make(Op::Kind::AbortDoc));
    setCurrentX(0);
    setCurrentY(0);
}

} // namespace platform
