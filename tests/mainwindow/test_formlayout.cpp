// The pane layout: pane widths and margins for the designed and nearby client widths,
// refused steps for tiny or minimized client areas, inner controls filling their panes.
#include "mainwindow/formlayout.h"

#include <gtest/gtest.h>

using mainwindow::FormControls;
using mainwindow::layoutForm;
using mainwindow::TwipsRect;

namespace {

// Two-pixel pane borders at 96 DPI: a designed pane 2220 wide is 2160 inside.
constexpr double kBorder = 30;

FormControls designed()
{
    FormControls c;
    c.Picture1_2 = {45, 60, 2220, 2175};
    c.Picture1_0 = {2325, 60, 2220, 2175};
    c.Picture1_1 = {4605, 60, 2220, 2175};
    c.Label1_0 = {0, 0, 2160, 210};
    c.CalCommand2_0 = {1890, 15, 270, 225};
    c.CalendarPic1_0 = {0, 255, 2160, 1860};
    c.Label1_3 = {0, 0, 2160, 210};
    c.Text1_0 = {15, 210, 2100, 1860};
    c.Label1_1 = {0, 0, 2160, 210};
    c.Text1_1 = {15, 210, 2100, 1860};
    return c;
}

} // namespace

TEST(FormLayout, PaneWidthsAndMarginsAroundTheDesignedSize)
{
    const struct
    {
        double SW;
        double paneWidth;
        double rightMargin;
    } cases[] = {{6870, 2230, 45}, {6871, 2230, 46}, {6872, 2230, 47}, {6873, 2231, 45}};
    for (const auto &c : cases) {
        const FormControls out = layoutForm(c.SW, 2280, kBorder, designed());
        EXPECT_EQ(out.Picture1_2, (TwipsRect{45, 60, c.paneWidth, 2175})) << c.SW;
        EXPECT_EQ(out.Picture1_0, (TwipsRect{45 + c.paneWidth + 45, 60, c.paneWidth, 2175}));
        EXPECT_EQ(out.Picture1_1, (TwipsRect{2 * (c.paneWidth + 45) + 45, 60, c.paneWidth, 2175}));
        EXPECT_EQ(c.SW - (out.Picture1_1.left + out.Picture1_1.width), c.rightMargin) << c.SW;
    }
}

TEST(FormLayout, InnerControlsFillTheirPanes)
{
    const FormControls out = layoutForm(6870, 2280, kBorder, designed());
    // Inner area of a 2230 x 2175 pane: 2170 x 2115.
    EXPECT_EQ(out.Label1_0, (TwipsRect{0, 0, 2170, 210}));
    EXPECT_EQ(out.CalCommand2_0, (TwipsRect{1900, 15, 270, 225}));
    EXPECT_EQ(out.CalendarPic1_0, (TwipsRect{0, 255, 2170, 1860}));
    EXPECT_EQ(out.Label1_3, (TwipsRect{0, 0, 2170, 210}));
    EXPECT_EQ(out.Text1_0, (TwipsRect{15, 210, 2155, 1905}));
    EXPECT_EQ(out.Label1_1, (TwipsRect{0, 0, 2170, 210}));
    EXPECT_EQ(out.Text1_1, (TwipsRect{15, 210, 2155, 1905}));

    // The next-month button keeps touching the grid pane's inner right edge.
    for (double SW : {6870.0, 9000.0, 12345.0, 3000.0, 400.0}) {
        const FormControls c = layoutForm(SW, 2280, kBorder, designed());
        EXPECT_EQ(c.CalCommand2_0.left + c.CalCommand2_0.width, c.Picture1_2.width - 2 * kBorder)
            << SW;
        EXPECT_EQ(c.CalCommand2_0.top, 15);
    }
}

TEST(FormLayout, TooNarrowOrTooLowKeepsThePanes)
{
    // Width 150: no pane moves; the inner controls are laid out in the old pane sizes.
    const FormControls shown = layoutForm(6870, 2280, kBorder, designed());
    FormControls squeezed = shown;
    squeezed.Label1_0.width = 100;
    squeezed.CalendarPic1_0 = {0, 255, 50, 60};
    squeezed.Text1_1.height = 5;
    EXPECT_EQ(layoutForm(150, 2280, kBorder, squeezed), shown);

    // A client height below 105: the panes keep their places although the width would fit.
    const FormControls low = layoutForm(9000, 100, kBorder, shown);
    EXPECT_EQ(low.Picture1_2, shown.Picture1_2);
    EXPECT_EQ(low.Picture1_0, shown.Picture1_0);
    EXPECT_EQ(low.Picture1_1, shown.Picture1_1);
}

TEST(FormLayout, SmallPanesRefuseOnlyTheNegativeInnerSteps)
{
    // SW 400: panes 73 wide, 13 inside; SH 300: 195 high, 135 inside.
    const FormControls out = layoutForm(400, 300, kBorder, designed());
    EXPECT_EQ(out.Picture1_2, (TwipsRect{45, 60, 73, 195}));
    EXPECT_EQ(out.Label1_0.width, 13);
    EXPECT_EQ(out.CalCommand2_0.left, 13 - 270);
    EXPECT_EQ(out.CalendarPic1_0, (TwipsRect{0, 255, 13, 1860})) << "height 135 - 255 refused";
    EXPECT_EQ(out.Text1_0, (TwipsRect{15, 210, 2100, 1860})) << "13 - 15 and 135 - 210 refused";
}

TEST(FormLayout, MinimizedMovesNothingAndRestoringLaysOutAgain)
{
    const FormControls shown = layoutForm(6870, 2280, kBorder, designed());
    const FormControls minimized = layoutForm(0, 0, kBorder, shown);
    EXPECT_EQ(minimized, shown);
    const FormControls wide = layoutForm(9000, 3000, kBorder, minimized);
    EXPECT_EQ(wide.Picture1_2, (TwipsRect{45, 60, 2940, 2895}));
    EXPECT_EQ(layoutForm(6870, 2280, kBorder, layoutForm(0, 0, kBorder, wide)), shown);
}
