#pragma once

#include "plugin/shell/hang_monitor/ThreadStackCollectorWin.h"
#include "plugin/shell/hang_monitor/api/IHangMonitor.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace lumocore::threads {
class AsyncEventLoopAdaptor;
}

namespace tessary {

/// The monitor: a thread that every 20 ms compares the main thread's heartbeat with the clock, moves a small state
/// machine and reports a hang's beginning and end, and tells the crash reporter every 5 s that the client lives.
class CHangMonitor final : public IHangMonitor {
public:
    enum class State : int {
        kMainThreadResponsive = 0,
        kMainThreadSlow = 1,
        kMainThreadHangBegin = 2,
        kMainThreadHangContinue = 3,
        kMainThreadHangEnd = 4,
    };
    enum class Input : int { kSlow = 0, kHung = 1, kResponsive = 2 };

    /// Renews the heartbeat on the main thread, when this answers true. Set before Start.
    using RenewCheck = std::function<bool()>;

    CHangMonitor();
    /// Requires the monitor thread to have ended.
    ~CHangMonitor() override;
    CHangMonitor(const CHangMonitor&) = delete;
    CHangMonitor& operator=(const CHangMonitor&) = delete;

    void RefreshMainThreadTimestamp() override;
    void Start() override;
    void Stop() override;
    void SetPaused(bool paused) override;
    void ReportHang(HangType type, bool force) override;

    void SetRenewCheck(RenewCheck check) { renewCheck_ = std::move(check); }

    /// What Start does before the thread starts: watches the calling thread. With it a tick can be run by hand.
    void PrepareToWatch();
    /// One tick of the monitor thread.
    void Check();
    void NextState(Input input);
    [[nodiscard]] State CurrentState() const { return currentState_.load(); }
    [[nodiscard]] bool IsEnabled() const { return enabled_.load(); }
    [[nodiscard]] bool IsRunning() const { return running_.load(); }

private:
    void Run();
    void PostRenewal() const;
    [[nodiscard]] Input Classify(std::int64_t elapsed) const;
    void LeaveHangBegin(State newState);
    void EndHang(HangType type);

    std::atomic<std::int64_t> mainThreadTimestamp_ = 0;
    std::int64_t hangBeginTime_ = 0;
    std::atomic<bool> running_ = false;
    std::atomic<State> currentState_ = State::kMainThreadResponsive;
    std::map<std::pair<State, Input>, State> transitions_;
    // Stop clears it while the monitor thread still reads and sets it, so it is atomic too.
    std::atomic<bool> enabled_ = false;
    std::unique_ptr<std::thread> monitorThread_;
    // The thread waits out each tick here, so that Stop ends it at once rather than after the tick.
    std::mutex tickMutex_;
    std::condition_variable tickEnded_;
    std::weak_ptr<lumocore::threads::AsyncEventLoopAdaptor> mainThreadExecutor_;
    HangType hangType_ = HangType::kNone;
    bool collectStacks_ = true;
    std::unique_ptr<StackTraceLogging::ThreadStackCollectorWin> stackCollector_;
    std::atomic<bool> paused_ = false;
    RenewCheck renewCheck_;
};

} // namespace tessary
