// The printed day text and the printed cell.
#include "printcell.h"

#include <QCoreApplication>
#include <algorithm>

namespace printing {

namespace {

const QString kTextFont = QStringLiteral("Arial");
// The letter "l" of the symbol font is a filled circle.
const QString kBulletFont = QStringLiteral("Wingdings");
const QString kBullet = QStringLiteral("l");
constexpr double kBulletSmaller = 2.0;

void drawBullet(printing::PageCanvas &canvas, float bulletX, float textX)
{
    canvas.setFontSize(canvas.fontSize() - kBulletSmaller);
    canvas.setFontName(kBulletFont);
    canvas.setCursorX(bulletX);
    canvas.drawText(kBullet);
    canvas.setFontName(kTextFont);
    canvas.setFontSize(canvas.fontSize() + kBulletSmaller);
    canvas.setCursorX(textX);
}

float widthOf(const printing::PageCanvas &canvas, const QString &text)
{
    return float(canvas.textWidth(text));
}

// Whether pieces of a text fit a line, measured as the layout measures them. A piece longer
// than a line could hold would cost time growing with its length at every measure, and a word
// without blanks is measured again for every line it fills: long pieces are decided on their
// beginnings, whose widths grow with their length.
class LineFit
{
public:
    LineFit(const printing::PageCanvas &canvas, const QString &text, float available)
        : m_canvas(canvas)
        , m_text(text)
        , m_available(available)
    { }

    // Whether text[from, to) is wider than the line.
    bool exceeds(qsizetype from, qsizetype to) const
    {
        if (to - from > kShortPiece) {
            for (qsizetype probe = kFirstProbe; probe < to - from; probe *= 2) {
                if (wider(from, probe))
                    return true;
            }
        }
        return wider(from, to - from);
    }

    // The most characters of text[from, to), fewer than all, that fit with a hyphen after
    // them; 0 when not even one does.
    qsizetype longestHyphenated(qsizetype from, qsizetype to) const
    {
        qsizetype length = to - from;
        if (length <= kShortPiece) {
            do
                --length;
            while (length > 0 && widerHyphenated(from, length));
            return length;
        }
        // The widths grow with the length: the last length that fits, by doubling and
        // halving.
        qsizetype fits = 0;
        qsizetype tooWide = length;
        for (qsizetype probe = 1; probe < length; probe *= 2) {
            if (widerHyphenated(from, probe)) {
                tooWide = probe;
                break;
            }
            fits = probe;
        }
        return search(from, fits, tooWide);
    }

private:
    // Pieces up to this length are measured whole, as they always were; longer ones from
    // this length of their beginning on.
    static constexpr qsizetype kShortPiece = 256;
    static constexpr qsizetype kFirstProbe = 16;

    bool wider(qsizetype from, qsizetype length) const
    {
        return widthOf(m_canvas, m_text.mid(from, length)) > m_available;
    }
    bool widerHyphenated(qsizetype from, qsizetype length) const
    {
        return widthOf(m_canvas, m_text.mid(from, length) + u'-') > m_available;
    }
    // The last length in [fits, tooWide) that fits, knowing that fits does (or is 0) and
    // tooWide does not (or is the whole piece, which is not a candidate).
    qsizetype search(qsizetype from, qsizetype fits, qsizetype tooWide) const
    {
        while (tooWide - fits > 1) {
            const qsizetype middle = fits + (tooWide - fits) / 2;
            if (widerHyphenated(from, middle))
                tooWide = middle;
            else
                fits = middle;
        }
        return fits;
    }

    const printing::PageCanvas &m_canvas;
    const QString &m_text;
    const float m_available;
};

} // namespace

void drawBulletedNote(
    printing::PageCanvas &canvas, QString text, float bulletX, float right, float bottom)
{
    const float textX = float(canvas.cursorX()) + widthOf(canvas, QStringLiteral("   "));
    canvas.setCursorX(textX);
    const float available = right - textX;
    if (text.isEmpty())
        return;

    // The extra space lets the last word end like every other.
    text += u' ';
    const LineFit fit(canvas, text, available);
    bool paragraphStart = true;
    const auto below = [&] { return float(canvas.cursorY()) > bottom; };

    // The line being built is text[start, end). Only a line feed or a space can end a line,
    // so the scan goes from one to the next; when a line is cut, the scan resumes at the cut.
    // No line feed lies inside a line, and lastSpace is the last space before its final
    // character (-1 when there is none).
    const qsizetype size = text.size();
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype lastSpace = -1;
    qsizetype nextBreak = -1;
    while (end < size) {
        // A cut moves the scan back inside the word that ended at nextBreak: no break lies
        // between, so the same break ends the line again.
        if (nextBreak < end) {
            nextBreak = end;
            while (nextBreak < size && text[nextBreak] != u' ' && text[nextBreak] != u'\n')
                ++nextBreak;
            if (nextBreak == size)
                break;
        }
        end = nextBreak + 1;
        const QChar c = text[nextBreak];

        // The line is measured with its CR LF still in it.
        if (c == u'\n' && !fit.exceeds(start, end)) {
            if (below())
                return;
            if (paragraphStart)
                drawBullet(canvas, bulletX, textX);
            canvas.drawTextLine(text.mid(start, end - start).left(end - start - 2));
            start = end;
            lastSpace = -1;
            canvas.setCursorX(textX);
            paragraphStart = true;
        }

        if (fit.exceeds(start, end)) {
            // Cut back to the last space before this character; the space stays on the line.
            const bool cut = lastSpace >= start;
            if (cut)
                end = lastSpace + 1;
            if (below())
                return;
            QString line;
            if (end > start && (!cut || fit.exceeds(start, end))) {
                // A word wider than the line: as much of it as fits with a hyphen.
                end = start + fit.longestHyphenated(start, end);
                line = text.mid(start, end - start) + u'-';
            } else {
                line = text.mid(start, end - start);
            }
            if (paragraphStart) {
                paragraphStart = false;
                drawBullet(canvas, bulletX, textX);
            }
            canvas.drawTextLine(line);
            start = end;
            lastSpace = -1;
            canvas.setCursorX(textX);
        } else if (c == u' ') {
            lastSpace = nextBreak;
        }
    }

    if (below())
        return;
    if (paragraphStart)
        drawBullet(canvas, bulletX, textX);
    canvas.drawTextLine(text.mid(start));
}

platform::Outcome drawDayCell(printing::PageCanvas &canvas, const notes::NoteTable &notes, float x,
    float y, float w, float h, QDate day, bool withNotes)
{
    if (day.isValid()) {
        // A gap of one 2-point line under the top edge.
        canvas.setFontSize(2);
        canvas.setFontBold(false);
        canvas.setFontItalic(false);
        canvas.setCursorY(y);
        canvas.drawTextLine();

        canvas.setFontSize(9);
        canvas.setFontBold(true);
        canvas.setFontItalic(true);
        canvas.setCursorX(x);
        canvas.drawTextLine(u' ' + QString::number(day.day()));

        if (withNotes) {
            canvas.setCursorX(x);
            canvas.setFontSize(6);
            canvas.setFontBold(false);
            canvas.setFontItalic(false);
            canvas.drawText(QStringLiteral(" "));
            const QString *note = notes.cell(day.month(), day.day(), day.year());
            if (!note)
                return platform::Outcome::failed(
                    QCoreApplication::translate("printing", "a day outside %1-%2 has no notes")
                        .arg(notes::kFirstYear)
                        .arg(notes::kLastYear));
            drawBulletedNote(canvas, *note, float(canvas.cursorX()), x + w, y + h);
        }
    }

    canvas.drawLine(x, y, x + w, y);
    canvas.drawLine(x, y, x, y + h);
    canvas.drawLine(x + w, y, x + w, y + h);
    canvas.drawLine(x, y + h, x + w, y + h);
    return platform::Outcome::done();
}

} // namespace printing
