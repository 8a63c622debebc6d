// The one clock of the program: everything that needs today's date asks today().
#pragma once

#include <QDate>

namespace platform {

// Today's date. Tests set it with setToday(); the end-to-end tests set it for the whole
// program with the environment variable DENDRA_CALENDAR_TODAY (ISO date, 2002-09-22).
QDate today();

// Fixes today() to the given date; an invalid date returns to the system clock.
void setToday(const QDate &date);

} // namespace platform
