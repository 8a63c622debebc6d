// Weekday header names cut to fit their columns, at exactly the measured widths, in English and
// in another language.
#include "platform/monthshape.h"

#include <gtest/gtest.h>

// Compares a column width with the measured widths of the full and the short Wednesday, and checks
// which of three forms comes back: full name, short name or first letter. The names are indexed
// from Sunday at 0 to Saturday at 6, and one form applies to the whole row. The widths are plain
// numbers, so no font affects the result.
TEST(WeekdayHeaderNames, CutAtTheMeasuredWidths)
{
    const float wednesday = 855, wed = 330;
    const struct
    {
        float columnWidth;
        const char *sunday;
        const char *wednesdayName;
    } cases[] = {
        {856, "Sunday", "Wednesday"},
        {855, "Sun", "Wed"},
        {331, "Sun", "Wed"},
        {330, "S", "W"},
        {100, "S", "W"},
    };
    // A name needs a column strictly wider than itself: 856 fits the 855 of the full name, while
    // exactly 855 falls to the short form and exactly 330 to one letter.
    for (const auto &c : cases) {
        const auto names = platform::weekdayHeaderNames(c.columnWidth, wednesday, wed);
        EXPECT_EQ(names[0], QLatin1String(c.sunday)) << c.columnWidth;
        EXPECT_EQ(names[3], QLatin1String(c.wednesdayName)) << c.columnWidth;
    }
    const auto full = platform::weekdayHeaderNames(1000, wednesday, wed);
    EXPECT_EQ(full[6], QStringLiteral("Saturday"));
    EXPECT_EQ(platform::weekdayHeaderNames(300, wednesday, wed)[4], QStringLiteral("T"));
}

TEST(WeekdayHeaderNames, OtherLanguagesUseTheirOwnShortNames)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const float mittwoch = 855, mi = 330;
    const struct
    {
        float columnWidth;
        const char *sunday;
        const char *wednesdayName;
    } cases[] = {{856, "Sonntag", "Mittwoch"}, {855, "So.", "Mi."}, {330, "S", "M"}};
    for (const auto &c : cases) {
        // The locale argument supplies the names, including the dot in "So."; the calls without it
        // expect English.
        const auto names = platform::weekdayHeaderNames(c.columnWidth, mittwoch, mi, german);
        EXPECT_EQ(names[0], QString::fromUtf8(c.sunday)) << c.columnWidth;
        EXPECT_EQ(names[3], QString::fromUtf8(c.wednesdayName)) << c.columnWidth;
    }
}
