// Word counting with QTextBoundaryFinder.
#include "wordcount.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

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

int countBoundedWords(QStringView text)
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

} // namespace

int countWords(QStringView text)
{
    if (!text.contains(u"://"))
        return countBoundedWords(text);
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

} // namespace statistics
