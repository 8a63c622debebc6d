// Find Next and Find Previous round the list of matching days.
#include "find/matchsteps.h"

#include <gtest/gtest.h>

using find::MatchStep;

// In each MatchStep the number is an index into the sorted days and the flag tells whether the
// step went round an end. Both steps are strict, so a start day that is itself in the list is
// passed over: from September 22, 2002, at index 1, next gives 2 and previous gives 0, while from
// the 21st next gives 1.
TEST(MatchSteps, NextAndPreviousWrapAtTheEnds)
{
    const std::vector<QDate> days{QDate(1990, 1, 5), QDate(2002, 9, 22), QDate(2010, 3, 1)};
    const struct
    {
        QDate from;
        MatchStep next;
        MatchStep previous;
    } cases[] = {
        {QDate(1988, 1, 1), {0, false}, {2, true}},
        {QDate(1990, 1, 5), {1, false}, {2, true}},
        {QDate(2002, 9, 21), {1, false}, {0, false}},
        {QDate(2002, 9, 22), {2, false}, {0, false}},
        {QDate(2002, 9, 23), {2, false}, {1, false}},
        {QDate(2010, 3, 1), {0, true}, {1, false}},
        {QDate(2038, 12, 31), {0, true}, {2, false}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(find::nextMatchDay(days, c.from), c.next) << c.from.toString().toStdString();
        EXPECT_EQ(find::previousMatchDay(days, c.from), c.previous)
            << c.from.toString().toStdString();
    }
}

// With a single day nothing lies strictly before or after it, so both steps wrap back to index 0
// with the flag set.
TEST(MatchSteps, OneDayWrapsToItselfAndNoDayGivesNothing)
{
    const std::vector<QDate> one{QDate(2002, 9, 22)};
    EXPECT_EQ(find::nextMatchDay(one, QDate(2002, 9, 22)), (MatchStep{0, true}));
    EXPECT_EQ(find::previousMatchDay(one, QDate(2002, 9, 22)), (MatchStep{0, true}));
    // An empty list gives an empty result, not index 0, so a caller has to test it before indexing
    // the days.
    EXPECT_FALSE(find::nextMatchDay({}, QDate(2002, 9, 22)));
    EXPECT_FALSE(find::previousMatchDay({}, QDate(2002, 9, 22)));
}
