// The first-paint report of the start-up measure: one line when asked, none otherwise.
#include "mainwindow/firstpaint.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// What the reporter writes while a window is shown and painted twice.
std::string outputOfShowingAWindow()
{
    // Capture starts before the window exists and is read after the inner block has destroyed it,
    // so output from its whole life is included.
    testing::internal::CaptureStdout();
    {
        QWidget window;
        window.resize(200, 100);
        mainwindow::reportFirstPaintIfAsked(&window);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        window.repaint();
        window.update();
        // update() only schedules a paint, so the event loop must run for it to happen. A reporter
        // that didn't stop after the first paint would then write a second line.
        QTest::qWait(20);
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
