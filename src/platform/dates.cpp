// Parsing English date text.
#include "dates.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr std::array<const char *, 12> kMonths = {"January", "February", "March", "April", "May",
    "June", "July", "August", "September", "October", "November", "December"};

// Month number of a full or three-letter English month name in ASCII letters, 0 when it is
// neither. The data file reader parses a date for every record, so the letters are folded by
// hand: for ASCII letters that is setting bit 0x20, and it spares a case-insensitive string
// comparison against each of the 24 names.
int monthFromName(QStringView name)
{
    constexpr qsizetype kLongest = 9; // "September"
    const qsizetype n = name.size();
    if (n < 3 || n > kLongest)
        return 0;
    char lower[kLongest];
    for (qsizetype i = 0; i < n; ++i)
        lower[i] = char(name[i].unicode() | 0x20);
    for (int m = 0; m < 12; ++m) {
        const char *full = kMonths[m];
        const auto length = qsizetype(std::strlen(full));
        if (n != 3 && n != length)
            continue;
        qsizetype i = 0;
        while (i < n && (full[i] | 0x20) == lower[i])
            ++i;
        if (i == n)
            return m + 1;
    }
    return 0;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

void skipBlanks(QStringView text, qsizetype &pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
}

// Reads up to maxDigits decimal digits at pos; -1 when there is none.
int readNumber(QStringView text, qsizetype &pos, int maxDigits, int &digitCount)
{
    int value = 0;
    digitCount = 0;
    while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128
        && digitCount < maxDigits) {
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++digitCount;
    }
    return digitCount ? value : -1;
}

} // namespace

std::optional<DateParts> parseEnglishDateParts(QStringView text)
{
    qsizetype pos = 0;
    skipBlanks(text, pos);
    const qsizetype nameStart = pos;
    while (pos < text.size() && text[pos].isLetter() && text[pos].unicode() < 128)
        ++pos;
    DateParts parts;
    parts.month = monthFromName(text.sliced(nameStart, pos - nameStart));
    if (parts.month == 0)
        return std::nullopt;
    if (pos < text.size() && text[pos] == u'.') // "Sep. 22, 2002"
        ++pos;
    const qsizetype beforeBlank = pos;
    skipBlanks(text, pos);
    if (pos == beforeBlank)
        return std::nullopt;
    int digits = 0;
    parts.day = readNumber(text, pos, 2, digits);
    if (parts.day < 1 || parts.day > 31)
        return std::nullopt;
    skipBlanks(text, pos);
    if (pos < text.size() && text[pos] == u',')
        ++pos;
    skipBlanks(text, pos);
    parts.year = readNumber(text, pos, 4, digits);
    if (digits != 4)
        return std::nullopt;
    skipBlanks(text, pos);
    if (pos != text.size())
        return std::nullopt;
    return parts;
}

std::optional<QDate> parseEnglishDate(QStringView text)
{
    const auto parts = parseEnglishDateParts(text);
    if (!parts || !QDate::isValid(parts->year, parts->month, parts->day))
        return std::nullopt;
    return QDate(parts->year, parts->month, parts->day);
}

} // namespace platform
