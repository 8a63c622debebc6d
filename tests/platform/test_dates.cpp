// Date text parsing, and the date text the program writes, also under a German locale.
#include "platform/clock.h"
#include "platform/dates.h"

#include <QLocale>
#include <gtest/gtest.h>

using platform::DateParts;

// Tables of text go through the parser and come back as an optional QDate or as plain month, day
// and year numbers, and dates are then formatted through QLocale::c() while the default locale
// changes underneath. The default locale and the fixed value of today outlive a single test, so
// the tests that set them reset them before they end.
TEST(DateParse, AcceptsFullAndThreeLetterMonthNames)
{
    struct Case
    {
        const char *text;
        int year, month, day;
    };
    const Case cases[] = {
        {"September 22, 2002", 2002, 9, 22},
        {"Sep 22, 2002", 2002, 9, 22},
        {"January 1, 1988", 1988, 1, 1},
        {"dec 31, 2038", 2038, 12, 31},
        {"  May 5,2010 ", 2010, 5, 5},
        {"February 29, 2000", 2000, 2, 29},
        {"SEPTEMBER 22, 2002", 2002, 9, 22},
        {"oCT 3, 1999", 1999, 10, 3},
        {"jUNE 30, 2001", 2001, 6, 30},
    };
    for (const Case &c : cases) {
        const auto date = platform::parseEnglishDate(QString::fromLatin1(c.text));
        // Stops the test here, because the next line dereferences the optional and that is
        // undefined when it is empty.
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(*date, QDate(c.year, c.month, c.day)) << c.text;
    }
}

TEST(DateParse, FailsOnNonDatesAndMissingDays)
{
    // The entries fail for different reasons: a day the month lacks (1999 is no leap year), a day
    // outside 1 to 31, a missing year, day before month, a two-digit year, trailing text, and
    // names that are neither full nor exactly three letters.
    for (const char *text : {"February 29, 1999", "April 31, 2002", "Feb 30, 1999", "Foo 3, 2002",
             "Sep 0, 2002", "Sep 32, 2002", "Sep 22", "22 Sep 2002", "", "Sept 22, 2002",
             "Sep 22, 02", "Sep 22, 2002x", "Septem 22, 2002", "Ju 1, 2002", "Junee 1, 2002"})
        EXPECT_FALSE(platform::parseEnglishDate(QString::fromLatin1(text))) << text;
}

TEST(DateParse, PartsKeepDaysTheMonthLacks)
{
    // The parts check the day only against 1 to 31, not against the month, so Feb 30 passes here
    // while parseEnglishDate refuses the same text.
    EXPECT_EQ(platform::parseEnglishDateParts(u"Feb 30, 1999"), (DateParts{2, 30, 1999}));
    EXPECT_EQ(platform::parseEnglishDateParts(u"Feb 31, 2039"), (DateParts{2, 31, 2039}));
    EXPECT_FALSE(platform::parseEnglishDateParts(u"Feb 32, 1999"));
    EXPECT_FALSE(platform::parseEnglishDateParts(u"Feb 0, 1999"));
}

class DateFormat : public ::testing::TestWithParam<const char *>
{
};

TEST_P(DateFormat, PatternsAreEnglishWhateverTheLocale)
{
    // In the de_DE run, a formatter that used the default locale would give "Sonntag" instead of
    // "Sunday".
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    const QDate d(2002, 9, 22);
    struct Case
    {
        const char *pattern, *expected;
    };
    // The 1 in "MMMM 1, yyyy" is no pattern letter and is copied as it stands, so the 22nd still
    // prints as "September 1, 2002".
    const Case cases[] = {
        {"MMMM d, yyyy", "September 22, 2002"},
        {"dddd, MMM d, yyyy", "Sunday, Sep 22, 2002"},
        {"dddd, MMMM d, yyyy", "Sunday, September 22, 2002"},
        {"MMMM 1, yyyy", "September 1, 2002"},
        {"MMMM yyyy", "September 2002"},
        {"ddd", "Sun"},
        {"M/d/yyyy", "9/22/2002"},
        {"MMM", "Sep"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QLocale::c().toString(d, QString::fromLatin1(c.pattern)),
            QString::fromLatin1(c.expected))
            << c.pattern;
    EXPECT_EQ(QLocale::c().toString(QDate(1988, 1, 5), u"d M"), QStringLiteral("5 1"));
    // If parsing failed, value_or would supply a null date, whose text is empty, and the
    // comparison would fail without touching an empty optional.
    EXPECT_EQ(QLocale::c().toString(platform::parseEnglishDate(u"Sep 5, 2002").value_or(QDate()),
                  u"dddd, MMMM d, yyyy"),
        QStringLiteral("Thursday, September 5, 2002"));
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Locales, DateFormat, ::testing::Values("en_US", "de_DE"));

TEST(Clock, TodayCanBeFixedAndReleased)
{
    platform::setToday(QDate(2002, 9, 22));
    EXPECT_EQ(platform::today(), QDate(2002, 9, 22));
    // A null date is the signal that ends the fixing.
    platform::setToday(QDate());
    EXPECT_EQ(platform::today(), QDate::currentDate());
}
