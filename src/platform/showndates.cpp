// The date formats are texts to translate: each language orders day, month and year its own way.
#include "showndates.h"

#include <QCoreApplication>
#include <QLocale>

namespace platform {

namespace {

QString shown(QDate date, const char *format)
{
    return QLocale().toString(date, QCoreApplication::translate("platform::ShownDates", format));
}

} // namespace

QString longDate(QDate date)
{
    //: A date format of QLocale: "Sunday, September 22, 2002"
    return shown(date, QT_TRANSLATE_NOOP("platform::ShownDates", "dddd, MMMM d, yyyy"));
}

QString monthDayYear(QDate date)
{
    return QLocale().toString(date, monthDayYearFormat());
}

QString monthDayYearFormat()
{
    //: A date format of QLocale: "September 22, 2002"
    return QCoreApplication::translate("platform::ShownDates", "MMMM d, yyyy");
}

QString shortLongDate(QDate date)
{
    //: A date format of QLocale: "Sunday, Sep 22, 2002"
    return shown(date, QT_TRANSLATE_NOOP("platform::ShownDates", "dddd, MMM d, yyyy"));
}

QString shortDate(QDate date)
{
    //: A date format of QLocale: "Sun, Sep 22, 2002"
    return shown(date, QT_TRANSLATE_NOOP("platform::ShownDates", "ddd, MMM d, yyyy"));
}

QString monthAndYear(QDate date)
{
    //: A date format of QLocale: "September 2002"
    return shown(date, QT_TRANSLATE_NOOP("platform::ShownDates", "MMMM yyyy"));
}

QString monthAndDay(QDate date)
{
    //: A date format of QLocale: "September 22"
    return shown(date, QT_TRANSLATE_NOOP("platform::ShownDates", "MMMM d"));
}

QString weekdayName(int dayOfWeek)
{
    return QLocale().dayName(dayOfWeek);
}

} // namespace platform
