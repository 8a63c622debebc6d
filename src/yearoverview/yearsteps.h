// The year overview's arithmetic: the day after a key, the months' arrangement, the shade of a
// day's word count and the figures in words.
#pragma once

#include "statistics/figures.h"

#include <QDate>
#include <QSize>
#include <QString>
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

// "57 words", "1 word".
QString wordsText(qint64 words);

// The figures on lines of their own: days written, words, the streaks, the longest gap, the
// busiest month and weekday (whose month is named with its year when `withYear`).
QString figuresText(const statistics::Figures &figures, bool withYear);

} // namespace yearoverview
