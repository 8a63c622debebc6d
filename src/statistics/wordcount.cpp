// Word counting with QTextBoundaryFinder.
#include "wordcount.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <optional>

namespace statistics {

namespace {

bool holdsLetterOrDigit(QStringView piece)
{
    for (const char32_t c : piece.toUcs4()) {
        if (QChar::isLetterOrNumber(c))
            return true;
    }
    return false;
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The word boundaries of ASCII text as QTextBoundaryFinder finds them: letters, digits and
// underscores run together; an apostrophe joins two letters or two digits, a comma, semicolon
// or full stop two digits ("don't", "3.14", "1,000"); everything else parts words. A piece of
// underscores alone is no word. Nullopt for text with a character beyond ASCII or a web
// address ("://"), which the general way counts.
std::optional<int> countAsciiWords(QStringView text)
{
    int words = 0;
    bool inWord = false;
    bool counts = false; // the piece holds a letter or a digit
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return std::nullopt;
        const bool letter = isAsciiLetter(c);
        const bool digit = isAsciiDigit(c);
        if (letter || digit || c == u'_') {
            if (!inWord) {
                inWord = true;
                counts = false;
            }
            counts = counts || letter || digit;
            continue;
        }
        if (c == u':' && i + 2 < size && text[i + 1] == u'/' && text[i + 2] == u'/')
            return std::nullopt;
        if (inWord && i + 1 < size) {
            const char16_t before = text[i - 1].unicode();
            const char16_t after = text[i + 1].unicode();
            const bool digits = isAsciiDigit(before) && isAsciiDigit(after);
            if (c == u'\'' && (digits || (isAsciiLetter(before) && isAsciiLetter(after))))
                continue;
            if ((c == u',' || c == u';' || c == u'.') && digits)
                continue;
        }
        if (inWord && counts)
            ++words;
        inWord = false;
    }
    return words + (inWord && counts ? 1 : 0);
}

int countBoundedWords(QStringView text)
{
    if (const auto ascii = countAsciiWords(text))
        return *ascii;
    return countWordsByBoundaries(text);
}

int countWordsAndAddresses(QStringView text)
{
    if (!text.contains(u"://"))
        return countWordsByBoundaries(text);
    static const QRegularExpression address(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.-]*://\S+)"));
    int words = 0;
    qsizetype from = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words += countBoundedWords(text.sliced(from, m.capturedStart() - from)) + 1;
        from = m.capturedEnd();
    }
    return words + countBoundedWords(text.sliced(from));
}

} // namespace

int countWordsByBoundaries(QStringView text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int words = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QStringView piece = text.sliced(start, end - start);
        // Most pieces are one character of punctuation or a blank: no need to decode them.
        if (piece.size() == 1 ? piece.front().isLetterOrNumber() : holdsLetterOrDigit(piece))
            ++words;
        start = end;
    }
    return words;
}

int countWords(QStringView text)
{
    if (const auto ascii = countAsciiWords(text))
        return *ascii;
    return countWordsAndAddresses(text);
}

} // namespace statistics
