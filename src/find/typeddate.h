// The date a person types into the Go to Date field.
#pragma once

#include "platform/showndates.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace find {

// The day named, or why there is none (`date` is then invalid).
struct TypedDate
{
    QDate date;
    QString error;
    bool ok() const { return date.isValid(); }
};

// Accepts "2002-09-22", "September 22, 2002" and "Sep 22, 2002" (month names in English, any
// letter case) in every language; the language's own long form, `longFormat` in `locale`
// ("22. September 2002"), with its month name whole, abbreviated ("22. Sept. 2002", "22. Sep
// 2002") and in any letter case, and with a weekday in front or not; and the locale's short
// form ("9/22/02", "22.09.2002", "1.5.2003"), where a two-digit year means the year of 1988 to 2038
// that ends so when there is one. Refuses a day the month lacks and a day outside January 1, 1988
// to December 31, 2038, saying why.
TypedDate parseTypedDate(QStringView text, const QLocale &locale = QLocale(),
    const QString &longFormat = platform::monthDayYearFormat());

// A date as the field shows it: the language's long form.
QString typedDateText(QDate date, const QLocale &locale = QLocale(),
    const QString &longFormat = platform::monthDayYearFormat());

} // namespace find
