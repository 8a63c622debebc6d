// Arrow-key and month-button moves of the selected date.
#include "navigation.h"

#include "monthgrid.h"
#include "platform/dates.h"
#include "platform/virtualkeys.h"

#include <QLocale>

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
    const auto date = platform::parseEnglishDate(grid.tag());
    if (!date)
        return;
    if (const auto days = arrowKeyDays(keyCode)) {
        const QDate moved = date->addDays(*days);
        // At most 7 days away, so the same month name means the same month of the same year.
        if (QLocale::c().toString(moved, u"MMM") != QLocale::c().toString(*date, u"MMM"))
            return;
        grid.setTag(QLocale::c().toString(moved, u"MMMM d, yyyy"));
    }
    DrawMonth(grid, notes);
}

QString monthStepDate(QStringView selectedDate, int step, const QDate &today)
{
    const auto date = platform::parseEnglishDate(selectedDate);
    if (!date)
        return selectedDate.toString();
    QString result = QLocale::c().toString(date->addMonths(step), u"MMMM 1, yyyy");
    const int year = platform::parseEnglishDate(result)->year();
    if (year > notes::kLastYear)
        result = QStringLiteral("December 1, 2038");
    else if (year < notes::kFirstYear)
        result = QStringLiteral("January 1, 1988");
    if (QLocale::c().toString(today, u"MMMM yyyy")
        == QLocale::c().toString(
            platform::parseEnglishDate(result).value_or(QDate()), u"MMMM yyyy"))
        result = QLocale::c().toString(today, u"MMMM d, yyyy");
    return result;
}

} // namespace Calendar3
