// The pane layout: pane widths and margins for the default and nearby client widths,
// refused steps for tiny or minimized client areas, inner controls filling their panes.
#include "mainwindow/panelayout.h"

#include <gtest/gtest.h>

using mainwindow::layOutPanes;
using mainwindow::PaneGeometry;
using mainwindow::TwipsRect;

namespace {

// Two-pixel pane borders at 96 DPI: a default pane 2220 wide is 2160 inside.
constexpr double kBorder = 30;

PaneGeometry defaultPanes()
{
    PaneGeometry c;
    c.gridPane = {45, 60, 2220, 2175};
    c.dayPane = {2325, 60, 2220, 2175};
    c.todoPane = {4605, 60, 2220, 2175};
    c.monthTitle = {0, 0, 2160, 210};
    c.nextMonthButton = {1890, 15, 270, 225};
    c.monthGrid = {0, 255, 2160, 1860};
    c.dayHeading = {0, 0, 2160, 210};
    c.dayEditor = {15, 210, 2100, 1860};
    c.todoHeading = {0, 0, 2160, 210};
    c.todoEditor = {15, 210, 2100, 1860};
    return c;
}

} // namespace

TEST(PaneLayout, PaneWidthsAndMarginsAroundTheDefaultSize)
{
    const struct
    {
        double clientWidth;
        double paneWidth;
        double rightMargin;
    } cases[] = {{6870, 2230, 45}, {6871, 2230, 46}, {6872, 2230, 47}, {6873, 2231, 45}};
    for (const auto &c : cases) {
        const PaneGeometry out = layOutPanes(c.clientWidth, 2280, kBorder, defaultPanes());
        EXPECT_EQ(out.gridPane, (TwipsRect{45, 60, c.paneWidth, 2175})) << c.clientWidth;
        EXPECT_EQ(out.dayPane, (TwipsRect{45 + c.paneWidth + 45, 60, c.paneWidth, 2175}));
        EXPECT_EQ(out.todoPane, (TwipsRect{2 * (c.paneWidth + 45) + 45, 60, c.paneWidth, 2175}));
        EXPECT_EQ(c.clientWidth - (out.todoPane.left + out.todoPane.width), c.rightMargin)
            << c.clientWidth;
    }
}

TEST(PaneLayout, InnerControlsFillTheirPanes)
{
    const PaneGeometry out = layOutPanes(6870, 2280, kBorder, defaultPanes());
    // Inner area of a 2230 x 2175 pane: 2170 x 2115.
    EXPECT_EQ(out.monthTitle, (TwipsRect{0, 0, 2170, 210}));
    EXPECT_EQ(out.nextMonthButton, (TwipsRect{1900, 15, 270, 225}));
    EXPECT_EQ(out.monthGrid, (TwipsRect{0, 255, 2170, 1860}));
    EXPECT_EQ(out.dayHeading, (TwipsRect{0, 0, 2170, 210}));
    EXPECT_EQ(out.dayEditor, (TwipsRect{15, 210, 2155, 1905}));
    EXPECT_EQ(out.todoHeading, (TwipsRect{0, 0, 2170, 210}));
    EXPECT_EQ(out.todoEditor, (TwipsRect{15, 210, 2155, 1905}));

    // The next-month button keeps touching the grid pane's inner right edge.
    for (double clientWidth : {6870.0, 9000.0, 12345.0, 3000.0, 400.0}) {
        const PaneGeometry c = layOutPanes(clientWidth, 2280, kBorder, defaultPanes());
        EXPECT_EQ(c.nextMonthButton.left + c.nextMonthButton.width, c.gridPane.width - 2 * kBorder)
            << clientWidth;
        EXPECT_EQ(c.nextMonthButton.top, 15);
    }
}

TEST(PaneLayout, TooNarrowOrTooLowKeepsThePanes)
{
    // Width 150: no pane moves; the inner controls are laid out in the old pane sizes.
    const PaneGeometry shown = layOutPanes(6870, 2280, kBorder, defaultPanes());
    PaneGeometry squeezed = shown;
    squeezed.monthTitle.width = 100;
    squeezed.monthGrid = {0, 255, 50, 60};
    squeezed.todoEditor.height = 5;
    EXPECT_EQ(layOutPanes(150, 2280, kBorder, squeezed), shown);

    // A client height below 105: the panes keep their places although the width would fit.
    const PaneGeometry low = layOutPanes(9000, 100, kBorder, shown);
    EXPECT_EQ(low.gridPane, shown.gridPane);
    EXPECT_EQ(low.dayPane, shown.dayPane);
    EXPECT_EQ(low.todoPane, shown.todoPane);
}

TEST(PaneLayout, SmallPanesRefuseOnlyTheNegativeInnerSteps)
{
    // clientWidth 400: panes 73 wide, 13 inside; clientHeight 300: 195 high, 135 inside.
    const PaneGeometry out = layOutPanes(400, 300, kBorder, defaultPanes());
    EXPECT_EQ(out.gridPane, (TwipsRect{45, 60, 73, 195}));
    EXPECT_EQ(out.monthTitle.width, 13);
    EXPECT_EQ(out.nextMonthButton.left, 13 - 270);
    EXPECT_EQ(out.monthGrid, (TwipsRect{0, 255, 13, 1860})) << "height 135 - 255 refused";
    EXPECT_EQ(out.dayEditor, (TwipsRect{15, 210, 2100, 1860})) << "13 - 15 and 135 - 210 refused";
}

TEST(PaneLayout, MinimizedMovesNothingAndRestoringLaysOutAgain)
{
    const PaneGeometry shown = layOutPanes(6870, 2280, kBorder, defaultPanes());
    const PaneGeometry minimized = layOutPanes(0, 0, kBorder, shown);
    EXPECT_EQ(minimized, shown);
    const PaneGeometry wide = layOutPanes(9000, 3000, kBorder, minimized);
    EXPECT_EQ(wide.gridPane, (TwipsRect{45, 60, 2940, 2895}));
    EXPECT_EQ(layOutPanes(6870, 2280, kBorder, layOutPanes(0, 0, kBorder, wide)), shown);
}
