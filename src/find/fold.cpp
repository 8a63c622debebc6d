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

// Calls take(folded, begin, end) for each character of the text; a surrogate pair is one.
template<typename Emit> void forEachFolded(QStringView text, Emit take)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            const char16_t lower = asciiLower(c);
            take(QStringView(&lower, 1), i, i + 1);
            ++i;
            continue;
        }
        char32_t code = c;
        qsizetype end = i + 1;
        if (QChar::isHighSurrogate(c) && end < n && text[end].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[end++].unicode());
        take(QStringView(foldedCharacter(code)), i, end);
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
    QString out;
    out.reserve(text.size());
    forEachFolded(text, [&](QStringView folded, qsizetype, qsizetype) { out += folded; });
    return out;
}

FoldedText foldMapped(QStringView text)
{
    FoldedText f;
    f.text.reserve(text.size());
    f.sourceBegin.reserve(text.size());
    f.sourceEnd.reserve(text.size());
    qsizetype lastBegin = -1; // where the last character that left letters in the text began
    forEachFolded(text, [&](QStringView folded, qsizetype begin, qsizetype end) {
        if (folded.isEmpty()) {
            // A dropped mark widens the letter before it.
            for (qsizetype k = f.text.size() - 1; k >= 0 && f.sourceBegin[k] == lastBegin; --k)
                f.sourceEnd[k] = end;
            return;
        }
        lastBegin = begin;
        for (const QChar c : folded) {
            f.text += c;
            f.sourceBegin.push_back(begin);
            f.sourceEnd.push_back(end);
        }
    });
    return f;
}

} // namespace find
