// leastClientSize: the pane layout turned round. At the size it gives, layOutPanes gives the
// panes what they need; a twip less and they get less.
#include "mainwindow/leastsize.h"
#include "mainwindow/panelayout.h"

#include <gtest/gtest.h>

namespace {

mainwindow::PaneGeometry laidOut(double width, double height)
{
    mainwindow::PaneGeometry start;
    start.gridPane = {45, 60, 2220, 2175};
    return mainwindow::layOutPanes(width, height, 30, start);
}

} // namespace

TEST(LeastClientSize, ThePanesGetWhatTheyNeedAndNoLess)
{
    const struct
    {
        double innerWidth, innerHeight;
    } cases[] = {{2100, 1800}, {2170, 2115}, {1903.4, 1500.5}, {2401, 977}, {3000.9, 3000.1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.innerWidth);
        const mainwindow::ClientTwips least
            = mainwindow::leastClientSize(c.innerWidth, c.innerHeight, 30, 45, 60);
        const mainwindow::PaneGeometry panes = laidOut(least.width, least.height);
        for (const auto &pane : {panes.gridPane, panes.dayPane, panes.todoPane}) {
            EXPECT_GE(pane.width - 60, c.innerWidth);
            EXPECT_GE(pane.height - 60, c.innerHeight);
        }
        // Room for the third pane and the margin to its right.
        EXPECT_LE(panes.todoPane.left + panes.todoPane.width, least.width);
        EXPECT_LT(laidOut(least.width - 1, least.height).gridPane.width - 60, c.innerWidth);
        EXPECT_LT(laidOut(least.width, least.height - 1).gridPane.height - 60, c.innerHeight);
    }
}
