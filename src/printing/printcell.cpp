// The printed day text and the printed cell.
#include "printcell.h"

#include "platform/dates.h"

#include <stdexcept>

namespace Calendar3 {

namespace {

const QString kTextFont = QStringLiteral("Arial");
// The letter "l" of the symbol font is a filled circle.
const QString kBulletFont = QStringLiteral("Wingdings");
const QString kBullet = QStringLiteral("l");
constexpr double kBulletSmaller = 2.0;

void printBullet(platform::PrinterSurface &target, float bulletX, float textX)
{
    target.setFontSize(target.fontSize() - kBulletSmaller);
    target.setFontName(kBulletFont);
    target.setCurrentX(bulletX);
    target.print(kBullet);
    target.setFontName(kTextFont);
    target.setFontSize(target.fontSize() + kBulletSmaller);
    target.setCurrentX(textX);
}

float widthOf(const platform::PrinterSurface &target, const QString &text)
{
    return float(target.textWidth(text));
}

} // namespace

void PrintBulletedText(
    platform::PrinterSurface &target, QString text, float bulletX, float right, float bottom)
{
    const float textX = float(target.currentX()) + widthOf(target, QStringLiteral("   "));
    target.setCurrentX(textX);
    const float available = right - textX;
    if (text.isEmpty())
        return;

    // The extra space lets the last word end like every other.
    text += u' ';
    QString buffer;
    bool paragraphStart = true;
    const auto below = [&] { return float(target.currentY()) > bottom; };

    // The index is 1-based and moves back when a line is cut, so characters are scanned again;
    // the end stays where it was when the scan began.
    const qsizetype end = text.size();
    for (qsizetype i = 1; i <= end; ++i) {
        const QChar c = text[i - 1];
        buffer += c;

        // Only a line feed or a space can end a line, so only then is the buffer measured;
        // it is measured with its CR LF still in it.
        if (c == u'\n' && widthOf(target, buffer) <= available) {
            if (below())
                return;
            if (paragraphStart)
                printBullet(target, bulletX, textX);
            target.printLine(buffer.left(buffer.size() - 2));
            buffer.clear();
            target.setCurrentX(textX);
            paragraphStart = true;
        }

        if ((c == u'\n' || c == u' ') && widthOf(target, buffer) > available) {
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
            if (widthOf(target, buffer) > available && !buffer.isEmpty()) {
                do {
                    buffer.chop(1);
                    --i;
                } while (!buffer.isEmpty() && widthOf(target, buffer + u'-') > available);
                buffer += u'-';
            }
            if (paragraphStart) {
                paragraphStart = false;
                printBullet(target, bulletX, textX);
            }
            target.printLine(buffer);
            buffer.clear();
            target.setCurrentX(textX);
        }
    }

    if (below())
        return;
    if (paragraphStart)
        printBullet(target, bulletX, textX);
    target.printLine(buffer);
}

void PrintCell(platform::PrinterSurface &target, const notes::NoteTable &notes, float x, float y,
    float w, float h, int day, const QString &monthName, const QString &yearText, bool withNotes)
{
    // Only the month name counts; the year of this date is fixed.
    const QString monthNumber
        = platform::formatDateText(monthName + QStringLiteral(" 1, 1999"), u"m");
    if (monthNumber.isEmpty())
        throw std::invalid_argument("not a month name");
    const int month = monthNumber.toInt();

    if (day != 0) {
        // A gap of one 2-point line under the top edge.
        target.setFontSize(2);
        target.setFontBold(false);
        target.setFontItalic(false);
        target.setCurrentY(y);
        target.printLine();

        target.setFontSize(9);
        target.setFontBold(true);
        target.setFontItalic(true);
        target.setCurrentX(x);
        target.printLine(u' ' + QString::number(day));

        if (withNotes) {
            target.setCurrentX(x);
            target.setFontSize(6);
            target.setFontBold(false);
            target.setFontItalic(false);
            target.print(QStringLiteral(" "));
            const QString *note = notes.cell(month, day, yearText.toInt());
            if (!note)
                throw std::out_of_range("no note cell for that day");
            PrintBulletedText(target, *note, float(target.currentX()), x + w, y + h);
        }
    }

    target.line(x, y, x + w, y);
    target.line(x, y, x, y + h);
    target.line(x + w, y, x + w, y + h);
    target.line(x, y + h, x + w, y + h);
}

} // namespace Calendar3
