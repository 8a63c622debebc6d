// Finding the tags of a text: the '#' found quickly, then the word it starts read.
#include "tagtext.h"

#include "find/fold.h"

#include <QChar>
#include <array>

namespace tags {

namespace {

// Letters and digits of any script, with the marks that some scripts write their vowels
// with; '_', '-' and '/' join words ("#to_do", "#x-ray", "#work/home").
bool isNameCharacter(char32_t c)
{
    if (c == u'_' || c == u'-' || c == u'/')
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool isLetter(char32_t c)
{
    return QChar::isLetter(c);
}

// The character at i, a surrogate pair read as one; `size` is told its length.
char32_t characterAt(QStringView text, qsizetype i, qsizetype &size)
{
    const char16_t c = text[i].unicode();
    size = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        size = 2;
        return QChar::surrogateToUcs4(c, text[i + 1].unicode());
    }
    return c;
}

// A tag starts a word: at the text's start, after a blank or an opening bracket.
bool startsWord(QStringView text, qsizetype hash)
{
    if (hash == 0)
        return true;
    const QChar before = text[hash - 1];
    return before.isSpace() || before.category() == QChar::Punctuation_Open;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Whether only blanks stand between the line's start and `hash`.
bool startsLine(QStringView text, qsizetype hash)
{
    for (qsizetype i = hash - 1; i >= 0; --i) {
        if (isLineBreak(text[i]))
            return true;
        if (!text[i].isSpace())
            return false;
    }
    return true;
}

qsizetype lineEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && !isLineBreak(text[from]))
        ++from;
    return from;
}

// Where the name after a '#' ends.
qsizetype nameEnd(QStringView text, qsizetype from)
{
    qsizetype size = 0;
    while (from < text.size() && isNameCharacter(characterAt(text, from, size)))
        from += size;
    return from;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A shell's first line or a preprocessor directive: code, whose '#' are no tags.
bool isCodeLine(QStringView text, qsizetype hash, QStringView name)
{
    static constexpr std::array<QStringView, 7> kDirectives
        = {u"include", u"define", u"undef", u"ifdef", u"ifndef", u"endif", u"pragma"};
    if (hash + 1 < text.size() && text[hash + 1] == u'!')
        return true;
    for (QStringView directive : kDirectives)
        if (name == directive)
            return true;
    return false;
}

// A name that makes a tag: it holds a letter, and is no colour code.
bool isTagName(QStringView name)
{
    if (name.isEmpty())
        return false;
    const qsizetype n = name.size();
    if (n == 3 || n == 4 || n == 6 || n == 8) {
        bool hex = true;
        for (const QChar c : name)
            hex = hex && isHexDigit(c);
        if (hex)
            return false;
    }
    qsizetype size = 0;
    for (qsizetype i = 0; i < n; i += size)
        if (isLetter(characterAt(name, i, size)))
            return true;
    return false;
}

// Calls take(span) for each tag of the text while it returns true.
template<typename Take> void forEachTag(QStringView text, Take take)
{
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype hash = text.indexOf(u'#', from);
        if (hash < 0)
            return;
        from = hash + 1;
        if (!startsWord(text, hash))
            continue;
        qsizetype end = nameEnd(text, hash + 1);
        if (startsLine(text, hash)
            && isCodeLine(text, hash, text.sliced(hash + 1, end - hash - 1))) {
            from = lineEnd(text, hash);
            continue;
        }
        // A dash or a slash ends a sentence or a path more often than a tag.
        while (end > hash + 1 && (text[end - 1] == u'-' || text[end - 1] == u'/'))
            --end;
        from = std::max(end, from);
        if (isTagName(text.sliced(hash + 1, end - hash - 1)) && !take(TagSpan{hash, end - hash}))
            return;
    }
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::vector<TagSpan> findTags(QStringView text)
{
    std::vector<TagSpan> found;
    forEachTag(text, [&](const TagSpan &span) {
        found.push_back(span);
        return true;
    });
    return found;
}

QString tagKey(QStringView tag)
{
    return find::fold(tag.startsWith(u'#') ? tag.sliced(1) : tag);
}

bool isTag(QStringView tag)
{
    const std::vector<TagSpan> found = findTags(tag);
    return found.size() == 1 && found.front() == TagSpan{0, tag.size()};
}

QString withHash(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    return trimmed.startsWith(u'#') ? trimmed.toString() : u'#' + trimmed.toString();
}

std::optional<double> numberAfter(QStringView text, const TagSpan &span)
{
    qsizetype i = span.start + span.length;
    const qsizetype blanks = i;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i == blanks || i >= text.size() || !isDigit(text[i]))
        return std::nullopt;
    const qsizetype begin = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    QString number = text.sliced(begin, i - begin).toString();
    if (i + 1 < text.size() && (text[i] == u'.' || text[i] == u',') && isDigit(text[i + 1])) {
        number += u'.';
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            number += text[i];
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QStringList distinctTags(QStringView text)
{
    QStringList tags;
    QStringList keys;
    forEachTag(text, [&](const TagSpan &span) {
        const QStringView tag = text.sliced(span.start, span.length);
        const QString key = tagKey(tag);
        if (!keys.contains(key)) {
            keys.append(key);
            tags.append(tag.toString());
        }
        return true;
    });
    return tags;
}

std::optional<QString> tagFromName(QStringView name)
{
    QString tag = QStringLiteral("#");
    bool blank = false;
    for (const QChar c : name.trimmed()) {
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (blank)
            tag += u'_';
        blank = false;
        tag += c;
    }
    if (tag.startsWith(QLatin1String("##")))
        tag.remove(0, 1);
    return isTag(tag) ? std::optional<QString>(tag) : std::nullopt;
}

std::optional<find::LineMatch> taggedLine(QStringView text, QStringView key)
{
    std::optional<find::LineMatch> match;
    forEachTag(text, [&](const TagSpan &span) {
        if (tagKey(text.sliced(span.start, span.length)) != key)
            return true;
        qsizetype begin = span.start;
        while (begin > 0 && text[begin - 1] != u'\n')
            --begin;
        qsizetype end = lineEnd(text, span.start);
        int lineNumber = 0;
        for (qsizetype i = 0; i < begin; ++i)
            lineNumber += text[i] == u'\n';
        match = find::LineMatch{lineNumber, text.sliced(begin, end - begin).toString(),
            span.start - begin, span.length};
        return false;
    });
    return match;
}

} // namespace tags
