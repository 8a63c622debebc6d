// Moving the selected date by months and years and to the ends of its month, inside January 1,
// 1988 to December 31, 2038.
#pragma once

#include <QDate>

namespace find {

// The one month step, of the month buttons, PgUp and PgDown and Go > Previous and Next Month:
// the 1st of the month `step` months away, or `today` when that month is today's. A step that
// would leave the range changes nothing.
QDate monthStep(QDate selected, int step, QDate today);
// Whether that step would leave the range, and so change nothing.
bool monthStepStays(QDate selected, int step);

// The same month and day `step` years away; February 29 becomes February 28 in a year that
// has none. A step that would leave the range changes nothing.
QDate yearStep(QDate selected, int step);

QDate firstDayOfMonth(QDate day);
QDate lastDayOfMonth(QDate day);

} // namespace find
