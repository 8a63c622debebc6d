// fitOntoScreen: a saved window moved onto a smaller screen first, and shrunk only when it
// cannot fit by moving.
#include "mainwindow/screenfit.h"

#include <gtest/gtest.h>

// Runs a table of window frames through fitOntoScreen, each with the area it may use and the frame
// expected back, so a further case needs only a further row.
TEST(FitOntoScreen, MovesFirstThenShrinks)
{
    const QRect screen(0, 0, 1280, 800);
    // A frame 1200 wide at x 400 would end at 1600 on a screen 1280 wide, so it moves 320 left to
    // x 80 and keeps its size. One 1600 wide fits nowhere, so it goes to x 0 and is cut to 1280.
    const struct
    {
        const char *name;
        QRect frame, available, fitted;
    } cases[] = {
        {"inside stays", {100, 80, 458, 200}, screen, {100, 80, 458, 200}},
        {"touching the edges stays", {0, 0, 1280, 800}, screen, {0, 0, 1280, 800}},
        {"past the right edge moves left", {400, 100, 1200, 400}, screen, {80, 100, 1200, 400}},
        {"past the bottom moves up", {100, 700, 500, 300}, screen, {100, 500, 500, 300}},
        {"left of and above the screen moves in", {-300, -50, 500, 300}, screen, {0, 0, 500, 300}},
        {"wider than the screen shrinks to it", {200, 100, 1600, 400}, screen, {0, 100, 1280, 400}},
        {"higher than the screen shrinks to it", {100, 100, 500, 1000}, screen, {100, 0, 500, 800}},
        {"wholly on another screen's place comes over", {1700, 900, 400, 300}, screen,
            {880, 500, 400, 300}},
        {"a screen not at the origin, its panels left out", {0, 0, 600, 400}, {1280, 24, 1024, 744},
            {1280, 24, 600, 400}},
        {"no screen known leaves it", {400, 100, 1200, 400}, QRect(), {400, 100, 1200, 400}},
    };
    // EXPECT_EQ lets the loop go on after a failure, so the name tells which rows failed.
    for (const auto &c : cases)
        EXPECT_EQ(mainwindow::fitOntoScreen(c.frame, c.available), c.fitted) << c.name;
}
