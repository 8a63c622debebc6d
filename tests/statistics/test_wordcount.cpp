// Word counts by Unicode's word boundaries.
#include "statistics/wordcount.h"

#include <QString>
#include <gtest/gtest.h>

TEST(WordCount, CountsByWordBoundaries)
{
    const struct
    {
        const char *text;
        int words;
    } cases[] = {
        {"", 0},
        {"  \r\n\t ", 0},
        {"Hello, world!", 2},
        {"one  two\tthree\r\nfour", 4}, // any blanks between
        {"3.14 and 1,000 and 2002-09-22", 7}, // a number with its point or comma is one
        {"well-known mother-in-law", 5}, // a hyphen parts words
        {"don't", 1},
        {"über Straße", 2},
        {"日本語のテキスト", 5}, // each ideograph, and a run of katakana
        {"中文abc", 3},
        {"I 😀 you 👍🏽!", 2}, // emoji are no words
        {"-- ... !!!", 0},
        {"see https://example.com/a-b?x=1 now", 3}, // a web address is one word
        {"https://a.org, and ftp://b.net/c", 3},
        {"a://", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(statistics::countWords(QString::fromUtf8(c.text)), c.words) << c.text;
}

// The shortcut for ASCII text against the boundary finder, on every short text of the
// characters whose word boundaries differ by their neighbours.
TEST(WordCount, AsciiShortcutCountsAsTheBoundaryFinder)
{
    const QString alphabet = QStringLiteral("a1_',;.:- ");
    const int n = int(alphabet.size());
    int texts = 0;
    for (int length = 1; length <= 5; ++length) {
        int total = 1;
        for (int i = 0; i < length; ++i)
            total *= n;
        for (int code = 0; code < total; ++code) {
            QString text;
            for (int i = 0, c = code; i < length; ++i, c /= n)
                text += alphabet[c % n];
            ASSERT_EQ(statistics::countWords(text), statistics::countWordsByBoundaries(text))
                << text.toStdString();
            ++texts;
        }
    }
    EXPECT_EQ(texts, 111110);
}
