// The weekday-ordinal phrases and the annual-event menu items per selected day.
#include "events/eventmenus.h"
#include "events/weekdayordinal.h"

#include <QAction>
#include <gtest/gtest.h>

using events::AnnualEventItem;

// The bands of the ordinal from the end for each month length, edge by edge.
TEST(WeekdayOrdinal, BandsFromTheEnd)
{
    // The three day numbers are the lower edges of the bands, so a band runs up to the day before
    // the next one. For a month of 30 days the row 24, 17, 10 means that days 24 to 30 are the
    // last of their weekday, 17 to 23 the second last, 10 to 16 the third last, and days 1 to 9
    // have no ordinal from the end.
    struct Case
    {
        int year, month, firstLast, firstSecond, firstThird;
    };
    // Months of 28, 29, 30 and 31 days; first day of each band.
    const Case cases[] = {
        {1999, 2, 22, 15, 8}, {2000, 2, 23, 16, 9}, {1998, 9, 24, 17, 10}, {1998, 10, 25, 18, 11}};
    for (const Case &c : cases) {
        // The length comes from the calendar, so February 1999 is walked to 28 and February 2000
        // to 29.
        const int length = QDate(c.year, c.month, 1).daysInMonth();
        for (int day = 1; day <= length; ++day) {
            // The highest edge is tested first, so the first match wins. September 20, 1998 fails
            // 24, passes 17 and gives 2; September 9 fails all three and gives 0.
            const int expected = day >= c.firstLast ? 1
                : day >= c.firstSecond              ? 2
                : day >= c.firstThird               ? 3
                                                    : 0;
            EXPECT_EQ(events::ordinalFromEnd(QDate(c.year, c.month, day)), expected)
                << c.month << "/" << day << "/" << c.year;
        }
    }
}

TEST(WeekdayOrdinal, PhrasesAndMenuItems)
{
    // One selected day with the phrases expected for it. An empty phrase stands for both an empty
    // result of the phrase function and a hidden menu item.
    struct Case
    {
        QDate date;
        // Also supplies the month name for the caption of the remove item, so the month must be
        // the first word.
        const char *monthDay;
        const char *first; // empty: the item is hidden
        // Filled for days 22 to 28 whatever the length of the month. A fifth occurrence, such as
        // September 30, has no phrase here.
        const char *fourth;
        const char *last;
    };
    const Case cases[] = {
        {{1998, 9, 2}, "September 2", "1st Wednesday in September", "", ""},
        {{1998, 9, 16}, "September 16", "3rd Wednesday in September", "",
            "3rd Last Wednesday in September"},
        {{2002, 9, 21}, "September 21", "3rd Saturday in September", "",
            "2nd Last Saturday in September"},
        {{2002, 9, 22}, "September 22", "", "4th Sunday in September",
            "2nd Last Sunday in September"},
        {{2002, 11, 28}, "November 28", "", "4th Thursday in November",
            "Last Thursday in November"},
        {{1998, 9, 30}, "September 30", "", "", "Last Wednesday in September"},
        {{1999, 2, 8}, "February 8", "2nd Monday in February", "", "3rd Last Monday in February"},
        {{1999, 2, 22}, "February 22", "", "4th Monday in February", "Last Monday in February"},
        {{2000, 2, 22}, "February 22", "", "4th Tuesday in February",
            "2nd Last Tuesday in February"},
        {{2000, 2, 29}, "February 29", "", "", "Last Tuesday in February"},
        {{1998, 10, 8}, "October 8", "2nd Thursday in October", "", ""},
        {{1998, 10, 22}, "October 22", "", "4th Thursday in October",
            "2nd Last Thursday in October"},
        {{1988, 1, 1}, "January 1", "1st Friday in January", "", ""},
        {{2038, 12, 31}, "December 31", "", "", "Last Friday in December"},
    };
    for (const Case &c : cases) {
        const QDate date = c.date;
        const QString first = QString::fromLatin1(c.first);
        const QString fourth = QString::fromLatin1(c.fourth);
        const QString last = QString::fromLatin1(c.last);
        // Covers the 1st to 3rd occurrence, that is days 1 to 21. September 21, 2002 is still the
        // 3rd Saturday, while September 22 gives an empty phrase and is left to the fourth-weekday
        // phrase.
        EXPECT_EQ(events::nthWeekdayPhrase(date), first)
            << qPrintable(c.date.toString(Qt::ISODate));
        EXPECT_EQ(events::fourthWeekdayPhrase(date), fourth)
            << qPrintable(c.date.toString(Qt::ISODate));
        // Counted from the end of the month. September 22, 2002 has 8 days after it, so one more
        // Sunday follows and it is the 2nd last; September 2, 1998 lies before the bands and gives
        // an empty phrase.
        EXPECT_EQ(events::nthLastWeekdayPhrase(date), last)
            << qPrintable(c.date.toString(Qt::ISODate));

        const events::AnnualEventItems items = events::annualEventItems(date);
        const QString monthDay = QString::fromLatin1(c.monthDay);
        // Takes the part before the first space, "September" from "September 2".
        const QString month = monthDay.section(u' ', 0, 0);
        // The item for the same date does not depend on any ordinal, so it is visible for all the
        // cases.
        EXPECT_EQ(items.addOnSameDate,
            (AnnualEventItem{u"&Add Annual Event for "_qs + monthDay + u"..."_qs, true}))
            << qPrintable(c.date.toString(Qt::ISODate));
        // Caption and visibility are compared together. With an empty phrase the item is hidden,
        // yet its caption is still built and reads "for the ...".
        EXPECT_EQ(items.addOnNthWeekday,
            (AnnualEventItem{
                u"A&dd Annual Event for the "_qs + first + u"..."_qs, !first.isEmpty()}))
            << qPrintable(c.date.toString(Qt::ISODate));
        // The access key is the 4; a hidden item still names the day.
        const QString weekdayInMonth = date.toString(u"dddd 'in' MMMM");
        // The expected caption is built from the date and not from the fourth phrase, which is
        // empty on the days when the item is hidden.
        EXPECT_EQ(items.addOnFourthWeekday,
            (AnnualEventItem{u"Add Annual Event for the &4th "_qs + weekdayInMonth + u"..."_qs,
                !fourth.isEmpty()}))
            << qPrintable(c.date.toString(Qt::ISODate));
        EXPECT_EQ(items.addOnNthLastWeekday,
            (AnnualEventItem{u"Add A&nnual Event for the "_qs + last + u"..."_qs, !last.isEmpty()}))
            << qPrintable(c.date.toString(Qt::ISODate));
        EXPECT_EQ(items.remove,
            (AnnualEventItem{u"&Remove Annual Event for "_qs + month + u"..."_qs, true}))
            << qPrintable(c.date.toString(Qt::ISODate));
    }
}

TEST(WeekdayOrdinal, EveryDayOffersAtLeastOneOrdinalItemAndDays22To28TheFourth)
{
    // Walks the table's whole span, so all month lengths and leap years occur. The ASSERT macros
    // end the walk at the first wrong day instead of reporting thousands.
    for (QDate d(1988, 1, 1); d <= QDate(2038, 12, 31); d = d.addDays(1)) {
        const auto items = events::annualEventItems(d);
        // Days 1 to 21 have an ordinal from the start. From the end, the bands begin on day 11 at
        // the latest, in a month of 31 days, so days 22 to 31 are covered there and no gap is left
        // between the two.
        ASSERT_TRUE(items.addOnNthWeekday.visible || items.addOnNthLastWeekday.visible)
            << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(items.addOnFourthWeekday.visible, d.day() >= 22 && d.day() <= 28)
            << d.toString(Qt::ISODate).toStdString();
    }
}

TEST(UpdateAnnualEventActions, SetsTheActionsAndFollowsTheSelectedDay)
{
    // The struct holds pointers to these actions in the order add, nth weekday, nth last weekday,
    // remove, fourth weekday. A swapped pair would still compile, because all of them are of the
    // same type.
    QAction add, first, last, remove, fourth;
    const events::AnnualEventActions actions{&add, &first, &last, &remove, &fourth};

    // Day 2 is before day 10, where the ordinals from the end begin in a month of 30 days, and
    // before day 22, so two of the items are hidden.
    events::updateAnnualEventActions(actions, QDate(1998, 9, 2));
    EXPECT_EQ(add.text(), u"&Add Annual Event for September 2...");
    EXPECT_EQ(first.text(), u"A&dd Annual Event for the 1st Wednesday in September...");
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(last.isVisible());
    EXPECT_FALSE(fourth.isVisible());
    EXPECT_EQ(remove.text(), u"&Remove Annual Event for September...");

    // A hidden item becomes visible again, and the hidden one still gets its caption.
    events::updateAnnualEventActions(actions, QDate(2002, 9, 22));
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.text(), u"A&dd Annual Event for the ...");
    EXPECT_TRUE(last.isVisible());
    EXPECT_EQ(last.text(), u"Add A&nnual Event for the 2nd Last Sunday in September...");
    EXPECT_TRUE(fourth.isVisible());
    EXPECT_EQ(fourth.text(), u"Add Annual Event for the &4th Sunday in September...");
    EXPECT_TRUE(add.isVisible());
    EXPECT_TRUE(remove.isVisible());

    // Missing actions are skipped.
    events::updateAnnualEventActions({&add, nullptr, nullptr, nullptr}, QDate(2010, 5, 5));
    EXPECT_EQ(add.text(), u"&Add Annual Event for May 5...");
}
