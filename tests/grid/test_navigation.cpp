// Arrow keys inside the shown month (with and without a redraw) and the month buttons' date.
#include "grid/navigation.h"
#include "gridfixture.h"
#include "platform/dates.h"
#include "platform/virtualkeys.h"

#include <gtest/gtest.h>

namespace {

// A colour no grid uses, put where the weekday header is drawn, so a redraw shows.
const QColor kMarker(255, 0, 255);

void putMarker(platform::PictureBox &box)
{
    box.fillBox(0, 0, platform::twipsX(4), platform::twipsY(4), kMarker);
}

bool markerStands(const platform::PictureBox &box)
{
    return box.image().pixelColor(1, 1) == kMarker;
}

} // namespace

TEST(MoveDayByKey, ArrowsStayInsideTheMonthAndOtherKeysOnlyRedraw)
{
    using namespace platform;
    const struct
    {
        const char *from;
        int key;
        const char *to;
        bool redrawn;
    } cases[] = {
        {"September 30, 2002", kVkRight, "September 30, 2002", false},
        {"September 1, 2002", kVkLeft, "September 1, 2002", false},
        {"September 7, 2002", kVkUp, "September 7, 2002", false},
        {"September 24, 2002", kVkDown, "September 24, 2002", false},
        {"December 31, 2038", kVkRight, "December 31, 2038", false},
        {"January 1, 1988", kVkLeft, "January 1, 1988", false},
        {"February 28, 2001", kVkRight, "February 28, 2001", false},
        {"February 28, 2000", kVkRight, "February 29, 2000", true},
        {"September 29, 2002", kVkRight, "September 30, 2002", true},
        {"September 2, 2002", kVkLeft, "September 1, 2002", true},
        {"September 8, 2002", kVkUp, "September 1, 2002", true},
        {"September 23, 2002", kVkDown, "September 30, 2002", true},
        {"September 22, 2002", 65, "September 22, 2002", true},
        {"September 22, 2002", 13, "September 22, 2002", true},
        {"September 22, 2002", 0, "September 22, 2002", true},
    };
    for (const auto &c : cases) {
        GridFixture f(QSize(300, 250), QString::fromLatin1(c.from));
        f.draw();
        putMarker(f.box);
        Calendar3::MoveDayByKey(f.box, f.notes, c.key);
        EXPECT_EQ(f.box.tag(), QLatin1String(c.to)) << c.from << " key " << c.key;
        EXPECT_EQ(!markerStands(f.box), c.redrawn) << c.from << " key " << c.key;
        if (c.redrawn) {
            const auto day = platform::parseEnglishDate(f.box.tag())->day();
            EXPECT_EQ(f.pixelAtTwips(GridFixture::centre(f.rectOfDay(day))), QColor(0, 0, 0));
        }
    }
}

TEST(MonthStepDate, FirstOfTheMonthClampedOrToday)
{
    const QDate sep22(2002, 9, 22);
    const struct
    {
        const char *from;
        int step;
        QDate today;
        const char *to;
    } cases[] = {
        {"September 22, 2002", 1, sep22, "October 1, 2002"},
        {"September 22, 2002", -1, sep22, "August 1, 2002"},
        {"December 5, 2002", 1, sep22, "January 1, 2003"},
        {"January 31, 2003", 1, sep22, "February 1, 2003"},
        {"March 31, 2003", -1, sep22, "February 1, 2003"},
        {"August 3, 2002", 1, sep22, "September 22, 2002"},
        {"October 31, 2002", -1, sep22, "September 22, 2002"},
        {"December 1, 2038", 1, sep22, "December 1, 2038"},
        {"December 31, 2038", 1, sep22, "December 1, 2038"},
        {"December 31, 2038", 1, QDate(2038, 12, 20), "December 20, 2038"},
        {"January 1, 1988", -1, sep22, "January 1, 1988"},
        {"January 20, 1988", -1, QDate(1988, 1, 5), "January 5, 1988"},
        {"November 30, 2038", 1, QDate(2038, 12, 20), "December 20, 2038"},
        {"September 22, 2002", 1, QDate(2003, 10, 9), "October 1, 2002"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Calendar3::monthStepDate(QString::fromLatin1(c.from), c.step, c.today),
            QLatin1String(c.to))
            << c.from << " " << c.step;
    }
}
