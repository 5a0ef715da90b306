/*
 * Checks how the hang monitor judges, reports and outlasts a main thread that stops answering.
 * Advance moves the time the monitor measures, loop_->RunPosted stands for the main thread
 * catching up, and each Check is one look that may change the state. A test renews the main
 * thread's timestamp first, prepares or starts the monitor, and only then lets time pass. Some
 * tests call Check by hand, while others start the monitor's own thread and must wait for what it
 * does. The outcome is read from the state and from the telemetry records; the last tests cover
 * the settings text and the form of the records.
 */
#include "plugin/shell/hang_monitor/CHangMonitor.h"
#include "plugin/shell/hang_monitor/HangMonitorSettings.h"
#include "plugin/shell/hang_monitor/HangTelemetry.h"
#include "tests/plugin/shell/hang_monitor/HangMonitorFixture.h"

#include "hostlib/diagnostics/MainThreadTimer.h"
#include "hostlib/diagnostics/WCrashHandler.h"
#include "tests/support/ExpectedAssertions.h"

#include <cstdlib>
#include <thread>

// Each test runs in a process of its own, which matters here: the threshold is read once for the process.
namespace hang_monitor_test {

using namespace std::chrono_literals;
using tessary::CHangMonitor;
using State = CHangMonitor::State;

// Copies the matching records in the order they were sent, which the check of the stack numbers
// relies on. Records of the category HangMonitorError are left out.
std::vector<TelemetryRecord> Groups(const std::vector<TelemetryRecord>& records, std::string_view category)
{
    std::vector<TelemetryRecord> groups;
    for (const auto& record : records)
        if (record.kind == TelemetryRecord::Kind::kGroup && record.category == category)
            groups.push_back(record);
    return groups;
}

// A record without the property gives a null pointer, which must be ruled out before the text is
// compared.
bool IsHangEnd(const TelemetryRecord& record)
{
    const auto* stack = record.Find("HangStack");
    return stack != nullptr && *stack == "HangEnd";
}

/// Watches the test's own thread and ticks by hand.
class ManualHangMonitorTest : public HangMonitorTest {
protected:
    ManualHangMonitorTest()
    {
        // The timestamp is renewed first so that the delay counts from here and not from some
        // earlier moment.
        MainThreadTimer::UpdateMainThreadTimestamp();
        monitor_.PrepareToWatch();
    }

    CHangMonitor monitor_;
};

TEST_F(ManualHangMonitorTest, ReportsAHangWithItsStackAndItsEnd)
{
    // Five seconds is late enough to be slow but short of a hang, and a slow main thread is a
    // state that sends no record.
    Advance(5s);
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadSlow);
    EXPECT_TRUE(telemetry_.Records().empty());

    // The loop has not run in between, so the delays add up to 11 s.
    Advance(6s);
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadHangBegin);
    const auto stack = Groups(telemetry_.Records(), "HangMonitor");
    // Stops the test here if there is no stack, because the lines below index its first record.
    ASSERT_GE(stack.size(), 2u);
    for (std::size_t number = 0; number < stack.size(); ++number) {
        EXPECT_EQ(stack[number].subcategory, "HangEvent");
        EXPECT_EQ(stack[number].subtype, "MainThread");
        EXPECT_EQ(*stack[number].Find("HangType"), "MainThread");
        EXPECT_EQ(*stack[number].Find("HangStackNumber"), std::to_string(number));
        EXPECT_NE(stack[number].Find("HangStack")->find(" - 0x"), std::string::npos);
    }
    // Kept for the end record, which must carry the same begin time so that the two can be
    // matched.
    const std::string beganAt = *stack[0].Find("HangBeginTimeStamp");
    EXPECT_EQ(beganAt, std::to_string(MainThreadTimer::CurrentTimestamp() / 10'000'000));

    // The first look moves from the beginning to the continuing hang and the second stays there.
    // Neither adds a record: a hang sends its stack once.
    monitor_.Check();
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadHangContinue);
    EXPECT_EQ(telemetry_.Records().size(), stack.size());

    loop_->RunPosted(); // the main thread catches up
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadHangEnd);
    const auto records = telemetry_.Records();
    ASSERT_EQ(records.size(), stack.size() + 1);
    const auto& end = records.back();
    EXPECT_EQ(end.subtype, "HangEvent");
    EXPECT_EQ(*end.Find("HangStack"), "HangEnd");
    // The end record has this number where stack lines have theirs, which count up from 0.
    EXPECT_EQ(*end.Find("HangStackNumber"), "2147483647");
    EXPECT_EQ(*end.Find("HangType"), "MainThread");
    EXPECT_EQ(*end.Find("HangBeginTimeStamp"), beganAt);

    // The end is a state of its own that lasts for one look; the next one returns to responsive
    // and sends nothing more.
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadResponsive);
    EXPECT_EQ(telemetry_.Records().size(), stack.size() + 1);
}

TEST_F(ManualHangMonitorTest, EndsAHangThatResolvesByTheNextTick)
{
    Advance(11s);
    monitor_.Check();
    // The main thread recovers between two looks, so the state goes from the beginning straight to
    // the end without ever continuing, and the end is still sent exactly once.
    loop_->RunPosted();
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadHangEnd);
    const auto records = telemetry_.Records();
    ASSERT_FALSE(records.empty());
    EXPECT_TRUE(IsHangEnd(records.back()));
    EXPECT_EQ(std::count_if(records.begin(), records.end(), IsHangEnd), 1);
}

TEST_F(ManualHangMonitorTest, CountsNoTimeWhilePaused)
{
    monitor_.SetPaused(true);
    Advance(60s);
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadResponsive);

    monitor_.SetPaused(false);
    // The 60 s must not turn up late: the loop has not run, yet the first look after the pause
    // finds no delay.
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadResponsive);
    EXPECT_TRUE(telemetry_.Records().empty());
}

TEST_F(ManualHangMonitorTest, RenewsOnlyWhenTheMainThreadCheckAgrees)
{
    CHangMonitor refusing;
    refusing.SetRenewCheck([] { return false; });
    refusing.PrepareToWatch();
    Advance(5s);
    refusing.Check();
    // The loop runs, but the check answers false, so the main thread is not taken as renewed and
    // the state stays slow.
    loop_->RunPosted();
    refusing.Check();
    EXPECT_EQ(refusing.CurrentState(), State::kMainThreadSlow);

    // The fixture's monitor has no refusing check and goes through the same steps; that it gets
    // back to responsive shows that the check made the difference.
    monitor_.Check();
    loop_->RunPosted();
    monitor_.Check();
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadResponsive);
}

TEST_F(ManualHangMonitorTest, KeepsItsStateOnATransitionThatHasNoRow)
{
    Advance(11s);
    monitor_.Check();
    ASSERT_EQ(monitor_.CurrentState(), State::kMainThreadHangBegin);
    const ExpectedAssertions expected{"Error in CHangMonitor::NextState"};
    // A hang that has begun has no way back to merely slow. The transition is reported, and the
    // state stays as it was instead of becoming undefined.
    monitor_.NextState(CHangMonitor::Input::kSlow);
    EXPECT_EQ(monitor_.CurrentState(), State::kMainThreadHangBegin);
}

// The second field sets a threshold of 10 s and the 0 in the fourth turns the reports off;
// HangSettingsTest has the rules.
class SilentHangMonitorTest : public HangMonitorTest {
protected:
    SilentHangMonitorTest()
        : HangMonitorTest("1,10,0,0")
    {
    }
};

TEST_F(SilentHangMonitorTest, FollowsAHangWithoutSendingReports)
{
    MainThreadTimer::UpdateMainThreadTimestamp();
    CHangMonitor monitor;
    monitor.PrepareToWatch();
    Advance(11s);
    monitor.Check();
    EXPECT_EQ(monitor.CurrentState(), State::kMainThreadHangBegin);
    loop_->RunPosted();
    monitor.Check();
    EXPECT_EQ(monitor.CurrentState(), State::kMainThreadHangEnd);
    // The states are those of a reported hang, so turning reports off silences the telemetry and
    // not the monitoring.
    EXPECT_TRUE(telemetry_.Records().empty());
}

// With no threshold every delay of 4 s or more is a hang.
class UnsetThresholdTest : public HangMonitorTest {
protected:
    UnsetThresholdTest()
        : HangMonitorTest("")
    {
    }
};

TEST_F(UnsetThresholdTest, TakesFourSecondsAsAHang)
{
    MainThreadTimer::UpdateMainThreadTimestamp();
    CHangMonitor monitor;
    monitor.PrepareToWatch();
    Advance(3900ms);
    monitor.Check();
    EXPECT_EQ(monitor.CurrentState(), State::kMainThreadResponsive);
    // 3.9 s and 0.2 s make 4.1 s. The state goes from responsive directly to a hang, with no slow
    // stage between.
    Advance(200ms);
    monitor.Check();
    EXPECT_EQ(monitor.CurrentState(), State::kMainThreadHangBegin);
}

// Must remain a function of its own, because the test looks for its name in the reported stack;
// inlined, it could vanish from there. It keeps the main thread waiting until a stack line has
// been sent.
[[gnu::noinline]] bool StallUntilReported(TelemetryLog& telemetry)
{
    return telemetry.WaitFor([](const TelemetryRecord& record) { return record.Find("HangStackNumber") != nullptr; });
}

// Polls in real time, up to 2000 times 10 ms or 20 s, and stops early once the timestamp is there.
bool WaitForHealthyReport()
{
    for (int attempt = 0; attempt < 2000 && !WCrashHandler::GetClientAppHealthyTimestamp(); ++attempt)
        std::this_thread::sleep_for(10ms);
    return WCrashHandler::GetClientAppHealthyTimestamp().has_value();
}

// The monitor's own thread, turned on by the environment alone, reads this thread's stack while it stalls.
TEST_F(UnsetThresholdTest, ReportsAStalledMainThreadFromItsOwnThread)
{
    // With the features cleared, nothing but the environment variable can ask for the monitor.
    TyFeatureManager::ClearFeatures();
    setenv("ENABLE_HANG_MONITOR", "", 1);
    MainThreadTimer::UpdateMainThreadTimestamp();
    CHangMonitor monitor;
    monitor.Start();

    Advance(6s); // stalled: nothing posted runs
    ASSERT_TRUE(StallUntilReported(telemetry_));
    loop_->RunPosted();
    EXPECT_TRUE(telemetry_.WaitFor(IsHangEnd));
    Advance(5s);
    EXPECT_TRUE(WaitForHealthyReport());
    monitor.Stop();
    unsetenv("ENABLE_HANG_MONITOR");

    const auto stack = Groups(telemetry_.Records(), "HangMonitor");
    EXPECT_TRUE(std::any_of(stack.begin(), stack.end(), [](const TelemetryRecord& line) {
        // Any line will do, since the waiting code that StallUntilReported calls lies above it on
        // the stack, to a depth that is not fixed.
        return line.Find("HangStack")->find("hang_monitor_test::StallUntilReported") != std::string::npos;
    }));
}

// Stop clears "enabled" while the thread may be setting it; ThreadSanitizer checks that this is no race.
TEST_F(HangMonitorTest, StopsCleanlyWhileTheThreadDecides)
{
    setenv("ENABLE_HANG_MONITOR", "1", 1);
    MainThreadTimer::UpdateMainThreadTimestamp();
    CHangMonitor monitor;
    // Stop follows at once, so over the rounds it can fall before, during or after the thread's
    // decision. Whichever comes first, the monitor must end up not enabled.
    for (int round = 0; round < 20; ++round) {
        monitor.Start();
        monitor.Start(); // a second Start changes nothing
        EXPECT_TRUE(monitor.IsRunning());
        monitor.Stop();
        EXPECT_FALSE(monitor.IsEnabled());
        EXPECT_FALSE(monitor.IsRunning());
    }
    monitor.Stop(); // nothing without a thread
    unsetenv("ENABLE_HANG_MONITOR");
}

// Quitting stops the monitor: it must not wait out the tick that the thread sleeps through after each look (20 ms),
// which twenty stops would then take 400 ms for.
TEST_F(HangMonitorTest, StopsWithoutWaitingForTheTick)
{
    setenv("ENABLE_HANG_MONITOR", "1", 1);
    MainThreadTimer::UpdateMainThreadTimestamp();
    CHangMonitor monitor;
    auto stopping = std::chrono::steady_clock::duration::zero();
    for (int round = 0; round < 20; ++round) {
        monitor.Start();
        // Enabled by the thread's first look, after which it waits for the next tick.
        while (!monitor.IsEnabled())
            std::this_thread::yield();
        // Real time is measured around Stop alone; starting and waiting for the first look do not
        // count.
        const auto from = std::chrono::steady_clock::now();
        monitor.Stop();
        stopping += std::chrono::steady_clock::now() - from;
    }
    // Half of the 400 ms that waiting out each tick would cost, which leaves 10 ms a stop for a
    // busy machine.
    EXPECT_LT(stopping, 200ms);
    unsetenv("ENABLE_HANG_MONITOR");
}

// The plug-in's monitor lives as long as the program, which may end on the monitor's own thread, as a report that
// ends it does: the monitor cannot wait for its thread there, and lets it go with the program.
TEST_F(UnsetThresholdTest, LetsTheProgramEndOnItsOwnThread)
{
    // In this style the child process runs the test program anew up to this test instead of
    // carrying on from a fork, which suits a test with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endOnTheMonitorThread = [] {
        const lumocore::debug::AssertionListener expected([](const lumocore::debug::Assertion&) {});
        TyFeatureManager::ClearFeatures();
        setenv("ENABLE_HANG_MONITOR", "", 1);
        MainThreadTimer::UpdateMainThreadTimestamp();
        // Static, so that std::exit destroys it, and does so on the thread that called exit, which
        // here is the monitor's own.
        static CHangMonitor lasting;
        // The first record ends the program from the thread that sends it.
        CorvaneQTLTyWrapper::SetTelemetrySink([](const TelemetryRecord&) { std::exit(0); });
        lasting.Start();
        Advance(6s);
        // The main thread gives the monitor 20 s of real time. Getting past this means that the
        // program did not end there, which exit code 2 tells apart from the expected 0.
        std::this_thread::sleep_for(20s);
        std::exit(2);
    };
    EXPECT_EXIT(endOnTheMonitorThread(), testing::ExitedWithCode(0), "");
}

TEST(HangSettingsTest, ReadsTheMetaData)
{
    struct Case {
        std::string_view text;
        int threshold;
        bool sendReports;
    };
    for (const auto& [text, threshold, sendReports] : {
             // The second field is the threshold, and a 0 in the fourth stops the reports. A
             // fourth field that is missing or no number leaves them on, a semicolon separates as
             // well as a comma, and text without a second field gives a threshold of 0.
             Case{"1,30,0,0", 30, false},
             Case{"1,30", 30, true},
             Case{"1,30,0", 30, true},
             Case{"1;12;3;1", 12, true},
             Case{"1,30,0,x", 30, true},
             Case{"", 0, true},
             Case{"7", 0, true},
             Case{"words", 0, true},
         }) {
        const auto read = tessary::hang_settings::ParseMetaData(text);
        EXPECT_EQ(read.thresholdSeconds, threshold) << text;
        EXPECT_EQ(read.sendReports, sendReports) << text;
    }
}

TEST(HangSettingsTest, MonitorsOnlyTessaryAndAllProducts)
{
    setenv("ENABLE_HANG_MONITOR", "", 1);
    for (const auto& [product, allowed] :
         {std::pair{ProductFeatureSet::kTessary, true}, std::pair{ProductFeatureSet::kAllProducts, true},
          std::pair{ProductFeatureSet::kQuirel, false}, std::pair{ProductFeatureSet::kTessaryServer, false}}) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        EXPECT_EQ(tessary::hang_settings::LocaleAllowsMonitoring(), allowed);
    }
    // The request does not depend on the locale: the last one set was kTessaryServer, which does
    // not allow monitoring, and the answer is still true until the variable is removed.
    EXPECT_TRUE(tessary::hang_settings::MonitorRequested());
    unsetenv("ENABLE_HANG_MONITOR");
    EXPECT_FALSE(tessary::hang_settings::MonitorRequested());
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
}

TEST(HangTelemetryTest, CutsLongStackLines)
{
    TelemetryLog telemetry;
    tessary::hang_telemetry::SendStack(tessary::HangType::kForceQuit, {std::string(200, 'x'), "short"}, "12");
    const auto records = telemetry.Records();
    ASSERT_EQ(records.size(), 2u);
    // 200 characters are cut to 150. The lines are numbered from 0, so the second one carries "1".
    EXPECT_EQ(*records[0].Find("HangStack"), std::string(150, 'x'));
    EXPECT_EQ(records[0].subtype, "ForceQuit");
    EXPECT_EQ(*records[1].Find("HangStackNumber"), "1");

    tessary::hang_telemetry::SendStackError(tessary::HangType::kMainThread, {}, "12");
    const auto error = telemetry.Records().back();
    EXPECT_EQ(error.category, "HangMonitorError");
    // An empty message is still sent as a property. Errors name their time HangBeginTime, where
    // stack records have HangBeginTimeStamp.
    EXPECT_EQ(*error.Find("HangErrorMessage"), "");
    EXPECT_EQ(*error.Find("HangBeginTime"), "12");
}

} // namespace hang_monitor_test
