// The weekday-ordinal phrases, month lengths and the annual-event menu items per selected day.
#include "events/eventmenus.h"
#include "events/weekdayordinal.h"
#include "platform/dates.h"

#include <QAction>
#include <QLocale>
#include <gtest/gtest.h>

using events::EventMenuItem;

TEST(DaysInMonth, FollowsTheCalendar)
{
    struct Case
    {
        QDate date;
        int days;
    };
    const Case cases[] = {
        {{1999, 2, 8}, 28},
        {{2000, 2, 29}, 29},
        {{1900, 2, 1}, 28},
        {{2100, 2, 14}, 28},
        {{1988, 2, 1}, 29},
        {{2038, 12, 31}, 31},
        {{1998, 9, 30}, 30},
        {{1998, 10, 1}, 31},
        {{2002, 4, 15}, 30},
        {{2002, 1, 31}, 31},
    };
    for (const Case &c : cases)
        EXPECT_EQ(events::DaysInMonth(c.date), c.days) << c.date.toString().toStdString();
}

// The bands of the ordinal from the end for each month length, edge by edge.
TEST(WeekdayOrdinal, BandsFromTheEnd)
{
    struct Case
    {
        int year, month, firstLast, firstSecond, firstThird;
    };
    // Months of 28, 29, 30 and 31 days; first day of each band.
    const Case cases[] = {
        {1999, 2, 22, 15, 8}, {2000, 2, 23, 16, 9}, {1998, 9, 24, 17, 10}, {1998, 10, 25, 18, 11}};
    for (const Case &c : cases) {
        const int length = QDate(c.year, c.month, 1).daysInMonth();
        for (int day = 1; day <= length; ++day) {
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
    struct Case
    {
        const char *date;
        const char *first; // empty: the item is hidden
        const char *last;
    };
    const Case cases[] = {
        {"September 2, 1998", "1st Wednesday in September", ""},
        {"September 16, 1998", "3rd Wednesday in September", "3rd Last Wednesday in September"},
        {"September 22, 2002", "", "2nd Last Sunday in September"},
        {"September 30, 1998", "", "Last Wednesday in September"},
        {"February 8, 1999", "2nd Monday in February", "3rd Last Monday in February"},
        {"February 22, 1999", "", "Last Monday in February"},
        {"February 22, 2000", "", "2nd Last Tuesday in February"},
        {"February 29, 2000", "", "Last Tuesday in February"},
        {"October 8, 1998", "2nd Thursday in October", ""},
        {"October 22, 1998", "", "2nd Last Thursday in October"},
        {"January 1, 1988", "1st Friday in January", ""},
        {"December 31, 2038", "", "Last Friday in December"},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.date);
        const QDate date = *platform::parseEnglishDate(text);
        const QString first = QString::fromLatin1(c.first);
        const QString last = QString::fromLatin1(c.last);
        EXPECT_EQ(events::FirstWeekdayPhrase(date), first) << c.date;
        EXPECT_EQ(events::LastWeekdayPhrase(date), last) << c.date;

        const events::EventMenuItems items = events::eventMenuItems(text);
        const QString month = text.section(u' ', 0, 0);
        const QString monthDay = text.section(u',', 0, 0);
        EXPECT_EQ(items.addEvent,
            (EventMenuItem{u"&Add Annual Event for "_qs + monthDay + u"..."_qs, true}))
            << c.date;
        EXPECT_EQ(items.addFirstEvent,
            (EventMenuItem{u"A&dd Annual Event for the "_qs + first + u"..."_qs, !first.isEmpty()}))
            << c.date;
        EXPECT_EQ(items.addLastEvent,
            (EventMenuItem{u"Add A&nnual Event for the "_qs + last + u"..."_qs, !last.isEmpty()}))
            << c.date;
        EXPECT_EQ(items.removeEvent,
            (EventMenuItem{u"&Remove Annual Event for "_qs + month + u"..."_qs, true}))
            << c.date;
    }
}

TEST(WeekdayOrdinal, EveryDayOffersAtLeastOneOrdinalItem)
{
    for (QDate d(1988, 1, 1); d <= QDate(2038, 12, 31); d = d.addDays(1)) {
        const auto items = events::eventMenuItems(QLocale::c().toString(d, u"MMMM d, yyyy"));
        ASSERT_TRUE(items.addFirstEvent.visible || items.addLastEvent.visible)
            << d.toString(Qt::ISODate).toStdString();
    }
}

TEST(UpdateEventMenus, SetsTheActionsAndFollowsTheSelectedDay)
{
    QAction add, first, last, remove;
    const events::EventMenuActions actions{&add, &first, &last, &remove};

    events::UpdateEventMenus(actions, u"September 2, 1998");
    EXPECT_EQ(add.text(), u"&Add Annual Event for September 2...");
    EXPECT_EQ(first.text(), u"A&dd Annual Event for the 1st Wednesday in September...");
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(last.isVisible());
    EXPECT_EQ(remove.text(), u"&Remove Annual Event for September...");

    // A hidden item becomes visible again, and the hidden one still gets its caption.
    events::UpdateEventMenus(actions, u"September 22, 2002");
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(first.text(), u"A&dd Annual Event for the ...");
    EXPECT_TRUE(last.isVisible());
    EXPECT_EQ(last.text(), u"Add A&nnual Event for the 2nd Last Sunday in September...");
    EXPECT_TRUE(add.isVisible());
    EXPECT_TRUE(remove.isVisible());

    // Missing actions are skipped.
    events::UpdateEventMenus({&add, nullptr, nullptr, nullptr}, u"May 5, 2010");
    EXPECT_EQ(add.text(), u"&Add Annual Event for May 5...");
}
