// The twips arithmetic without a screen: the resolution's ratio and the rounding to pixels.
#include "platform/twipsarithmetic.h"

#include <gtest/gtest.h>

// An inch has 1440 twips, so 96 dpi gives 1440 / 96 = 15 and 192 dpi gives 7.5; zero and negative
// resolutions count as 96.
TEST(TwipsArithmetic, RatioOfAResolutionWithUnknownAsNinetySixDpi)
{
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelAt(96), 15.0);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelAt(192), 7.5);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelAt(0), 15.0);
    EXPECT_DOUBLE_EQ(platform::twipsPerPixelAt(-1), 15.0);
}

TEST(TwipsArithmetic, PlacesLandOnTheNearestPixel)
{
    const struct
    {
        double twips;
        double twipsPerPixel;
        int pixels;
    } cases[] = {{2160, 15, 144}, {7, 15, 0}, {8, 15, 1}, {2160, 7.5, 288}, {-8, 15, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(platform::pixelsOf(c.twips, c.twipsPerPixel), c.pixels) << c.twips;
        // Rounding loses up to half a pixel: 8 twips at 15 become 1 pixel, which is 15 twips
        // again, 7 away and within the 7.5 allowed.
        EXPECT_NEAR(platform::twipsOf(c.pixels, c.twipsPerPixel), c.twips, c.twipsPerPixel / 2);
    }
}
