// Weekday header names cut to fit their columns, at exactly the measured widths.
#include "platform/monthshape.h"

#include <gtest/gtest.h>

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
    for (const auto &c : cases) {
        const auto names = platform::weekdayHeaderNames(c.columnWidth, wednesday, wed);
        EXPECT_EQ(names[0], QLatin1String(c.sunday)) << c.columnWidth;
        EXPECT_EQ(names[3], QLatin1String(c.wednesdayName)) << c.columnWidth;
    }
    const auto full = platform::weekdayHeaderNames(1000, wednesday, wed);
    EXPECT_EQ(full[6], QStringLiteral("Saturday"));
    EXPECT_EQ(platform::weekdayHeaderNames(300, wednesday, wed)[4], QStringLiteral("T"));
}
