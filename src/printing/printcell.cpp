// The printed day text and the printed cell.
#include "printcell.h"

#include "platform/dates.h"

#include <QLocale>
#include <stdexcept>

namespace Calendar3 {

namespace {

const QString kTextFont = QStringLiteral("Arial");
// The letter "l" of the symbol font is a filled circle.
const QString kBulletFont = QStringLiteral("Wingdings");
const QString kBullet = QStringLiteral("l");
constexpr double kBulletSmaller = 2.0;

void printBullet(platform::PageCanvas &target, float bulletX, float textX)
{
    target.setFontSize(target.fontSize() - kBulletSmaller);
    target.setFontName(kBulletFont);
    target.setCursorX(bulletX);
    target.drawText(kBullet);
    target.setFontName(kTextFont);
    target.setFontSize(target.fontSize() + kBulletSmaller);
    target.setCursorX(textX);
}

float widthOf(const platform::PageCanvas &target, const QString &text)
{
    return float(target.textWidth(text));
}

} // namespace

void PrintBulletedText(
    platform::PageCanvas &target, QString text, float bulletX, float right, float bottom)
{
    const float textX = float(target.cursorX()) + widthOf(target, QStringLiteral("   "));
    target.setCursorX(textX);
    const float available = right - textX;
    if (text.isEmpty())
        return;

    // The extra space lets the last word end like every other.
    text += u' ';
    QString buffer;
    bool paragraphStart = true;
    const auto below = [&] { return float(target.cursorY()) > bottom; };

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
            target.drawTextLine(buffer.left(buffer.size() - 2));
            buffer.clear();
            target.setCursorX(textX);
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
            target.drawTextLine(buffer);
            buffer.clear();
            target.setCursorX(textX);
        }
    }

    if (below())
        return;
    if (paragraphStart)
        printBullet(target, bulletX, textX);
    target.drawTextLine(buffer);
}

void PrintCell(platform::PageCanvas &target, const notes::NoteTable &notes, float x, float y,
    float w, float h, int day, const QString &monthName, const QString &yearText, bool withNotes)
{
    // Only the month name counts; the year of this date is fixed.
    const QString monthNumber = QLocale::c().toString(
        platform::parseEnglishDate(monthName + QStringLiteral(" 1, 1999")).value_or(QDate()), u"M");
    if (monthNumber.isEmpty())
        throw std::invalid_argument("not a month name");
    const int month = monthNumber.toInt();

    if (day != 0) {
        // A gap of one 2-point line under the top edge.
        target.setFontSize(2);
        target.setFontBold(false);
        target.setFontItalic(false);
        target.setCursorY(y);
        target.drawTextLine();

        target.setFontSize(9);
        target.setFontBold(true);
        target.setFontItalic(true);
        target.setCursorX(x);
        target.drawTextLine(u' ' + QString::number(day));

        if (withNotes) {
            target.setCursorX(x);
            target.setFontSize(6);
            target.setFontBold(false);
            target.setFontItalic(false);
            target.drawText(QStringLiteral(" "));
            const QString *note = notes.cell(month, day, yearText.toInt());
            if (!note)
                throw std::out_of_range("no note cell for that day");
            PrintBulletedText(target, *note, float(target.cursorX()), x + w, y + h);
        }
    }

    target.drawLine(x, y, x + w, y);
    target.drawLine(x, y, x, y + h);
    target.drawLine(x + w, y, x + w, y + h);
    target.drawLine(x, y + h, x + w, y + h);
}

} // namespace Calendar3
