// The first paint: one signal for what waits for it, and the start-up measure's report, one
// line when asked and none otherwise.
#include "mainwindow/firstpaint.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// What the reporter writes while a window is shown and painted twice; it must signal once.
std::string outputOfShowingAWindow()
{
    testing::internal::CaptureStdout();
    {
        QWidget window;
        window.resize(200, 100);
        auto *firstPaint = new mainwindow::FirstPaint(&window);
        QSignalSpy painted(firstPaint, &mainwindow::FirstPaint::painted);
        window.show();
        EXPECT_TRUE(painted.isEmpty()) << "not before the window is painted";
        (void)QTest::qWaitForWindowExposed(&window);
        window.repaint();
        window.update();
        QTest::qWait(20);
        EXPECT_EQ(painted.count(), 1);
    }
    return testing::internal::GetCapturedStdout();
}

TEST(FirstPaintReport, SilentWithoutTheVariable)
{
    // The variable may already be set in the environment the tests run in.
    qunsetenv("DENDRA_REPORT_FIRST_PAINT");
    EXPECT_EQ(outputOfShowingAWindow(), "");
}

TEST(FirstPaintReport, OneLineWithTheSteadyClockTimeOfThePaint)
{
    const long long before = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    qputenv("DENDRA_REPORT_FIRST_PAINT", "1");
    const std::string out = outputOfShowingAWindow();
    qunsetenv("DENDRA_REPORT_FIRST_PAINT");
    const long long after = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                                .count();

    // rfind with position 0 can match only at the start, so this tests for the prefix.
    ASSERT_EQ(out.rfind("first-paint ", 0), 0u) << out;
    ASSERT_EQ(out.find('\n'), out.size() - 1) << "exactly one line: " << out;
    // Skips the 12 characters of "first-paint " and reads the number, in nanoseconds of the same
    // steady clock as `before` and `after`.
    const long long paintedAt = std::stoll(out.substr(12));
    EXPECT_GT(paintedAt, before);
    EXPECT_LT(paintedAt, after);
}

} // namespace
