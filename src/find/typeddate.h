// The date a person types into the Go to Date field.
#pragma once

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
// letter case) and the locale's short form ("9/22/02", "22.09.2002"); a two-digit year means
// the year of 1988 to 2038 that ends so when there is one. Refuses a day the month lacks and a
// day outside January 1, 1988 to December 31, 2038, saying why.
TypedDate parseTypedDate(QStringView text, const QLocale &locale = QLocale());

} // namespace find
