// The least client area: the texts measured, then the pane layout's arithmetic turned round.
#include "leastsize.h"

#include "platform/showndates.h"
#include "platform/twips.h"

#include <QDate>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace mainwindow {

namespace {

// The grid's header is 1.25 lines high; below it the most weeks a month touches.
constexpr double kHeaderLines = 1.25;
constexpr int kWeeks = 6;

} // namespace

ClientTwips leastClientSize(double paneInnerWidth, double paneInnerHeight, double paneBorder,
    double paneLeft, double paneTop)
{
    // layOutPanes makes each pane floor(width / 3 - 1.33 left) wide, the third taken in single
    // precision, and clientHeight - top - left high.
    const double paneWidth = std::ceil(paneInnerWidth + 2 * paneBorder);
    double width = std::ceil(3 * (paneWidth + 1.33 * paneLeft));
    while (std::floor(double(float(width) / 3.0f) - 1.33 * paneLeft) < paneWidth)
        ++width;
    return {width, std::ceil(paneInnerHeight + 2 * paneBorder + paneTop + paneLeft)};
}

PaneNeeds paneNeeds(const QFont &headingFont, int monthButtonReach, int gridTop, int headingHeight,
    const QString &toDoHeading)
{
    const QFontMetrics heading(headingFont);
    int title = 0;
    int dayHeading = 0;
    // The 22nd to the 28th of each month: every weekday, with a day of two digits.
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            const QDate date(2002, month, day);
            title = std::max(title, heading.horizontalAdvance(platform::monthDayYear(date)));
            dayHeading
                = std::max(dayHeading, heading.horizontalAdvance(platform::shortLongDate(date)));
        }
    }
    // The grid draws a day with a note in bold italic, its number between blanks, from its
    // cell's left edge; the cell's outline takes a pixel more.
    const QFontMetrics number(platform::arialFont(8.25, true, true));
    const int column = number.horizontalAdvance(QStringLiteral(" 30 ")) + 1;
    // A week's row holds its numbers, whose digits do not reach below the baseline.
    const int gridHeight
        = int(std::ceil(kHeaderLines * number.height())) + kWeeks * number.ascent();
    const int width = std::max({title + 2 * monthButtonReach, dayHeading,
        heading.horizontalAdvance(toDoHeading), 7 * column});
    const int height = std::max(gridTop + gridHeight, headingHeight + heading.lineSpacing());
    // A pixel more each way: the layout rounds each control's twips to pixels on its own.
    return {width + 1, height + 1};
}

QSize leastClientPixels(const PaneNeeds &needs, int paneBorder, double paneLeft, double paneTop)
{
    const ClientTwips least = leastClientSize(platform::twipsX(needs.width),
        platform::twipsY(needs.height), platform::twipsX(paneBorder), paneLeft, paneTop);
    return {int(std::ceil(least.width / platform::twipsPerPixelX())),
        int(std::ceil(least.height / platform::twipsPerPixelY()))};
}

} // namespace mainwindow
