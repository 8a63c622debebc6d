// Date text parsing, and the date text the program writes, also under a German locale.
#include "platform/clock.h"
#include "platform/dates.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <random>

using platform::DateParts;

namespace platform {
// GoogleTest finds this function through the namespace of DateParts, so it must stand in platform.
// It prints the year first, though the braces below give month, day, year: DateParts{9, 22, 2002}
// shows as 2002-9-22.
void PrintTo(const DateParts &p, std::ostream *os)
{
    *os << p.year << '-' << p.month << '-' << p.day;
}
} // namespace platform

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
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(*date, QDate(c.year, c.month, c.day)) << c.text;
    }
}

// A month name counts in full or as exactly three letters, so Sept, Septem, Ju and Junee all fail.
// A two-digit year and text after the year fail too, and the day must exist: 1999 has no February
// 29.
TEST(DateParse, FailsOnNonDatesAndMissingDays)
{
    for (const char *text : {"February 29, 1999", "April 31, 2002", "Feb 30, 1999", "Foo 3, 2002",
             "Sep 0, 2002", "Sep 32, 2002", "Sep 22", "22 Sep 2002", "", "Sept 22, 2002",
             "Sep 22, 02", "Sep 22, 2002x", "Septem 22, 2002", "Ju 1, 2002", "Junee 1, 2002"})
        EXPECT_FALSE(platform::parseEnglishDate(QString::fromLatin1(text))) << text;
}

// The parts are held to days 1 to 31 and not to the month's length: February 30 and 31 pass, 32
// and 0 don't. parseEnglishDate refuses the same February 30, 1999.
TEST(DateParse, PartsKeepDaysTheMonthLacks)
{
    // The parentheses keep the preprocessor from taking the commas within the braces for
    // separators of macro arguments.
    EXPECT_EQ(platform::parseEnglishDateParts(u"Feb 30, 1999"), (DateParts{2, 30, 1999}));
    EXPECT_EQ(platform::parseEnglishDateParts(u"Feb 31, 2039"), (DateParts{2, 31, 2039}));
    EXPECT_FALSE(platform::parseEnglishDateParts(u"Feb 32, 1999"));
    EXPECT_FALSE(platform::parseEnglishDateParts(u"Feb 0, 1999"));
}

// The reading of date lines straight from their bytes answers for the lines the writer gives
// (every day, in the short and the full form); on every other line it answers what the text
// parser answers, or leaves the line to it.
TEST(DateParse, DateLinesFromBytesReadAsTheTextParserReadsThem)
{
    // Compares the two parsers only where the byte reader gave an answer, and returns whether it
    // did. A line that it leaves alone is no failure here, so callers that need an answer check
    // the result.
    const auto agree = [](const QByteArray &line) {
        const auto fromBytes = platform::parseWrittenDateParts(line);
        const auto fromText = platform::parseEnglishDateParts(QString::fromUtf8(line));
        if (fromBytes) {
            EXPECT_EQ(fromBytes, fromText) << line.toStdString();
        }
        return fromBytes.has_value();
    };
    for (QDate d(1988, 1, 1); d.year() <= 2038; d = d.addDays(1))
        for (const char *form : {"MMM d, yyyy", "MMMM d, yyyy"})
            ASSERT_TRUE(agree(QLocale::c().toString(d, QString::fromLatin1(form)).toLatin1()))
                << form << " " << d.toString(Qt::ISODate).toStdString();

    struct Case
    {
        const char *line;
        std::optional<DateParts> parts; // as the text parser reads it
    };
    // The text parser lets extra spaces, a tab, a dot after the month and a missing comma pass,
    // but not a CR at the end, so a line must come without its line end. D9 A2 is the Arabic-Indic
    // digit two in UTF-8, and is refused as a day.
    const Case cases[] = {
        {"sep 22, 2002", DateParts{9, 22, 2002}},
        {"SEPTEMBER 22, 2002", DateParts{9, 22, 2002}},
        {"Sep 02, 2002", DateParts{9, 2, 2002}},
        {"Feb 31, 2039", DateParts{2, 31, 2039}},
        {"Jul 4, 1776", DateParts{7, 4, 1776}},
        {"Sep 22,2002", DateParts{9, 22, 2002}},
        {"Sep 22 2002", DateParts{9, 22, 2002}},
        {"Sep  22,  2002", DateParts{9, 22, 2002}},
        {"Sep\t22, 2002", DateParts{9, 22, 2002}},
        {" Sep 22, 2002", DateParts{9, 22, 2002}},
        {"Sep 22, 2002 ", DateParts{9, 22, 2002}},
        {"Sep. 22, 2002", DateParts{9, 22, 2002}},
        {"Sep 0, 2002", std::nullopt},
        {"Sep 00, 2002", std::nullopt},
        {"Sep 32, 2002", std::nullopt},
        {"Sep 222, 2002", std::nullopt},
        {"Sep 22, 02", std::nullopt},
        {"Sep 22, 20022", std::nullopt},
        {"Sep 22, 2O02", std::nullopt},
        {"Sep 22, 2002\r", std::nullopt},
        {"Sep22, 2002", std::nullopt},
        {"Se 22, 2002", std::nullopt},
        {"Sept 22, 2002", std::nullopt},
        {"Septembre 22, 2002", std::nullopt},
        {"Mai 22, 2002", std::nullopt},
        {"S\xC3\xA9p 22, 2002", std::nullopt},
        {"Sep \xD9\xA2\xD9\xA2, 2002", std::nullopt},
        {"Sep 2\xA0, 2002", std::nullopt},
        {"<b>>", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        const QByteArray line(c.line);
        EXPECT_EQ(platform::parseEnglishDateParts(QString::fromUtf8(line)), c.parts) << c.line;
        // The result is dropped, as the byte reader may leave any of these lines to the text
        // parser.
        agree(line);
    }

    // Lines made by changing the writer's at random, from the bytes the form is made of.
    // Both kinds must come up, or the lines test nothing.
    std::mt19937 random(22092002);
    int fromBytes = 0;
    int onlyAsText = 0;
    // The last two bytes make é together but are invalid UTF-8 apart, so the changes also produce
    // lines with broken characters.
    const QByteArray alphabet("SsEePpTtJjUuLlNnYy0123456789 ,.\t\xC3\xA9");
    for (int i = 0; i < 20000; ++i) {
        QByteArray line = (i % 2 ? "Sep 22, 2002" : "September 9, 1988");
        for (int changes = 1 + int(random() % 3); changes > 0; --changes) {
            // The place may be one past the last byte, where an insert appends, a remove does
            // nothing and a replacement has to be skipped. The added 1 also keeps the divisor
            // above zero if the line were empty.
            const auto at = qsizetype(random() % (line.size() + 1));
            const char byte = alphabet[qsizetype(random() % alphabet.size())];
            switch (random() % 3) {
            case 0:
                line.insert(at, byte);
                break;
            case 1:
                line.remove(at, 1);
                break;
            default:
                if (at < line.size())
                    line[at] = byte;
            }
        }
        if (agree(line))
            ++fromBytes;
        else if (platform::parseEnglishDateParts(QString::fromUtf8(line)))
            ++onlyAsText;
    }
    EXPECT_GT(fromBytes, 200);
    EXPECT_GT(onlyAsText, 200);
}

class DateFormat : public ::testing::TestWithParam<const char *>
{
};

// The default locale is set first, so that a name taken from it would come out German under de_DE.
// In the pattern "MMMM 1, yyyy" the 1 is copied as it stands, so September 22 gives "September 1,
// 2002".
TEST_P(DateFormat, PatternsAreEnglishWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    const QDate d(2002, 9, 22);
    struct Case
    {
        const char *pattern, *expected;
    };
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
    // A date that did not parse becomes an invalid QDate, whose text is empty: the check then
    // fails without reading an empty optional.
    EXPECT_EQ(QLocale::c().toString(platform::parseEnglishDate(u"Sep 5, 2002").value_or(QDate()),
                  u"dddd, MMMM d, yyyy"),
        QStringLiteral("Thursday, September 5, 2002"));
    // The default locale belongs to the whole process, so later tests would inherit it. The checks
    // above are EXPECTs, which let a failed run still get here.
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Locales, DateFormat, ::testing::Values("en_US", "de_DE"));

TEST(Clock, TodayCanBeFixedAndReleased)
{
    platform::setToday(QDate(2002, 9, 22));
    EXPECT_EQ(platform::today(), QDate(2002, 9, 22));
    // An invalid date releases the fixed day; otherwise later tests in the same process would
    // still be in 2002.
    platform::setToday(QDate());
    EXPECT_EQ(platform::today(), QDate::currentDate());
}
