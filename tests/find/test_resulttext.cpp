// The find results' text.
#include "find/resulttext.h"

#include <gtest/gtest.h>

TEST(ResultText, DayLineAndCount)
{
    EXPECT_EQ(find::resultDayText(QDate(2002, 9, 22)), QStringLiteral("Sun, Sep 22, 2002"));
    // Start and length count in the raw line, before escaping: the three characters at 2 become
    // nine once escaped, so the line has to be cut at the match before its parts are escaped.
    EXPECT_EQ(find::highlightedLine({0, QStringLiteral("a <b> & tea"), 2, 3}),
        QStringLiteral("a <b>&lt;b&gt;</b> &amp; tea"));
    EXPECT_EQ(
        find::highlightedLine({0, QStringLiteral("tea"), 0, 3}), QStringLiteral("<b>tea</b>"));
    // The flag says whether the To Do list matches too; the query is quoted only when neither it
    // nor a day does.
    EXPECT_EQ(find::countText(0, false, u"x"), QStringLiteral("No day holds “x”"));
    EXPECT_EQ(find::countText(1, false, u"x"), QStringLiteral("1 day"));
    EXPECT_EQ(find::countText(12, true, u"x"), QStringLiteral("12 days and the To Do list"));
    EXPECT_EQ(find::countText(0, true, u"x"), QStringLiteral("The To Do list"));
}
