// dendra stats: the figures of the whole diary and of a year, as lines and as JSON, with and
// without the text repeated over the years, and its usage errors.
#include "dendrarun.h"

using namespace cli_tests;

namespace {

// The small diary with a holiday on the same day in five years.
QByteArray withHoliday()
{
    QByteArray file = fixtureDiary();
    for (int year = 1990; year <= 1994; ++year)
        file += "<b>>\r\nDec 25, " + QByteArray::number(year) + "\r\nChristmas Day\r\n";
    return file;
}

} // namespace

TEST(Stats, FiguresAsLinesAndAsJson)
{
    DendraHome home;
    home.write(withHoliday());
    const struct
    {
        QStringList arguments;
        const char *out;
    } cases[] = {
        // Sep 21 to 23 in a row up to today, the 22nd; 14 days between Sep 25 and Oct 10; with
        // the holidays, the years from Christmas 1994 to September 21, 2002.
        {{"stats", "--json"},
            R"({"busiest_month":"2002-09","busiest_weekday":"Sunday","current_streak":2,)"
            R"("days":5,"longest_gap":14,"longest_streak":3,"words":11})"},
        {{"stats", "--json", "--all-text"},
            R"({"busiest_month":"2002-09","busiest_weekday":"Sunday","current_streak":2,)"
            R"("days":10,"longest_gap":2826,"longest_streak":3,"words":21})"},
        {{"stats", "--year", "1990", "--json"},
            R"({"busiest_month":null,"busiest_weekday":null,"current_streak":0,"days":0,)"
            R"("longest_gap":0,"longest_streak":0,"words":0})"},
        {{"stats", "--year", "1990", "--all-text", "--json"},
            R"({"busiest_month":"1990-12","busiest_weekday":"Tuesday","current_streak":0,)"
            R"("days":1,"longest_gap":0,"longest_streak":1,"words":2})"},
        {{"stats", "--year", "2002"},
            "Days written: 5\nWords: 11\nCurrent streak: 2 days\nLongest streak: 3 days\n"
            "Longest gap: 14 days\nBusiest month: September 2002\nBusiest weekday: Sunday"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Ran ran = home.run(c.arguments);
        EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
        EXPECT_EQ(ran.out.toStdString(), std::string(c.out) + "\n");
    }
    EXPECT_EQ(home.read(), withHoliday());
}

TEST(Stats, UsageErrors)
{
    DendraHome home;
    home.write(fixtureDiary());
    for (const QStringList &arguments : {QStringList{"stats", "--year", "2039"},
             QStringList{"stats", "--year", "soon"}, QStringList{"stats", "2002"}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Ran ran = home.run(arguments);
        EXPECT_EQ(ran.status, 2);
        EXPECT_TRUE(ran.out.isEmpty());
        EXPECT_TRUE(ran.err.contains(u"Usage: dendra")) << ran.err.toStdString();
    }
}
