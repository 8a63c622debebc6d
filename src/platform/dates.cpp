// Parsing English date text.
#include "dates.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March", "April",
    "May", "June", "July", "August", "September", "October", "November", "December"};

constexpr char16_t codeUnit(QChar c)
{
    return c.unicode();
}
constexpr char16_t codeUnit(char c)
{
    return char16_t(uchar(c));
}

// The first three letters of a name, folded to lower case and packed into one number. For
// ASCII letters folding is setting bit 0x20.
template<typename Letters> constexpr std::uint32_t foldedPrefix(const Letters &name)
{
    return (codeUnit(name[0]) | 0x20u) | (codeUnit(name[1]) | 0x20u) << 8
        | (codeUnit(name[2]) | 0x20u) << 16;
}

constexpr std::array<std::uint32_t, 12> kPrefixes = [] {
    std::array<std::uint32_t, 12> prefixes{};
    for (int m = 0; m < 12; ++m)
        prefixes[m] = foldedPrefix(kMonths[m]);
    return prefixes;
}();

// Month number of a full or three-letter English month name in ASCII letters, 0 when it is
// neither. The data file reader parses a date for every record: no two months share their
// first three letters, so one number compared against twelve finds the month, and only a full
// name has more letters to compare.
template<typename Letters> int monthFromName(Letters name)
{
    const qsizetype n = name.size();
    if (n < 3)
        return 0;
    const std::uint32_t prefix = foldedPrefix(name);
    for (int m = 0; m < 12; ++m) {
        if (prefix != kPrefixes[m])
            continue;
        const std::string_view full = kMonths[m];
        if (n != 3 && n != qsizetype(full.size()))
            return 0;
        for (qsizetype i = 3; i < n; ++i)
            if ((codeUnit(name[i]) | 0x20u) != (uchar(full[i]) | 0x20u))
                return 0;
        return m + 1;
    }
    return 0;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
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

std::optional<DateParts> parseWrittenDateParts(QByteArrayView line)
{
    const char *const p = line.data();
    const qsizetype n = line.size();
    qsizetype letters = 0;
    while (letters < n && isAsciiLetter(p[letters]))
        ++letters;
    // After the name: " 2, 2002" is eight bytes, " 22, 2002" nine.
    const qsizetype dayDigits = n - letters - 7;
    if (dayDigits != 1 && dayDigits != 2)
        return std::nullopt;
    const char *q = p + letters;
    if (q[0] != ' ' || q[dayDigits + 1] != ',' || q[dayDigits + 2] != ' ')
        return std::nullopt;
    int day = 0;
    for (qsizetype i = 1; i <= dayDigits; ++i) {
        if (!isAsciiDigit(q[i]))
            return std::nullopt;
        day = day * 10 + (q[i] - '0');
    }
    int year = 0;
    for (const char *digit = q + dayDigits + 3; digit < p + n; ++digit) {
        if (!isAsciiDigit(*digit))
            return std::nullopt;
        year = year * 10 + (*digit - '0');
    }
    const int month = monthFromName(line.first(letters));
    if (month == 0 || day < 1 || day > 31)
        return std::nullopt;
    return DateParts{month, day, year};
}

std::optional<QDate> parseEnglishDate(QStringView text)
{
    const auto parts = parseEnglishDateParts(text);
    if (!parts || !QDate::isValid(parts->year, parts->month, parts->day))
        return std::nullopt;
    return QDate(parts->year, parts->month, parts->day);
}

} // namespace platform
