// The year overview's arithmetic: the day after a key, the months' arrangement and the shade
// of a day's word count.
#pragma once

#include <QDate>
#include <QSize>
#include <QtCore/qnamespace.h>
#include <optional>

namespace yearoverview {

// The selected day after a key: Left and Right a day, Up and Down a week (across months and
// years), PgUp and PgDown the same day a year before or after (February 29 becomes the 28th),
// Home and End the first and last day of the year; kept within 1988-2038. None for another key.
std::optional<QDate> dateAfterKey(QDate selected, Qt::Key key);

// Four columns of three months, or three of four in a window taller than wide.
int monthColumns(QSize area);

// How much a day's words fill its cell's bar, 0 (none) to kWordLevels.
constexpr int kWordLevels = 4;
int wordLevel(int words);

} // namespace yearoverview
