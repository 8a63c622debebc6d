// The matcher on single texts: case, accents, line breaks, non-ASCII letters, and the span it
// reports; the fast search against a plain one at every alignment.
#include "find/matcher.h"
#include "find/textsearch.h"

#include <gtest/gtest.h>

namespace find {
void PrintTo(const LineMatch &m, std::ostream *os)
{
    *os << "line " << m.lineNumber << " \"" << m.line.toStdString() << "\" at " << m.start << "+"
        << m.length;
}
} // namespace find

using find::LineMatch;
using find::matchText;
using find::Query;

TEST(MatchText, TableOfTextsAndQueries)
{
    const struct
    {
        const char16_t *text;
        const char16_t *query;
        std::optional<LineMatch> expected;
    } cases[] = {
        {u"Call Anna", u"anna", LineMatch{0, QStringLiteral("Call Anna"), 5, 4}},
        {u"CALL ANNA", u"Anna", LineMatch{0, QStringLiteral("CALL ANNA"), 5, 4}},
        {u"Café au lait", u"cafe", LineMatch{0, QStringLiteral("Café au lait"), 0, 4}},
        {u"cafe", u"CAFÉ", LineMatch{0, QStringLiteral("cafe"), 0, 4}},
        // e and a combining acute: the span covers the accent too.
        {u"Cafe\u0301 noir", u"café", LineMatch{0, QStringLiteral(u"Cafe\u0301 noir"), 0, 5}},
        {u"naïve résumé", u"RESUME", LineMatch{0, QStringLiteral("naïve résumé"), 6, 6}},
        // The Angstrom sign decomposes to A and a ring.
        {u"\u212Bngstr\u00F6m", u"angstrom",
            LineMatch{0, QStringLiteral(u"\u212Bngstr\u00F6m"), 0, 8}},
        // Positions count UTF-16 units: the emoji before the match is two.
        {u"\U0001F600 tea ☕", u"TEA", LineMatch{0, QStringLiteral(u"\U0001F600 tea ☕"), 3, 3}},
        {u"Élan VITAL", u"vital", LineMatch{0, QStringLiteral("Élan VITAL"), 5, 5}},
        // A Hangul syllable folds to two or three letters; the span is whole syllables.
        {u"한국어", u"국", LineMatch{0, QStringLiteral("한국어"), 1, 1}},
        {u"Привет, МИР", u"мир", LineMatch{0, QStringLiteral("Привет, МИР"), 8, 3}},
        {u"ΟΔΌΣ", u"οδος", LineMatch{0, QStringLiteral("ΟΔΌΣ"), 0, 4}},
        {u"Bread\r\nbuy milk\r\nCall", u"MILK", LineMatch{1, QStringLiteral("buy milk"), 4, 4}},
        {u"Bread\r\ncrème\r\nbrûlée", u"brulee", LineMatch{2, QStringLiteral("brûlée"), 0, 6}},
        {u"[X] done", u"[x]", LineMatch{0, QStringLiteral("[X] done"), 0, 3}},
        // The first line that holds it, even when a later one does too.
        {u"tea\r\ntea", u"tea", LineMatch{0, QStringLiteral("tea"), 0, 3}},
        // No match across a line break, with or without one in the query.
        {u"buy milk\r\nCall Anna", u"milk call", std::nullopt},
        {u"buy milk\r\nCall Anna", u"milk\r\ncall", std::nullopt},
        {u"buy milk\nCall Anna", u"milk\ncall", std::nullopt},
        {u"anything", u"", std::nullopt},
        {u"e\u0301", u"\u0301", std::nullopt}, // only an accent: nothing to look for
        {u"ab", u"abc", std::nullopt},
        {u"cafe", u"ж", std::nullopt},
        // Only letters have two cases: @ and ` differ by the same bit as A and a.
        {u"user`s", u"user@s", std::nullopt},
        {u"a{b", u"a[b", std::nullopt},
        {u"Zoë", u"zoe\u0308x", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(matchText(text, Query(QString::fromUtf16(c.query))), c.expected)
            << text.toStdString() << " / " << QString::fromUtf16(c.query).toStdString();
    }
}

TEST(IndexOfFolded, AgreesWithAPlainSearchAtEveryAlignment)
{
    // The fast search looks at 16 positions at a time: put the query, in upper case, at every
    // offset of a text, after a decoy that shares its first and last letters.
    for (const QString &query :
        {QStringLiteral("q"), QStringLiteral("pqxrs"), QStringLiteral("a long query of words!")}) {
        QString decoy;
        if (query.size() > 2)
            decoy = query.first(1) + QString(query.size() - 2, u'#') + query.back();
        for (qsizetype offset = 0; offset < 40; ++offset) {
            const QString before = QString(offset, u'x') + decoy.toUpper();
            const QString text = before + query.toUpper() + QString(offset % 7, u'y');
            ASSERT_EQ(find::indexOfFolded(text, query), before.size())
                << query.toStdString() << " at " << offset;
            ASSERT_EQ(find::indexOfFolded(text, query, before.size() + 1), -1);
            ASSERT_EQ(find::indexOfFolded(before + query.toUpper().chopped(1), query), -1);
        }
    }
}
