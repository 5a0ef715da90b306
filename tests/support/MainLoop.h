#pragma once

// The main thread's loop, for tests that have no interface: calls that other threads hand to the main thread wait
// here until the test runs them.

#include "platform/lumo/core/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class MainLoop : public lumocore::threads::AsyncEventLoopAdaptor {
public:
    void Post(std::function<void()> call, unsigned) override
    {
        {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        posted_.notify_all();
    }

    /// Runs the calls that arrive until `done` holds or the time is up; false then.
    template <typename Predicate>
    bool RunUntil(Predicate done, std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done()) {
            std::unique_lock lock(mutex_);
            if (!posted_.wait_until(lock, deadline, [this] { return !calls_.empty(); }))
                return done();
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

/// Registers a MainLoop as the main thread's for the life of the fixture.
class MainLoopTest : public testing::Test {
protected:
    MainLoopTest() { lumocore::threads::RegisterMainThread(loop_); }
    ~MainLoopTest() override { lumocore::threads::RegisterMainThread(nullptr); }

    std::shared_ptr<MainLoop> loop_ = std::make_shared<MainLoop>();
};
