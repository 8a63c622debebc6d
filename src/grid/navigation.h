// Moving the selected date: by the arrow keys inside the shown month, and by the month
// buttons from month to month within the note range.
#pragma once

#include "notes/notetable.h"
#include "platform/picturebox.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace Calendar3 {

// The days an arrow key's virtual-key code moves (-1, -7, +1, +7); none for other keys.
std::optional<int> arrowKeyDays(int keyCode);

// An arrow key moves the selected date (grid.tag()) within its month and redraws; an arrow
// that would leave the month does nothing at all; any other key only redraws.
void MoveDayByKey(platform::PictureBox &grid, const notes::NoteTable &notes, int keyCode);

// The selected date after a month button: the 1st of the month step months away, kept
// within January 1988 to December 2038, or today when that month is today's.
QString monthStepDate(QStringView selectedDate, int step, const QDate &today);

} // namespace Calendar3
