// Dates as the screen shows them, in the program's language: the day and month names of the
// default locale (which the program sets to its translation's language, English without one),
// in the order that the translation gives. The data file and file names never use these.
#pragma once

#include <QDate>
#include <QString>

namespace platform {

QString longDate(QDate date); // "Sunday, September 22, 2002"
QString monthDayYear(QDate date); // "September 22, 2002"
// The format of monthDayYear() in the program's language, for reading such a date back.
QString monthDayYearFormat(); // "MMMM d, yyyy"
QString shortLongDate(QDate date); // "Sunday, Sep 22, 2002"
QString shortDate(QDate date); // "Sun, Sep 22, 2002"
QString monthAndYear(QDate date); // "September 2002"
QString monthAndDay(QDate date); // "September 22"
// The weekday's name, Qt's numbering (Monday 1 to Sunday 7).
QString weekdayName(int dayOfWeek);

} // namespace platform
