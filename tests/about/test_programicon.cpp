// The program icon: every rendering loads from the resource at its own size, and the first
// one alone.
#include "platform/programicon.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, EverySizeLoadsFromTheResource)
{
    const QIcon icon = platform::programIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> available = icon.availableSizes();
    for (int size : platform::kProgramIconSizes) {
        SCOPED_TRACE(size);
        const QPixmap pixmap(QStringLiteral(":/icons/dendra-calendar-%1.png").arg(size));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(size, size));
        EXPECT_TRUE(available.contains(QSize(size, size)));
        // Not blank: the page has opaque pixels in its middle.
        EXPECT_EQ(pixmap.toImage().pixelColor(size / 2, size / 2).alpha(), 255);
    }
    EXPECT_EQ(available.size(), qsizetype(std::size(platform::kProgramIconSizes)));
}

TEST(ProgramIcon, TheFirstRenderingAloneIsTheNearestSizeAtOrAbove)
{
    const struct
    {
        int pixels, size;
    } cases[] = {{0, 16}, {16, 16}, {17, 22}, {32, 32}, {33, 48}, {256, 256}, {300, 256}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(platform::programIconSizeFor(c.pixels), c.size);
        const QIcon icon = platform::programIcon(c.pixels);
        EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(c.size, c.size)}));
        EXPECT_FALSE(icon.pixmap(c.size).isNull());
    }
}

} // namespace
