// Reading a typed date: ISO, English month names, the language's long form, then the locale's
// short form.
#include "typeddate.h"

#include "notes/notetable.h"
#include "platform/dates.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

namespace find {

namespace {

// A month name typed at least this long may be cut short ("Sep", "Okt", "Dez").
constexpr qsizetype kShortestMonthPrefix = 3;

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

// The letters of a name without the dot of its abbreviation ("Sept." -> "Sept").
QString bareName(QString name)
{
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

bool sameName(QStringView typed, const QString &name)
{
    return typed.compare(bareName(name), Qt::CaseInsensitive) == 0;
}

// The month that a typed word names in the locale: its whole name or its abbreviation, or the
// start of one name only; 0 for none.
int monthOfWord(QStringView word, const QLocale &locale)
{
    int started = 0;
    int startedCount = 0;
    for (int m = 1; m <= 12; ++m) {
        const QString names[]
            = {locale.monthName(m, QLocale::LongFormat), locale.monthName(m, QLocale::ShortFormat),
                locale.standaloneMonthName(m, QLocale::LongFormat),
                locale.standaloneMonthName(m, QLocale::ShortFormat)};
        bool starts = false;
        for (const QString &name : names) {
            if (sameName(word, name))
                return m;
            starts = starts
                || (word.size() >= kShortestMonthPrefix
                    && bareName(name).startsWith(word, Qt::CaseInsensitive));
        }
        if (starts) {
            started = m;
            ++startedCount;
        }
    }
    return startedCount == 1 ? started : 0;
}

bool isWeekdayName(QStringView word, const QLocale &locale)
{
    for (int d = 1; d <= 7; ++d) {
        if (sameName(word, locale.dayName(d, QLocale::LongFormat))
            || sameName(word, locale.dayName(d, QLocale::ShortFormat)))
            return true;
    }
    return false;
}

// The order of day ('d'), month ('M') and year ('y') in a QLocale date format; a weekday
// ("ddd", "dddd") and quoted text are no field.
QString fieldOrder(QStringView format)
{
    QString order;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype end = format.indexOf(u'\'', i + 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if ((c == u'd' && run <= 2) || c == u'M' || c == u'y')
            order += c;
        i += run;
    }
    return order;
}

// A date in the long form of the format's field order, its month a name: the numbers and
// words are read apart from what stands between them (blanks, dots, commas), so that
// "1.Mai 2003", "1. mai 2003" and "Donnerstag, 1. Mai 2003" are read as "1. Mai 2003" is.
std::optional<platform::DateParts> longFormParts(
    QStringView text, const QLocale &locale, QStringView longFormat)
{
    const QString order = fieldOrder(longFormat);
    if (order.size() != 3 || !order.contains(u'd') || !order.contains(u'M')
        || !order.contains(u'y'))
        return std::nullopt;
    std::vector<QStringView> parts;
    for (qsizetype i = 0; i < text.size();) {
        const bool digits = text[i].isDigit();
        if (!digits && !text[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && (digits ? text[end].isDigit() : text[end].isLetter()))
            ++end;
        parts.push_back(text.mid(i, end - i));
        i = end;
    }
    if (parts.size() == 4 && isWeekdayName(parts.front(), locale))
        parts.erase(parts.begin());
    if (parts.size() != 3)
        return std::nullopt;
    platform::DateParts date;
    for (qsizetype i = 0; i < 3; ++i) {
        const QStringView part = parts[size_t(i)];
        const bool number = part.front().isDigit();
        switch (order[i].unicode()) {
        case u'd':
            date.day = number && part.size() <= 2 ? part.toInt() : 0;
            break;
        case u'M':
            date.month = number ? 0 : monthOfWord(part, locale);
            break;
        case u'y':
            date.year = number && part.size() == 4 ? part.toInt() : 0;
            break;
        }
    }
    if (date.day < 1 || date.day > 31 || date.month == 0 || date.year == 0)
        return std::nullopt;
    return date;
}

// The locale's short form, as written and with a four-digit year; a day and a month of one
// digit are read where the form writes two ("1.5.2003" as "01.05.2003"), as people type them.
QDate localeDate(const QString &text, const QLocale &locale)
{
    static const QRegularExpression twoDayDigits(QStringLiteral("(?<!d)dd(?!d)"));
    static const QRegularExpression twoMonthDigits(QStringLiteral("(?<!M)MM(?!M)"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(twoDayDigits, QStringLiteral("d")).replace(twoMonthDigits, QStringLiteral("M"));
    if (format.contains(QStringLiteral("yyyy")))
        return locale.toDate(text, format);
    QString longYear = format;
    longYear.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    if (const QDate date = locale.toDate(text, longYear); date.isValid())
        return date;
    // Qt reads a two-digit year as 19yy; the range holds 1988 to 2038.
    const QDate date = locale.toDate(text, format);
    if (date.isValid() && date.year() % 100 <= notes::kLastYear % 100)
        return date.addYears(100);
    return date;
}

TypedDate refused(QString reason)
{
    return TypedDate{QDate(), std::move(reason)};
}

} // namespace

TypedDate parseTypedDate(QStringView typed, const QLocale &locale, const QString &longFormat)
{
    const QStringView text = typed.trimmed();
    std::optional<platform::DateParts> parts = isoParts(text);
    if (!parts)
        parts = platform::parseEnglishDateParts(text);
    if (!parts)
        parts = longFormParts(text, locale, longFormat);
    QDate date;
    if (parts) {
        if (parts->year < notes::kFirstYear || parts->year > notes::kLastYear)
            return refused(outOfRange());
        if (!QDate::isValid(parts->year, parts->month, parts->day))
            return refused(QCoreApplication::translate("find", "%1 %2 has no day %3.")
                               .arg(locale.monthName(parts->month))
                               .arg(parts->year)
                               .arg(parts->day));
        date = QDate(parts->year, parts->month, parts->day);
    } else {
        date = localeDate(text.toString(), locale);
    }
    if (!date.isValid()) {
        const QDate example(2002, 9, 22);
        const QString longExample = typedDateText(example, locale, longFormat);
        return refused(text.isEmpty()
                ? QCoreApplication::translate("find", "Type a date, such as 2002-09-22 or %1.")
                      .arg(longExample)
                : QCoreApplication::translate(
                    "find", "“%1” is not a date. Type it as 2002-09-22, %2 or %3.")
                      .arg(text.toString(), longExample,
                          locale.toString(example, QLocale::ShortFormat)));
    }
    if (!notes::holdsDay(date))
        return refused(outOfRange());
    return TypedDate{date, QString()};
}

QString typedDateText(QDate date, const QLocale &locale, const QString &longFormat)
{
    return locale.toString(date, longFormat);
}

} // namespace find
