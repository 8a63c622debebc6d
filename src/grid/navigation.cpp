// Arrow-key moves of the selected date, and dates kept in the note years.
#include "navigation.h"

#include "notes/notetable.h"

namespace grid {
namespace {

std::optional<int> daysForArrowKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Up:
        return -7;
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Down:
        return 7;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QDate> dateAfterArrowKey(QDate selected, Qt::Key key, Qt::KeyboardModifiers)
{
    const auto days = daysForArrowKey(key);
    if (!days)
        return std::nullopt;
    const QDate moved = selected.addDays(*days);
    // Right on January 31 gives February 1, so January 31 is returned. Comparing months is enough,
    // as seven days cannot reach the same month of another year.
    return moved.month() == selected.month() ? moved : selected;
}

QDate keptInNoteYears(QDate date)
{
    // Only the year is compared: December 31, 2038 stays, while January 1, 2039 goes back to
    // December 1, 2038.
    if (date.year() > notes::kLastYear)
        return QDate(notes::kLastYear, 12, 1);
    if (date.year() < notes::kFirstYear)
        return notes::firstDay();
    return date;
}

} // namespace grid
