// The figures of writing in words, for the overview and for `dendra stats`.
#pragma once

#include "figures.h"

#include <QString>

namespace statistics {

// "57 words", "1 word".
QString wordsText(qint64 words);

// The figures on lines of their own: days written, words, the streaks, the longest gap, the
// busiest month and weekday (the month named with its year when `withYear`).
QString figuresText(const Figures &figures, bool withYear);

} // namespace statistics
