// Arrow-key and month-button moves of the selected date.
#include "navigation.h"

#include "monthgrid.h"
#include "platform/dates.h"
#include "platform/virtualkeys.h"

namespace Calendar3 {

std::optional<int> arrowKeyDays(int keyCode)
{
    switch (keyCode) {
    case platform::kVkLeft:
        return -1;
    case platform::kVkUp:
        return -7;
    case platform::kVkRight:
        return 1;
    case platform::kVkDown:
        return 7;
    default:
        return std::nullopt;
    }
}

void MoveDayByKey(platform::PictureBox &grid, const notes::NoteTable &notes, int keyCode)
{
    const auto date = platform::parseDateText(grid.tag());
    if (!date)
        return;
    if (const auto days = arrowKeyDays(keyCode)) {
        const QDate moved = date->addDays(*days);
        // At most 7 days away, so the same month name means the same month of the same year.
        if (platform::formatDate(moved, u"mmm") != platform::formatDate(*date, u"mmm"))
            return;
        grid.setTag(platform::formatDate(moved, u"mmmm d, yyyy"));
    }
    DrawMonth(grid, notes);
}

QString monthStepDate(QStringView selectedDate, int step, const QDate &today)
{
    const auto date = platform::parseDateText(selectedDate);
    if (!date)
        return selectedDate.toString();
    QString result = platform::formatDate(date->addMonths(step), u"mmmm 1, yyyy");
    const int year = platform::parseDateText(result)->year();
    if (year > notes::kLastYear)
        result = QStringLiteral("December 1, 2038");
    else if (year < notes::kFirstYear)
        result = QStringLiteral("January 1, 1988");
    if (platform::formatDate(today, u"mmmm yyyy") == platform::formatDateText(result, u"mmmm yyyy"))
        result = platform::formatDate(today, u"mmmm d, yyyy");
    return result;
}

} // namespace Calendar3
