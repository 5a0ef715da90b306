#pragma once

/// Watches the main thread from a thread of its own and reports when it stops answering, with its stack.
namespace tessary {

enum class HangType : int { kNone = 0, kMainThread = 2, kForceQuit = 3 };

class IHangMonitor {
public:
    /// Takes the host's main-thread heartbeat as it stands.
    virtual void RefreshMainThreadTimestamp() = 0;
    virtual ~IHangMonitor() = default;
    /// On the main thread, once the application is up: watches the calling thread. Nothing when already started.
    virtual void Start() = 0;
    /// Ends the monitor thread and waits for it. Nothing when not started.
    virtual void Stop() = 0;
    /// While paused (the system sleeps) nothing is checked; resuming renews the heartbeat.
    virtual void SetPaused(bool paused) = 0;
    /// Sends the beginning of a hang of this type with the watched thread's stack, when stacks are collected or
    /// `force` is set.
    virtual void ReportHang(HangType type, bool force) = 0;
};

/// The process's one monitor.
[[nodiscard]] IHangMonitor& GetHangMonitor();

/// Asks Windows error reporting to send the calling thread's stack when it recovers the process, if error recovery
/// is on. Once, on the main thread, where the monitor starts. The parameter is handed to the callback unused.
void RegisterWindowsErrorRecovery(void* parameter);

} // namespace tessary
