// What is a tag and what is not, the key tags are compared by, and the number after a tag.
#include "tags/tagtext.h"

#include <gtest/gtest.h>

namespace {

// Feeds literal texts to the functions of the tags namespace and compares what comes back. The
// helper turns the spans of findTags back into strings by their start and length, so a wrong
// offset fails a case just as a missed tag does. The later tests take up the comparison key, the
// check of a whole string, the number read behind a span, and the search for a tag's line by its
// key.
QStringList tagsIn(const QString &text)
{
    QStringList found;
    for (const tags::TagSpan &span : tags::findTags(text))
        found.append(text.mid(span.start, span.length));
    return found;
}

struct TagCase
{
    // Ends at its null character, which is where QString::fromUtf16 stops reading when given no
    // length.
    const char16_t *text;
    QStringList expected;
};

TEST(TagText, FindsTheTagsOfAText)
{
    // Expected tags stand in text order and keep their hash. A hash right behind a letter, slash
    // or ampersand starts no tag, so "#a#b" gives "#a" alone. Joiners count inside a tag but not
    // at its end: "#path/" gives "#path". A line opening with "#include" or "#!" is passed over
    // whole, with the tag further along it, while "#includes" is an ordinary tag.
    const TagCase cases[] = {
        {u"#migraine", {"#migraine"}},
        {u"bad day #migraine", {"#migraine"}},
        {u"#Geburtstag von Oma", {"#Geburtstag"}},
        {u"今日は#日記ではない #日記", {"#日記"}}, // a script without blanks: only after one
        {u"#café au lait", {"#café"}},
        {u"#नमस्ते", {"#नमस्ते"}}, // vowel signs are marks
        {u"learning #c++ today", {"#c"}},
        {u"#a/b and #x-ray and #to_do", {"#a/b", "#x-ray", "#to_do"}},
        {u"(#walk) [#swim] {#bike}", {"#walk", "#swim", "#bike"}},
        {u"line one\r\n#second line", {"#second"}},
        {u"the end #last", {"#last"}},
        {u"#tag, #other. #third!", {"#tag", "#other", "#third"}},
        {u"#path/ and #dash-", {"#path", "#dash"}},
        {u"#2023q1 #1st", {"#2023q1", "#1st"}},
        {u"#3d", {"#3d"}}, // two hex digits are no colour
        {u"#a#b", {"#a"}},
        {u"a#b", {}},
        {u"see http://x.org/#a", {}},
        {u"see http://x.org/page#section", {}},
        {u"write to anna@x.org #work", {"#work"}},
        {u"#fff #11ff22 #beef #11223344", {}}, // colour codes of 3, 4, 6 or 8 digits
        {u"#fffff #abcdefa #cafe", {"#fffff", "#abcdefa"}}, // 5 or 7 hex digits are no colour
        {u"#1 #42 #2023-01", {}}, // numbers alone
        {u"&#38; &#x26;", {}},
        {u"#!/bin/sh #shell", {}},
        {u"#include <x> #tag", {}},
        {u"  #define X 1", {}},
        {u"#includes #tag", {"#includes", "#tag"}},
        {u"code\r\n#include <y>\r\n#after", {"#after"}},
        {u"# heading and ## twice", {}},
        {u"#_ #- #/", {}},
        {u"\t#tab", {"#tab"}},
    };
    // The text itself is the failure message, since the cases carry no names.
    for (const TagCase &c : cases)
        EXPECT_EQ(tagsIn(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(TagText, ComparesIgnoringCaseAndAccents)
{
    // Two keys are compared here, not a key with a literal, so the test leaves open which spelling
    // the key keeps.
    EXPECT_EQ(tags::tagKey(u"#Café"), tags::tagKey(u"#CAFE"));
    EXPECT_EQ(tags::tagKey(u"#Migraine"), QStringLiteral("migraine"));
    EXPECT_NE(tags::tagKey(u"#run"), tags::tagKey(u"#runs"));
}

TEST(TagText, TellsAWholeTag)
{
    // The whole string has to be the tag: "#c++" fails here although findTags finds "#c" in it.
    EXPECT_TRUE(tags::isTag(u"#headache"));
    EXPECT_TRUE(tags::isTag(u"#Kopf/Schmerz"));
    EXPECT_FALSE(tags::isTag(u"headache"));
    EXPECT_FALSE(tags::isTag(u"#head ache"));
    EXPECT_FALSE(tags::isTag(u"#42"));
    EXPECT_FALSE(tags::isTag(u"#c++"));
    // Blanks around the word are trimmed, and a hash already there is not doubled.
    EXPECT_EQ(tags::withHash(u" headache "), QStringLiteral("#headache"));
    EXPECT_EQ(tags::withHash(u"#headache"), QStringLiteral("#headache"));
}

TEST(TagText, ReadsTheNumberAfterATag)
{
    // Point and comma both work as the decimal sign, and a tab separates as well as a blank. A
    // digit has to come first: "7." reads as 7, ".5" as nothing.
    const struct
    {
        const char16_t *text;
        std::optional<double> expected;
    } cases[] = {
        {u"#run 5.2", 5.2},
        {u"#run 5,5 km", 5.5},
        {u"#hours\t3 today", 3},
        {u"#run 7.", 7},
        {u"#run", std::nullopt},
        {u"#run5", std::nullopt}, // no blank: part of no number
        {u"#run five", std::nullopt},
        {u"#run .5", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const auto spans = tags::findTags(text);
        // Stops the test here on an empty result, because front() below needs at least one span.
        ASSERT_FALSE(spans.empty()) << text.toStdString();
        EXPECT_EQ(tags::numberAfter(text, spans.front()), c.expected) << text.toStdString();
    }
}

TEST(TagText, GivesTheLineThatHoldsTheTag)
{
    // The tag stands on the second and third lines in different case; the first of them is
    // expected back.
    const QString note = QStringLiteral("woke up\r\nBAD day #Migraine again\r\n#migraine");
    const auto line = tags::taggedLine(note, u"migraine");
    ASSERT_TRUE(line);
    // Lines count from 0, so 1 is the second line.
    EXPECT_EQ(line->lineNumber, 1);
    EXPECT_EQ(line->line, QStringLiteral("BAD day #Migraine again"));
    // The start is counted within the line and not the note: here 8, with a length of 9.
    EXPECT_EQ(line->line.mid(line->start, line->length), QStringLiteral("#Migraine"));
    EXPECT_FALSE(tags::taggedLine(note, u"migrain"));
    // A word that only reads like the tag is not it.
    EXPECT_FALSE(tags::taggedLine(u"x#migraine", u"migraine"));
}

} // namespace
