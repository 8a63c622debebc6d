// The year overview's arithmetic.
#include "yearsteps.h"

#include "notes/notetable.h"

namespace yearoverview {

std::optional<QDate> dateAfterKey(QDate selected, Qt::Key key)
{
    QDate moved;
    switch (key) {
    case Qt::Key_Left:
        moved = selected.addDays(-1);
        break;
    case Qt::Key_Right:
        moved = selected.addDays(1);
        break;
    case Qt::Key_Up:
        moved = selected.addDays(-7);
        break;
    case Qt::Key_Down:
        moved = selected.addDays(7);
        break;
    case Qt::Key_PageUp:
        moved = selected.addYears(-1);
        break;
    case Qt::Key_PageDown:
        moved = selected.addYears(1);
        break;
    case Qt::Key_Home:
        moved = QDate(selected.year(), 1, 1);
        break;
    case Qt::Key_End:
        moved = QDate(selected.year(), 12, 31);
        break;
    default:
        return std::nullopt;
    }
    // A step past an end of the range stays where it was.
    return notes::holdsDay(moved) ? moved : selected;
}

int monthColumns(QSize area)
{
    return area.height() > area.width() ? 3 : 4;
}

int wordLevel(int words)
{
    // Steps of about a sentence, a paragraph, a page and more.
    constexpr int kLeast[kWordLevels] = {1, 25, 100, 300};
    int level = 0;
    while (level < kWordLevels && words >= kLeast[level])
        ++level;
    return level;
}

} // namespace yearoverview
