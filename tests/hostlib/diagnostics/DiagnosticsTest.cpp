/*
 * Tests three small diagnostic services: grouped telemetry, the main thread's timestamp and the
 * performance log. Telemetry records are caught by a sink that the fixture installs, so a test
 * sees what was sent and when. The timing tests run on a virtual clock that moves when they
 * advance it, which lets them compare exact values.
 */
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/diagnostics/MainThreadTimer.h"
#include "hostlib/diagnostics/PerformanceLogger.h"

#include "platform/display/clock/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class TelemetryTest : public testing::Test {
protected:
    TelemetryTest()
    {
        // The sink writes into this fixture, so the destructor has to remove it; a later record
        // would otherwise go to a destroyed object.
        CorvaneQTLTyWrapper::SetTelemetrySink([this](const TelemetryRecord& record) { sent_.push_back(record); });
    }
    ~TelemetryTest() override { CorvaneQTLTyWrapper::SetTelemetrySink({}); }

    std::vector<TelemetryRecord> sent_;
};

TEST_F(TelemetryTest, SendsAGroupWhenItsEventEnds)
{
    std::int32_t group = 0;
    {
        QK_GroupEvent event;
        ASSERT_TRUE(CorvaneQTLTyWrapper::Ty_UTNewDataGroup("Cat", "Sub", "Type", group, event));
        EXPECT_TRUE(CorvaneQTLTyWrapper::Ty_UTAddToGroup(group, "A", "1", event));
        EXPECT_TRUE(CorvaneQTLTyWrapper::Ty_UTAddToGroup(group, "B", "2", event));
        // An ID that this event did not open is refused, and "C" does not appear in the record
        // sent.
        EXPECT_FALSE(CorvaneQTLTyWrapper::Ty_UTAddToGroup(group + 1, "C", "3", event));
        // Nothing goes out while the event lives; the end of its scope sends the whole group as
        // one record.
        EXPECT_TRUE(sent_.empty());
    }
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].kind, TelemetryRecord::Kind::kGroup);
    EXPECT_EQ(sent_[0].subtype, "Type");
    EXPECT_EQ(sent_[0].data, (std::vector<std::pair<std::string, std::string>>{{"A", "1"}, {"B", "2"}}));
}

TEST_F(TelemetryTest, EndsAnOpenGroupWhenTheEventOpensAnother)
{
    QK_GroupEvent event;
    std::int32_t first = 0;
    std::int32_t second = 0;
    ASSERT_TRUE(CorvaneQTLTyWrapper::Ty_UTNewDataGroup("One", "", "", first, event));
    // An event holds one open group at a time. Opening "Two" sends "One", which is why the late
    // addition fails and exactly one record has arrived.
    ASSERT_TRUE(CorvaneQTLTyWrapper::Ty_UTNewDataGroup("Two", "", "", second, event));
    EXPECT_NE(first, second);
    EXPECT_FALSE(CorvaneQTLTyWrapper::Ty_UTAddToGroup(first, "late", "x", event));
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].category, "One");
    EXPECT_FALSE(CorvaneQTLTyWrapper::Ty_UTNewDataGroup("", "", "", first, event));
}

TEST(MainThreadTimerTest, StampsTheWallTimeInHundredsOfNanoseconds)
{
    const display::VirtualTime time;
    MainThreadTimer::UpdateMainThreadTimestamp();
    const auto stamped = MainThreadTimer::GetMainThreadLastTimestamp();
    EXPECT_EQ(stamped, MainThreadTimer::CurrentTimestamp());
    display::Clock::Advance(1500ms);
    // 1500 ms are 1.5 s, and at 10,000,000 units of 100 ns a second that makes 15,000,000.
    EXPECT_EQ(MainThreadTimer::CurrentTimestamp() - stamped, 15'000'000);
    // The stored stamp stays where it was until the next update, however far the clock moves.
    EXPECT_EQ(MainThreadTimer::GetMainThreadLastTimestamp(), stamped);
}

TEST(PerformanceLoggerTest, TimesByTheProgramsClockAndKeepsWhatIsLoggedInOrder)
{
    const display::VirtualTime virtualTime;
    const std::int64_t start = PerformanceLogger::GetCurrentTime();
    display::Clock::Advance(250ms);
    EXPECT_EQ(PerformanceLogger::GetElapsedTime(start), 250);

    // The log is shared by the whole program and may already hold entries, so the test counts from
    // its present size.
    const std::size_t before = PerformanceLogger::LoggedEntries().size();
    PerformanceLogger::LogToGroup("kGroup_Startup", "A", PerformanceLogger::GetElapsedTime(start));
    PerformanceLogger::LogToGroup("kGroup_Other", "B", 7);
    const auto entries = PerformanceLogger::LoggedEntries();
    ASSERT_EQ(entries.size(), before + 2);
    EXPECT_EQ(entries[before], (PerformanceLogger::Entry{"kGroup_Startup", "A", 250}));
    EXPECT_EQ(entries[before + 1], (PerformanceLogger::Entry{"kGroup_Other", "B", 7}));
}

TEST(PerformanceLoggerTest, TimesFromAKeysStartUntilItIsForgotten)
{
    const display::VirtualTime virtualTime;
    EXPECT_EQ(PerformanceLogger::GetElapsedTimeForKey("TestNeverStarted", false), 0);
    PerformanceLogger::SetStartTimeForKey("TestStart");
    display::Clock::Advance(40ms);
    EXPECT_EQ(PerformanceLogger::GetElapsedTimeForKey("TestStart", false), 40);
    display::Clock::Advance(60ms);
    // Passing true forgets the key after reading it. The reading still covers the full 40 + 60 ms,
    // since the earlier one with false left the start alone.
    EXPECT_EQ(PerformanceLogger::GetElapsedTimeForKey("TestStart", true), 100);
    EXPECT_EQ(PerformanceLogger::GetElapsedTimeForKey("TestStart", false), 0) << "forgotten";
}

} // namespace
