#include "platform/jq/Time.h"

#include "platform/display/clock/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeTest, FollowsTheProgramsClock)
{
    const display::VirtualTime virtualTime;
    const auto timer = JqCore::Time::getHiResTimer();
    const double utc = JqCore::Time::getUTCTime();
    display::Clock::Advance(std::chrono::milliseconds(1500));
    EXPECT_EQ(JqCore::Time::getHiResTimer() - timer, 1500000);
    EXPECT_EQ(JqCore::Time::getUTCTime() - utc, 1500.0);
    // Script dates count milliseconds since 1970: any machine's clock is past 2020 in them.
    EXPECT_GT(utc, 1.577e12);
}

} // namespace
