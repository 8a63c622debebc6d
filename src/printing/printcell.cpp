// The printed day text and the printed cell.
#include "printcell.h"

#include <stdexcept>

namespace printing {

namespace {

const QString kTextFont = QStringLiteral("Arial");
// The letter "l" of the symbol font is a filled circle.
const QString kBulletFont = QStringLiteral("Wingdings");
const QString kBullet = QStringLiteral("l");
constexpr double kBulletSmaller = 2.0;

void drawBullet(platform::PageCanvas &canvas, float bulletX, float textX)
{
    canvas.setFontSize(canvas.fontSize() - kBulletSmaller);
    canvas.setFontName(kBulletFont);
    canvas.setCursorX(bulletX);
    canvas.drawText(kBullet);
    canvas.setFontName(kTextFont);
    canvas.setFontSize(canvas.fontSize() + kBulletSmaller);
    canvas.setCursorX(textX);
}

float widthOf(const platform::PageCanvas &canvas, const QString &text)
{
    return float(canvas.textWidth(text));
}

} // namespace

void drawBulletedNote(
    platform::PageCanvas &canvas, QString text, float bulletX, float right, float bottom)
{
    const float textX = float(canvas.cursorX()) + widthOf(canvas, QStringLiteral("   "));
    canvas.setCursorX(textX);
    const float available = right - textX;
    if (text.isEmpty())
        return;

    // The extra space lets the last word end like every other.
    text += u' ';
    QString buffer;
    bool paragraphStart = true;
    const auto below = [&] { return float(canvas.cursorY()) > bottom; };

    // The index is 1-based and moves back when a line is cut, so characters are scanned again;
    // the end stays where it was when the scan began.
    const qsizetype end = text.size();
    for (qsizetype i = 1; i <= end; ++i) {
        const QChar c = text[i - 1];
        buffer += c;

        // Only a line feed or a space can end a line, so only then is the buffer measured;
        // it is measured with its CR LF still in it.
        if (c == u'\n' && widthOf(canvas, buffer) <= available) {
            if (below())
                return;
            if (paragraphStart)
                drawBullet(canvas, bulletX, textX);
            canvas.drawTextLine(buffer.left(buffer.size() - 2));
            buffer.clear();
            canvas.setCursorX(textX);
            paragraphStart = true;
        }

        if ((c == u'\n' || c == u' ') && widthOf(canvas, buffer) > available) {
            // Cut back to the last space before this character; the space stays on the line.
            const qsizetype length = buffer.size();
            for (qsizetype k = length - 1; k >= 1; --k) {
                if (buffer[k - 1] == u' ') {
                    i -= length - k;
                    buffer.truncate(k);
                    break;
                }
            }
            if (below())
                return;
            if (widthOf(canvas, buffer) > available && !buffer.isEmpty()) {
                do {
                    buffer.chop(1);
                    --i;
                } while (!buffer.isEmpty() && widthOf(canvas, buffer + u'-') > available);
                buffer += u'-';
            }
            if (paragraphStart) {
                paragraphStart = false;
                drawBullet(canvas, bulletX, textX);
            }
            canvas.drawTextLine(buffer);
            buffer.clear();
            canvas.setCursorX(textX);
        }
    }

    if (below())
        return;
    if (paragraphStart)
        drawBullet(canvas, bulletX, textX);
    canvas.drawTextLine(buffer);
}

void drawDayCell(platform::PageCanvas &canvas, const notes::NoteTable &notes, float x, float y,
    float w, float h, QDate day, bool withNotes)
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
                throw std::out_of_range("no note cell for that day");
            drawBulletedNote(canvas, *note, float(canvas.cursorX()), x + w, y + h);
        }
    }

    canvas.drawLine(x, y, x + w, y);
    canvas.drawLine(x, y, x, y + h);
    canvas.drawLine(x + w, y, x + w, y + h);
    canvas.drawLine(x, y + h, x + w, y + h);
}

} // namespace printing
