// English date text read back into dates: the data file's date lines and the selected day's
// text. Dates are written with QLocale::c(), whose names are English in any locale.
#pragma once

#include <QByteArrayView>
#include <QDate>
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
std::optional<DateParts> parseEnglishDateParts(QStringView text);

// The same for a line in the form the data file's writer gives it, "Sep 22, 2002" or
// "September 22, 2002" (a name, a blank, one or two digits, a comma, a blank, four digits),
// read straight from its bytes: nothing is decoded or widened for the date of every record.
// Any other line gives none, also one that parseEnglishDateParts reads; on the lines it
// reads, it gives what parseEnglishDateParts gives.
std::optional<DateParts> parseWrittenDateParts(QByteArrayView line);

// Like parseEnglishDateParts, but fails on a day that the month lacks in that year.
std::optional<QDate> parseEnglishDate(QStringView text);

} // namespace platform
