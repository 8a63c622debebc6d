// Renaming and removing a tag in a note: every spelling of it, nothing that only looks like
// it, and the rest of the line kept.
#include "tags/tagrewrite.h"
#include "tags/tagsums.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(TagRewrite, RenamesEverySpellingOfTheTagAndNothingElse)
{
    // Case and accents do not count, but letters do: #MIGRÄNE without its accent is migrane, which
    // lacks the i and so is another tag. x#migraine stays because its # stands inside a word.
    EXPECT_EQ(tags::renameInText(u"#Migraine at 9\r\n(#MIGRÄNE) x#migraine #migraines #migraine",
                  u"migraine", u"#headache"),
        QStringLiteral("#headache at 9\r\n(#MIGRÄNE) x#migraine #migraines #headache"));
    EXPECT_EQ(tags::renameInText(u"#Crème #CREME", u"creme", u"#bar"), QStringLiteral("#bar #bar"));
}

TEST(TagRewrite, RemovingLeavesTheRestOfTheLine)
{
    // A tag goes with one space beside it, so no double space or space before a comma is left. A
    // line holding only the tag goes with its line break, while a line that was empty before
    // stays. A number after the tag is kept as text.
    const struct
    {
        const char16_t *before;
        const char16_t *after;
    } cases[] = {
        {u"bad #migraine day", u"bad day"},
        {u"bad day #migraine", u"bad day"},
        {u"bad #migraine, then", u"bad, then"},
        {u"#migraine bad day", u"bad day"},
        {u"#Migraine #migraine", u""},
        {u"#migraine 5.2", u"5.2"},
        {u"one\r\n#migraine\r\nthree", u"one\r\nthree"},
        {u"one\r\n#migraine", u"one"},
        {u"#migraine\r\ntwo", u"two"},
        {u"one\r\n\r\nthree #migraine", u"one\r\n\r\nthree"},
        {u"x#migraine #migraines", u"x#migraine #migraines"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tags::removeFromText(c.before, u"migraine"), QString::fromUtf16(c.after))
            << QString::fromUtf16(c.before).toStdString();
}

TEST(TagRewrite, RewritesTheNotesOfTheGivenDays)
{
    notes::NoteTable table;
    const std::vector<QDate> days{QDate(1988, 1, 1), QDate(2038, 12, 31)};
    for (const QDate day : days)
        table.setNote(day, QStringLiteral("#migraine all day"));
    tags::renameInNotes(table, days, u"migraine", u"#headache");
    EXPECT_EQ(table.note(days[1]), QStringLiteral("#headache all day"));
    // The tag to look for is given without its #, in lower case; only the new name in a rename
    // carries the #.
    tags::removeFromNotes(table, days, u"headache");
    EXPECT_EQ(table.note(days[0]), QStringLiteral("all day"));
}

TEST(TagSums, SumsTheNumbersAfterATagPerMonthAndYear)
{
    QLocale::setDefault(QLocale::c());
    notes::NoteTable table;
    // Two numbers on one day both count: 20.1 + 2.2 + 20 = 42.3 for March. July adds 258.7, and
    // its second #run, with no number, adds nothing, so 2003 comes to 301; the 1000 belongs to
    // 2004.
    table.setNote(QDate(2003, 3, 1), QStringLiteral("#run 20.1\r\nand #run 2.2 later"));
    table.setNote(QDate(2003, 3, 30), QStringLiteral("#Run 20"));
    table.setNote(QDate(2003, 7, 4), QStringLiteral("#run 258.7 #run"));
    table.setNote(QDate(2004, 3, 1), QStringLiteral("#run 1000"));
    table.setNote(QDate(2003, 5, 1), QStringLiteral("#walk"));
    tags::TagIndex index;
    index.update(table);

    const tags::TagSums run = tags::sumTag(table, index, "run", QDate(2003, 3, 15));
    EXPECT_TRUE(run.numbered);
    EXPECT_DOUBLE_EQ(run.month, 42.3);
    EXPECT_DOUBLE_EQ(run.year, 301);
    EXPECT_EQ(tags::sumsText("#run", run, QDate(2003, 3, 15)),
        QStringLiteral("#run: 42.3 in March 2003, 301 in 2003"));

    // A tag never followed by a number is told apart from a sum of 0 by numbered, and gets no text
    // at all.
    const tags::TagSums walk = tags::sumTag(table, index, "walk", QDate(2003, 5, 1));
    EXPECT_FALSE(walk.numbered);
    EXPECT_TRUE(tags::sumsText("#walk", walk, QDate(2003, 5, 1)).isEmpty());
}

} // namespace
