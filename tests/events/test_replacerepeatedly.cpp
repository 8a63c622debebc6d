// replaceRepeatedly against the plain definition: search from the start again after every
// replacement.
#include "events/replacerepeatedly.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The definition written out directly; quadratic, for short texts only. Gives up (empty
// optional) after many replacements, so a case that would never end shows as a failure.
std::optional<QString> naiveReplaceRepeatedly(
    const QString &source, const QString &search, const QString &replacement)
{
    if (search.isEmpty())
        return source;
    QString r = source;
    for (int steps = 0; steps < 100000; ++steps) {
        const qsizetype p = r.indexOf(search);
        if (p < 0)
            return r;
        r = r.left(p) + replacement + r.mid(p + search.size());
    }
    return std::nullopt;
}

} // namespace

TEST(ReplaceRepeatedly, TrickyCases)
{
    struct Case
    {
        const char *source, *search, *replacement, *expected;
    };
    const Case cases[] = {
        {"aabb", "ab", "", ""}, // each removal joins the next occurrence
        {"aaabbbc", "ab", "", "c"}, {"abab", "ab", "", ""},
        {"aaaa", "aa", "a", "a"}, // the replacement forms new occurrences
        {"xaaby", "ab", "b", "xby"}, // ... with the text before it
        {"abcbc", "abc", "a", "a"}, // ... with the text after it
        {"Bob\r\nLunch", "Bob\r\n", "", "Lunch"}, {"Bobby", "Bob", "", "by"},
        {"bob", "Bob", "", "bob"}, // case matters
        {"Bob", "Bob", "", ""}, // empty result
        {"", "Bob", "", ""}, {"abc", "", "x", "abc"}, // empty search text: nothing to find
        {"abc", "abcd", "", "abc"}, // longer than the source
        {"aXbXc", "X", "--", "a--b--c"}, // a longer replacement
        {"aaa", "a", "aa", "aaaaaa"}, // contains the search text: each once
    };
    for (const Case &c : cases) {
        const QString source = QString::fromLatin1(c.source);
        const QString result = events::replaceRepeatedly(
            source, QString::fromLatin1(c.search), QString::fromLatin1(c.replacement));
        EXPECT_EQ(result, QString::fromLatin1(c.expected))
            << c.source << " / " << c.search << " / " << c.replacement;
        EXPECT_EQ(source, QString::fromLatin1(c.source)); // the source is left as it was
    }
}

TEST(ReplaceRepeatedly, MatchesTheDefinitionOnRandomTexts)
{
    // Small alphabets make many overlapping and joined occurrences.
    QRandomGenerator random(20020922);
    const auto randomText = [&random](int maxLength, const char *alphabet, int letters) {
        QString s;
        const int length = random.bounded(maxLength + 1);
        for (int i = 0; i < length; ++i)
            s += QLatin1Char(alphabet[random.bounded(letters)]);
        return s;
    };
    int replaced = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString source = randomText(40, "ab\r\n", i % 3 == 0 ? 4 : 2);
        QString search = randomText(4, "ab\r\n", i % 3 == 0 ? 4 : 2);
        if (search.isEmpty())
            search = QStringLiteral("a");
        // Shorter than the search text, so every replacement shortens the text: a longer one
        // can make it grow without practical end ("ab" by "bba" doubles the b's per a).
        QString replacement = i % 2 ? QString() : randomText(3, "abc", 3).left(search.size() - 1);
        if (replacement.contains(search))
            replacement.clear();
        const auto expected = naiveReplaceRepeatedly(source, search, replacement);
        ASSERT_TRUE(expected.has_value()) << source.toStdString() << " / " << search.toStdString()
                                          << " / " << replacement.toStdString();
        const QString result = events::replaceRepeatedly(source, search, replacement);
        ASSERT_EQ(result, *expected) << source.toStdString() << " / " << search.toStdString()
                                     << " / " << replacement.toStdString();
        replaced += result != source;
    }
    // The cases must exercise replacements, not only texts without an occurrence.
    EXPECT_GT(replaced, 5000);
}

TEST(ReplaceRepeatedly, LongTextsBeyondSixteenBitPositions)
{
    const QString as(100000, u'a');
    EXPECT_EQ(events::replaceRepeatedly(as, QStringLiteral("aa"), QStringLiteral("a")), u"a");
    const QString joined = QString(50000, u'a') + QString(50000, u'b');
    EXPECT_EQ(events::replaceRepeatedly(joined, QStringLiteral("ab"), QString()), QString());
    const QString tail = QString(40000, u'x') + QStringLiteral("Bob");
    EXPECT_EQ(
        events::replaceRepeatedly(tail, QStringLiteral("Bob"), QString()), QString(40000, u'x'));
}
