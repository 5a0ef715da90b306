/*
 * Watches the main thread from a second thread and reports when it stops answering and when it
 * answers again. Once enabled, each tick of Run calls Check, which reads the last heartbeat, posts
 * a renewal to the main thread and passes the heartbeat's age through Classify into NextState. A
 * blocked main thread cannot run the posted renewal, so the age grows until it counts as slow or
 * hung. PrepareToWatch must run on the thread to be watched, before the monitor thread starts.
 * Stop cuts the wait between ticks short through tickMutex_ and tickEnded_.
 */
#include "plugin/shell/hang_monitor/CHangMonitor.h"

#include "plugin/shell/hang_monitor/HangMonitorSettings.h"
#include "plugin/shell/hang_monitor/HangTelemetry.h"

#include "hostlib/diagnostics/MainThreadTimer.h"
#include "hostlib/diagnostics/WCrashHandler.h"
#include "platform/display/clock/Clock.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/windows/core/Synchronization.h"

#include <cerrno>
#include <system_error>

namespace tessary {
namespace {

using State = CHangMonitor::State;
using Input = CHangMonitor::Input;

constexpr auto kTick = std::chrono::milliseconds(20);
constexpr auto kHealthyReportInterval = std::chrono::nanoseconds(5'000'000'000);
constexpr std::int64_t kResponsiveLimit = 40'000'000; // 4 s in 100 ns units
constexpr std::int64_t kTicksPerMillisecond = 10'000;

// A dash in the table, (2 or 3, slow), is a missing row.
std::map<std::pair<State, Input>, State> MakeTransitions()
{
    // With a threshold of 10 s, ages of 3, 5 and 11 s give responsive, slow and hang begin. The
    // next hung input gives hang continue, and a renewed heartbeat gives hang end, which the input
    // after that leaves again.
    return {
        {{State::kMainThreadResponsive, Input::kResponsive}, State::kMainThreadResponsive},
        {{State::kMainThreadResponsive, Input::kSlow}, State::kMainThreadSlow},
        {{State::kMainThreadResponsive, Input::kHung}, State::kMainThreadHangBegin},
        {{State::kMainThreadSlow, Input::kResponsive}, State::kMainThreadResponsive},
        {{State::kMainThreadSlow, Input::kSlow}, State::kMainThreadSlow},
        {{State::kMainThreadSlow, Input::kHung}, State::kMainThreadHangBegin},
        {{State::kMainThreadHangBegin, Input::kResponsive}, State::kMainThreadHangEnd},
        {{State::kMainThreadHangBegin, Input::kHung}, State::kMainThreadHangContinue},
        {{State::kMainThreadHangContinue, Input::kResponsive}, State::kMainThreadHangEnd},
        {{State::kMainThreadHangContinue, Input::kHung}, State::kMainThreadHangContinue},
        {{State::kMainThreadHangEnd, Input::kResponsive}, State::kMainThreadResponsive},
        {{State::kMainThreadHangEnd, Input::kSlow}, State::kMainThreadSlow},
        {{State::kMainThreadHangEnd, Input::kHung}, State::kMainThreadHangBegin},
    };
}

bool MonitoringWanted()
{
    return hang_settings::LocaleAllowsMonitoring() && hang_settings::MonitorRequested();
}

} // namespace

CHangMonitor::CHangMonitor()
    : transitions_(MakeTransitions())
{
}

CHangMonitor::~CHangMonitor()
{
    ASSERT_MSG(!monitorThread_, "The hang monitor is destroyed while its thread runs");
    if (!monitorThread_)
        return;
    // The thread must be joined or detached here, since destroying a joinable std::thread ends the
    // program through std::terminate.
    try {
        Stop();
    } catch (const std::system_error&) {
        // The program ends on the monitor thread itself, which cannot wait for itself: it goes with the program.
        monitorThread_->detach();
    }
}

void CHangMonitor::RefreshMainThreadTimestamp()
{
    mainThreadTimestamp_.exchange(MainThreadTimer::GetMainThreadLastTimestamp());
}

void CHangMonitor::Start()
{
    if (monitorThread_)
        return;
    PrepareToWatch();
    try {
        monitorThread_ = std::make_unique<std::thread>([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread was made, so running_ goes back to false; monitorThread_ is still null, which
        // lets Start be tried again.
        running_.exchange(false);
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
}

void CHangMonitor::PrepareToWatch()
{
    stackCollector_ = std::make_unique<StackTraceLogging::ThreadStackCollectorWin>(GetCurrentThreadId());
    mainThreadExecutor_ = lumocore::threads::GetRegisteredMainThread();
    // Set before the thread exists, because Run leaves its loop as soon as it finds this false.
    running_.exchange(true);
    paused_.exchange(false);
    RefreshMainThreadTimestamp();
}

void CHangMonitor::Stop()
{
    if (!monitorThread_)
        return;
    enabled_.exchange(false);
    {
        // The lock keeps the change from falling between the monitor thread's test of running_ and
        // its sleep, where the notification would be missed and the tick waited out.
        const std::lock_guard lock(tickMutex_);
        running_.exchange(false);
    }
    tickEnded_.notify_all();
    // A thread cannot join itself, so this case is refused before the join; the destructor catches
    // the exception and detaches.
    if (monitorThread_->get_id() == std::this_thread::get_id())
        throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
    monitorThread_->join();
    // The thread may have turned it on again between the clearing above and its last look at "running".
    enabled_.exchange(false);
    monitorThread_.reset();
    // Released only after the join, since ReportHang uses the collector on the monitor thread.
    stackCollector_.reset();
}

void CHangMonitor::SetPaused(bool paused)
{
    paused_.exchange(paused);
    if (paused)
        return;
    // The time spent asleep must never count as a hang.
    MainThreadTimer::UpdateMainThreadTimestamp();
    RefreshMainThreadTimestamp();
}

void CHangMonitor::Run()
{
    auto lastHealthyReport = display::Clock::now();
    while (running_.load()) {
        // The settings are asked at each tick until they say yes, and not again while the flag
        // stays set.
        if (!enabled_.load())
            enabled_.exchange(MonitoringWanted());
        if (enabled_.load()) {
            Check();
            const auto now = display::Clock::now();
            if (now - lastHealthyReport >= kHealthyReportInterval) {
                WCrashHandler::TySetClientAppHealthyTimestamp();
                lastHealthyReport = now;
            }
        }
        std::unique_lock lock(tickMutex_);
        tickEnded_.wait_for(lock, kTick, [this] { return !running_.load(); });
    }
}

void CHangMonitor::Check()
{
    if (paused_.load())
        return;
    const std::int64_t timestamp = MainThreadTimer::GetMainThreadLastTimestamp();
    mainThreadTimestamp_.exchange(timestamp);
    // With a zero timestamp the age would be the whole clock value and would pass for a hang.
    if (timestamp == 0)
        return;
    PostRenewal();
    NextState(Classify(MainThreadTimer::CurrentTimestamp() - timestamp));
}

void CHangMonitor::PostRenewal() const
{
    const auto executor = mainThreadExecutor_.lock();
    if (!executor)
        return;
    // The event carries its own copy of the check, so it needs nothing from the monitor when it
    // runs.
    executor->Post([check = renewCheck_] {
        if (!check || check())
            MainThreadTimer::UpdateMainThreadTimestamp();
    });
}

CHangMonitor::Input CHangMonitor::Classify(std::int64_t elapsed) const
{
    if (elapsed < kResponsiveLimit)
        return Input::kResponsive;
    const std::int64_t thresholdMilliseconds = std::int64_t{hang_settings::ThresholdSeconds()} * 1000;
    // Whole milliseconds are compared, and strictly: with a threshold of 5 s, an age of 50,009,999
    // units is 5000 ms and still slow, while 50,010,000 is 5001 ms and hung.
    return thresholdMilliseconds < elapsed / kTicksPerMillisecond ? Input::kHung : Input::kSlow;
}

void CHangMonitor::NextState(Input input)
{
    const State current = currentState_.load();
    State newState = current;
    if (const auto row = transitions_.find({current, input}); row != transitions_.end())
        newState = row->second;
    else
        ASSERT_FAIL("Error in CHangMonitor::NextState");

    if (newState != current) {
        ASSERT_MSG(!(current == State::kMainThreadHangContinue && newState != State::kMainThreadHangEnd),
                   "!(fCurrentState == State::kMainThreadHangContinue && newState != State::kMainThreadHangEnd)");
        // LeaveHangBegin stores the new state itself for both regular ways out, hence the return
        // below.
        if (current == State::kMainThreadHangBegin) {
            LeaveHangBegin(newState);
            if (newState == State::kMainThreadHangContinue || newState == State::kMainThreadHangEnd)
                return;
        }
    }

    // Once running_ is found cleared, a new hang still changes the state but is not reported.
    if (newState == State::kMainThreadHangBegin && running_.load() && hang_settings::SendReports())
        ReportHang(HangType::kMainThread, false);
    else if (newState == State::kMainThreadHangEnd && hang_settings::SendReports())
        EndHang(hangType_);
    currentState_.exchange(newState);
}

void CHangMonitor::LeaveHangBegin(State newState)
{
    if (newState == State::kMainThreadHangContinue) {
        currentState_.exchange(newState);
        return;
    }
    if (newState == State::kMainThreadHangEnd) {
        if (hang_settings::SendReports())
            EndHang(hangType_);
        currentState_.exchange(newState);
        return;
    }
    ASSERT_FAIL("!(fCurrentState == State::kMainThreadHangBegin && newState != State::kMainThreadHangContinue && "
                "newState != State::kMainThreadHangEnd)");
}

void CHangMonitor::ReportHang(HangType type, bool force)
{
    // Type and time are kept even when no stack is sent, as EndHang needs both. The time is that
    // of detection, not of the last heartbeat.
    hangType_ = type;
    hangBeginTime_ = MainThreadTimer::CurrentTimestamp();
    const std::string beginTime = hang_telemetry::BeginTimeText(hangBeginTime_);
    if (!(force || collectStacks_) || !stackCollector_)
        return;

    std::vector<std::string> lines;
    // True means failure here: collecting broke off, and the lines go out as an error instead of a
    // stack.
    if (stackCollector_->GetThreadStackFrames(lines))
        hang_telemetry::SendStackError(type, lines, beginTime);
    else
        hang_telemetry::SendStack(type, lines, beginTime);
}

void CHangMonitor::EndHang(HangType type)
{
    if (hangType_ == HangType::kNone)
        return;
    // NextState and LeaveHangBegin pass hangType_ itself; the parameter is a copy, so it keeps its
    // value when the field is cleared. Clearing also makes a second call for the same hang do
    // nothing.
    hangType_ = HangType::kNone;
    if (hangBeginTime_ == 0)
        return;
    hang_telemetry::SendHangEnd(type, hang_telemetry::BeginTimeText(hangBeginTime_));
    hangBeginTime_ = 0;
}

} // namespace tessary
