// English date text: parsing month-name dates and formatting with the VB-style patterns
// ("d", "dd", "ddd", "dddd", "m", "mm", "mmm", "mmmm", "yy", "yyyy"), independent of the locale.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// A day named by month, day and year, not necessarily one that the calendar has
// (February 30 is representable).
struct DateParts
{
    int month = 0;
    int day = 0;
    int year = 0;
    friend bool operator==(const DateParts &, const DateParts &) = default;
};

// "September 22, 2002" or "Sep 22, 2002" (month name in any letter case, blanks around the
// parts tolerated, the comma optional) -> its parts, with day 1 to 31 and a four-digit year,
// whether or not the month has that day.
std::optional<DateParts> parseDateParts(QStringView text);

// Like parseDateParts, but fails on a day that the month lacks in that year.
std::optional<QDate> parseDateText(QStringView text);
inline bool isDateText(QStringView text)
{
    return parseDateText(text).has_value();
}

// Formats with the VB-style patterns above; every other character stands for itself.
QString formatDate(const QDate &date, QStringView pattern);

// The date text parsed and formatted again; empty when the text is not a date.
QString formatDateText(QStringView text, QStringView pattern);

// Weekday numbered Sunday = 1 to Saturday = 7.
int weekday(const QDate &date);

// English names, index 1 to 12 and 1 (Sunday) to 7.
QString monthName(int month);
QString monthAbbreviation(int month);
QString weekdayName(int weekday);
QString weekdayAbbreviation(int weekday);

} // namespace platform
