// Naming a day by its weekday ordinal in the month: "3rd Wednesday in September" counted from
// the 1st, "2nd Last Wednesday in September" counted back from the month's last day.
#pragma once

#include <QDate>
#include <QString>

namespace events {

// Occurrence of the date's weekday in its month counted from the 1st, 1 to 5.
int ordinalFromStart(const QDate &date);
// Occurrence counted back from the month's last day: 1 for "Last" up to 3 for "3rd Last";
// 0 when the day lies further from the end than that.
int ordinalFromEnd(const QDate &date);

// "1st Wednesday in September" up to the 3rd; empty for the 4th and 5th occurrences.
QString nthWeekdayPhrase(const QDate &date);
// "4th Thursday in November" for days 22 to 28, the 4th occurrence that every month has;
// empty for the other days.
QString fourthWeekdayPhrase(const QDate &date);
// "Last ...", "2nd Last ..." or "3rd Last ... in September"; empty further from the end.
QString nthLastWeekdayPhrase(const QDate &date);

} // namespace events
