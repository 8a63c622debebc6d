// The week on screen starts on the day of the language that the program speaks.
#include "app/translations.h"

#include <gtest/gtest.h>

TEST(FirstDayOfWeekOnScreen, TheSpokenLanguagesOwnAndSundayInEnglish)
{
    const struct
    {
        QLocale spoken;
        Qt::DayOfWeek first;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), Qt::Monday},
        {QLocale(QLocale::German, QLocale::Austria), Qt::Monday},
        // Qt's first day of the C locale is Monday, of British English too.
        {QLocale::c(), Qt::Sunday},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Sunday},
        {QLocale(QLocale::English, QLocale::UnitedStates), Qt::Sunday},
        {QLocale(QLocale::Arabic, QLocale::Egypt), Qt::Saturday},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(app::firstDayOfWeekOnScreen(c.spoken), c.first) << c.spoken.name().toStdString();
    }
}
