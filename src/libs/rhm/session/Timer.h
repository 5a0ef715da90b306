#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// Calls back on a thread of its own, one interval after it starts and, when it repeats, one interval after each
/// call returned. The callback may destroy the timer that runs it.

namespace CorvaneRHM {

class Timer {
public:
    /// Throws std::system_error when the thread cannot be started.
    Timer(std::function<void()> callback, std::uint64_t intervalMs, bool repeat);
    ~Timer();

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void stop();

private:
    struct Impl {
        std::function<void()> callback;
        std::uint64_t intervalMs = 0;
        bool stopped = false;
        std::mutex mutex;
        std::condition_variable wake;
    };

    static void run(const std::shared_ptr<Impl>& state, bool repeat);

    std::shared_ptr<Impl> state_;
    std::thread thread_;
};

} // namespace CorvaneRHM
