#pragma once

#include "platform/lumo/core/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

/// The main thread's loop, which the test runs by hand.
class TestLoop final : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    void Post(std::function<void()> call, unsigned) override
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        posted_.notify_all();
    }

    /// Runs what is posted until the condition holds; false after the patience, in real time, runs out.
    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!condition()) {
            std::unique_lock lock(mutex_);
            if (!posted_.wait_until(lock, deadline, [this] { return !calls_.empty(); }))
                return false;
            auto call = std::move(calls_.front());
            calls_.pop_front();
            lock.unlock();
            call();
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};
