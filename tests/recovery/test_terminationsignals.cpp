// SIGTERM, SIGHUP and SIGINT arrive as a Qt signal on the event loop, and only while caught.
#include "recovery/terminationsignals.h"

#include <QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(TerminationSignals, EachSignalArrivesOnTheEventLoop)
{
    recovery::TerminationSignals catcher;
    ASSERT_TRUE(catcher.isActive());
    // A second catcher in the same process stays inactive and leaves the first in place.
    {
        const recovery::TerminationSignals second;
        EXPECT_FALSE(second.isActive());
    }
    QSignalSpy received(&catcher, &recovery::TerminationSignals::received);
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(received.count(), 0) << "nothing happens inside the handler";
        ASSERT_TRUE(received.wait(2000)) << number;
        EXPECT_EQ(received.takeFirst().at(0).toInt(), number);
    }
}

TEST(TerminationSignals, TheHandlersBeforeComeBackAfterwards)
{
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &before), 0);
    {
        const recovery::TerminationSignals catcher;
        struct sigaction during = {};
        ::sigaction(SIGHUP, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after = {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
