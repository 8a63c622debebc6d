// The tag index: counts, the days in date order, the spelling shown, the order of the list,
// and keeping current as notes change one at a time or many at once.
#include "tags/tagindex.h"

#include <gtest/gtest.h>

namespace {

using tags::TagCount;
using tags::TagOrder;

TEST(TagIndex, CountsTheDaysOfEachTagAndShowsItAsFirstWritten)
{
    notes::NoteTable table;
    // The earliest day comes late in the table's own order (month first): its spelling wins.
    table.setNote(QDate(1990, 12, 1), QStringLiteral("#Migraine since noon"));
    table.setNote(QDate(1991, 1, 5), QStringLiteral("#migraine again, #MIGRAINE twice"));
    table.setNote(QDate(1991, 2, 7), QStringLiteral("#MIGRAÌNE #run 5"));
    table.setNote(QDate(1991, 3, 1), QStringLiteral("#run 3 #walk"));
    table.setNote(QDate(1991, 3, 2), QStringLiteral("#Walk"));
    table.setNote(QDate(1992, 3, 3), QStringLiteral("#zebra #walk #fff"));
    tags::TagIndex index;
    index.update(table);

    EXPECT_EQ(index.tags(table, TagOrder::ByCount),
        (std::vector<TagCount>{{"migraine", "#Migraine", 3}, {"walk", "#walk", 3},
            {"run", "#run", 2}, {"zebra", "#zebra", 1}}));
    EXPECT_EQ(index.tags(table, TagOrder::ByName),
        (std::vector<TagCount>{{"migraine", "#Migraine", 3}, {"run", "#run", 2},
            {"walk", "#walk", 3}, {"zebra", "#zebra", 1}}));
    EXPECT_EQ(index.days("migraine"),
        (std::vector<QDate>{QDate(1990, 12, 1), QDate(1991, 1, 5), QDate(1991, 2, 7)}));
    EXPECT_EQ(index.tagsOf(QDate(1991, 2, 7)), (QStringList{"migraine", "run"}));
    EXPECT_TRUE(index.days("fff").empty());
}

TEST(TagIndex, FollowsChangesOfOneDayAndOfMany)
{
    notes::NoteTable table;
    const QDate first(2002, 9, 22);
    const QDate second(2038, 12, 31);
    table.setNote(first, QStringLiteral("#migraine"));
    tags::TagIndex index;
    index.update(table);

    table.setNote(second, QStringLiteral("#migraine #late"));
    index.updateDay(table, second);
    EXPECT_EQ(index.dayCount("migraine"), 2);
    EXPECT_EQ(index.dayCount("late"), 1);

    table.setNote(first, QStringLiteral("fine today"));
    index.updateDay(table, first);
    EXPECT_EQ(index.days("migraine"), std::vector<QDate>{second});

    // A bulk change, as an undo makes it: only the notes that differ are read again.
    notes::NoteTable changed = table;
    changed.setNote(second, QString());
    changed.setNote(QDate(1988, 1, 1), QStringLiteral("#early"));
    index.update(changed);
    EXPECT_EQ(
        index.tags(changed, TagOrder::ByName), (std::vector<TagCount>{{"early", "#early", 1}}));
    EXPECT_TRUE(index.tagsOf(second).isEmpty());

    // Days outside the table change nothing.
    index.updateDay(changed, QDate(1987, 12, 31));
    index.updateDay(changed, QDate());
    EXPECT_EQ(index.tags(changed, TagOrder::ByCount).size(), 1u);
}

} // namespace
