// Folding a text for search: NFD, the combining marks dropped, simple case folding.
#include "fold.h"

#include <QChar>
#include <QHash>

namespace find {

namespace {

char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// Marks that sit on a letter (accents, enclosing circles) are dropped; spacing marks stay,
// because in the scripts that have them they are vowels, not decoration.
bool isDroppedMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

void appendFolded(QString &out, char32_t c)
{
    const char32_t folded = QChar::toCaseFolded(c);
    if (QChar::requiresSurrogates(folded)) {
        out += QChar(QChar::highSurrogate(folded));
        out += QChar(QChar::lowSurrogate(folded));
    } else {
        out += QChar(char16_t(folded));
    }
}

// The search form of one non-ASCII character: empty for a dropped mark, several characters
// where the character decomposes into more than one letter.
QString foldCharacter(char32_t c)
{
    if (QChar::decompositionTag(c) != QChar::Canonical) {
        if (isDroppedMark(c))
            return {};
        QString out;
        appendFolded(out, c);
        return out;
    }
    // Decompositions nest (U+01D6 is u, diaeresis, macron), so take the whole NFD form. The
    // canonical order of the marks does not matter, as every one of them is dropped.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    QString out;
    for (const char32_t part : decomposed.toUcs4())
        if (!isDroppedMark(part))
            appendFolded(out, part);
    return out;
}

// Per thread, because the search may run off the GUI thread; a diary uses a few hundred
// characters at most.
const QString &foldedCharacter(char32_t c)
{
    thread_local QHash<char32_t, QString> known;
    auto it = known.constFind(c);
    if (it == known.constEnd())
        it = known.insert(c, foldCharacter(c));
    return *it;
}

// Calls take(folded, begin, end) for each character of the text, a surrogate pair being one,
// while it returns true.
template<typename Emit> void forEachFolded(QStringView text, Emit take)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            const char16_t lower = asciiLower(c);
            if (!take(QStringView(&lower, 1), i, i + 1))
                return;
            ++i;
            continue;
        }
        char32_t code = c;
        qsizetype end = i + 1;
        if (QChar::isHighSurrogate(c) && end < n && text[end].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[end++].unicode());
        if (!take(QStringView(foldedCharacter(code)), i, end))
            return;
        i = end;
    }
}

} // namespace

bool isAscii(QStringView text)
{
    char16_t any = 0;
    for (const QChar c : text)
        any |= c.unicode();
    return any < 0x80;
}

QString fold(QStringView text)
{
    // Written in place: appending one character at a time costs more than the folding.
    QString out(text.size(), Qt::Uninitialized);
    QChar *o = out.data();
    qsizetype n = 0;
    forEachFolded(text, [&](QStringView folded, qsizetype, qsizetype end) {
        // Only a letter that decomposes into several can make the text longer.
        const qsizetype needed = n + folded.size() + (text.size() - end);
        if (needed > out.size()) {
            out.resize(needed);
            o = out.data();
        }
        for (const QChar c : folded)
            o[n++] = c;
        return true;
    });
    out.truncate(n);
    return out;
}

SourceSpan sourceOfFolded(QStringView text, qsizetype foldedBegin, qsizetype foldedEnd)
{
    SourceSpan span{text.size(), text.size()};
    qsizetype n = 0; // characters of the search form so far
    bool ended = false;
    forEachFolded(text, [&](QStringView folded, qsizetype begin, qsizetype end) {
        if (folded.isEmpty()) {
            if (ended) // a dropped mark belongs to the letter before it
                span.end = end;
            return true;
        }
        if (ended)
            return false;
        if (n <= foldedBegin && foldedBegin < n + folded.size())
            span.begin = begin;
        n += folded.size();
        if (n >= foldedEnd) {
            span.end = end;
            ended = true;
        }
        return true;
    });
    return span;
}

} // namespace find
