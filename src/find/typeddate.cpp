// Reading a typed date: ISO, English month names, then the locale's short form.
#include "typeddate.h"

#include "notes/notetable.h"
#include "platform/dates.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace find {

namespace {

// Turns typed text into a date or a reason for refusing it. parseTypedDate tries the ISO form,
// then English month names, and turns to the locale's short form only when neither gives parts.
// Once parts are found they settle the reading: a bad year or day among them is refused with its
// own message and never retried as a locale date.
QString outOfRange()
{
    return QCoreApplication::translate(
        "find", "The calendar holds January 1, 1988 to December 31, 2038.");
}

std::optional<platform::DateParts> isoParts(QStringView text)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The parts go in as month, day, year, hence captures 2, 3, 1.
    const platform::DateParts parts{
        m.capturedView(2).toInt(), m.capturedView(3).toInt(), m.capturedView(1).toInt()};
    // Only the outer limits are tested: 2002-02-30 passes and is later refused for its missing
    // day, while 2002-13-01 falls through to the other readings.
    if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31)
        return std::nullopt;
    return parts;
}

// The locale's short form, as written and with a four-digit year.
QDate localeDate(const QString &text, const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    if (format.contains(QStringLiteral("yyyy")))
        return locale.toDate(text, format);
    QString longYear = format;
    longYear.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    if (const QDate date = locale.toDate(text, longYear); date.isValid())
        return date;
    // Qt reads a two-digit year as 19yy; the range holds 1988 to 2038.
    const QDate date = locale.toDate(text, format);
    // With a last year of 2038 the limit is 38: 02 is read as 1902 and becomes 2002, 88 stays
    // 1988, and 39 stays 1939, which the caller refuses as out of range.
    if (date.isValid() && date.year() % 100 <= notes::kLastYear % 100)
        return date.addYears(100);
    return date;
}

TypedDate refused(QString reason)
{
    return TypedDate{QDate(), std::move(reason)};
}

} // namespace

TypedDate parseTypedDate(QStringView typed, const QLocale &locale)
{
    const QStringView text = typed.trimmed();
    std::optional<platform::DateParts> parts = isoParts(text);
    if (!parts)
        parts = platform::parseEnglishDateParts(text);
    QDate date;
    if (parts) {
        // The year comes before the day, so 1900-02-30 is refused for its range, not for its day.
        if (parts->year < notes::kFirstYear || parts->year > notes::kLastYear)
            return refused(outOfRange());
        if (!QDate::isValid(parts->year, parts->month, parts->day))
            return refused(QCoreApplication::translate("find", "%1 %2 has no day %3.")
                               .arg(QLocale().monthName(parts->month))
                               .arg(parts->year)
                               .arg(parts->day));
        date = QDate(parts->year, parts->month, parts->day);
    } else {
        date = localeDate(text.toString(), locale);
    }
    if (!date.isValid()) {
        const QString example = locale.toString(QDate(2002, 9, 22), QLocale::ShortFormat);
        // Both values go into one arg() call, so a "%2" within the typed text is not replaced by
        // the example.
        return refused(text.isEmpty()
                ? QCoreApplication::translate(
                    "find", "Type a date, such as 2002-09-22 or September 22, 2002.")
                : QCoreApplication::translate(
                    "find", "“%1” is no date. Type it as 2002-09-22, September 22, 2002 or %2.")
                      .arg(text.toString(), example));
    }
    // Parts have passed the year test already; this stops locale dates such as one in 1939.
    if (!notes::holdsDay(date))
        return refused(outOfRange());
    return TypedDate{date, QString()};
}

} // namespace find
