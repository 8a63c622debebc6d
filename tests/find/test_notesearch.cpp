// The search over the note table: date order, slices, the range, and notes that change
// between searches.
#include "find/matcher.h"

#include <gtest/gtest.h>

using find::NoteSearch;
using find::Query;

namespace {

// Keeps the order of the matches and does not sort, so each comparison with an expected list also
// checks the date order.
std::vector<QDate> daysOf(const std::vector<find::DayMatch> &matches)
{
    std::vector<QDate> days;
    for (const find::DayMatch &m : matches)
        days.push_back(m.day);
    return days;
}

// GoogleTest builds a new fixture for each test, so table and search start afresh every time and
// edits made in one test do not reach another.
class NoteSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The notes go in out of date order, so a result in date order cannot come from the order
        // of insertion.
        table.setNote(QDate(2038, 12, 31), QStringLiteral("Garden party"));
        table.setNote(QDate(1988, 1, 1), QStringLiteral("First day\r\nthe GARDEN"));
        table.setNote(QDate(2002, 9, 22), QStringLiteral("Jardin, garden, Gärten"));
        table.setNote(QDate(2002, 9, 21), QStringLiteral("Nothing here"));
        // The arguments are month, day, year: this is February 30, 1999. Cells are addressed by
        // slot, so text can sit where no date exists, and a search that did not skip such slots
        // would report a fourth match.
        table.setCell(2, 30, 1999, QStringLiteral("garden on a day February lacks"));
    }
    notes::NoteTable table;
    NoteSearch search;
};

} // namespace

TEST_F(NoteSearchTest, FindsEveryRealDayInDateOrder)
{
    const auto matches = search.searchAll(table, Query(u"garden"));
    EXPECT_EQ(daysOf(matches),
        (std::vector<QDate>{QDate(1988, 1, 1), QDate(2002, 9, 22), QDate(2038, 12, 31)}));
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].match, (find::LineMatch{1, QStringLiteral("the GARDEN"), 4, 6}));
    // The accent-free query finds the accented word, the note being folded.
    EXPECT_EQ(daysOf(search.searchAll(table, Query(u"GARTEN"))),
        (std::vector<QDate>{QDate(2002, 9, 22)}));
    // An empty query matches no note, rather than every one.
    EXPECT_TRUE(search.searchAll(table, Query(u"")).empty());
    // Folding removes accents but does not loosen the spelling: "gartner" is not in "garten".
    EXPECT_TRUE(search.searchAll(table, Query(u"gärtner")).empty());
}

TEST_F(NoteSearchTest, SlicesByYearAddUpToTheWholeSearch)
{
    const Query query(u"garden");
    std::vector<find::DayMatch> sliced;
    // searchDays appends to the vector it is given, so one vector collects all slices, and going
    // through the years in ascending order keeps it in date order.
    for (int y = notes::kFirstYear; y <= notes::kLastYear; ++y)
        search.searchDays(table, query, QDate(y, 1, 1), QDate(y, 12, 31), sliced);
    EXPECT_EQ(daysOf(sliced), daysOf(search.searchAll(table, query)));

    // Both ends count; days outside the range are none.
    std::vector<find::DayMatch> ends;
    // The first and third ranges reach beyond the years of the table and still give the one note
    // at their inner end. The last range runs backwards around September 22 and must add nothing,
    // or that day would appear twice.
    search.searchDays(table, query, QDate(1900, 1, 1), QDate(1988, 1, 1), ends);
    search.searchDays(table, query, QDate(2002, 9, 22), QDate(2002, 9, 22), ends);
    search.searchDays(table, query, QDate(2038, 12, 31), QDate(2100, 1, 1), ends);
    search.searchDays(table, query, QDate(2002, 9, 23), QDate(2002, 9, 21), ends);
    EXPECT_EQ(daysOf(ends), daysOf(sliced));
}

TEST_F(NoteSearchTest, SeesNotesChangedSinceTheLastSearch)
{
    const Query garden(u"garden");
    // This first search matters: the same search object is used again after the edits, so anything
    // it kept from the old notes would show up below.
    ASSERT_EQ(search.searchAll(table, garden).size(), 3u);
    table.setNote(QDate(2002, 9, 21), QStringLiteral("Über den Garden"));
    table.setNote(QDate(2002, 9, 22), QStringLiteral("Jardin"));
    // Emptying a note takes its day out of the results.
    table.setNote(QDate(2038, 12, 31), QString());
    EXPECT_EQ(daysOf(search.searchAll(table, garden)),
        (std::vector<QDate>{QDate(1988, 1, 1), QDate(2002, 9, 21)}));
    // An accented note replaced by an ASCII one, and the other way round.
    table.setNote(QDate(2002, 9, 21), QStringLiteral("Uber"));
    table.setNote(QDate(1988, 1, 1), QStringLiteral("Überraschung"));
    // The accent is folded on both sides, so "über" finds the plain "Uber" as well as the start of
    // "Überraschung".
    EXPECT_EQ(daysOf(search.searchAll(table, Query(u"über"))),
        (std::vector<QDate>{QDate(1988, 1, 1), QDate(2002, 9, 21)}));
}
