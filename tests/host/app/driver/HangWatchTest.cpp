#include "host/app/driver/HangWatch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Steps that each end within the limit go by; the first that does not is stopped where it hangs, and named.
TEST(HangWatchDeathTest, StopsTheStepThatOutlivesTheLimitAndNamesIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            HangWatch watch(1s);
            for (int step = 1; step <= 3; ++step) {
                watch.Started("step " + std::to_string(step));
                std::this_thread::sleep_for(600ms);
            }
            watch.Started("the hung step");
            std::this_thread::sleep_for(30s);
            std::exit(0);
        },
        testing::KilledBySignal(SIGABRT), "tessary: the hung step has not ended after 1 seconds");
}

} // namespace
