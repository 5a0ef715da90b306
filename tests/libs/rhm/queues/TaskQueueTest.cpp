#include "libs/rhm/queues/TaskQueue.h"
#include "libs/rhm/queues/ThreadPriority.h"
#include "libs/rhm/queues/Win32ConcurrentQueue.h"
#include "libs/rhm/queues/WindowsTaskQueueSerial.h"
#include "tests/libs/rhm/support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace CorvaneRHM;
using namespace std::chrono_literals;

namespace {

/// Counts down to zero; waiting for it never takes longer than the patience given.
class Latch {
public:
    explicit Latch(int count)
        : count_(count)
    {
    }
    void arrive()
    {
        // Notified under the lock: a waiter that wakes may destroy the latch at once.
        const std::lock_guard lock(mutex_);
        --count_;
        zero_.notify_all();
    }
    bool wait(std::chrono::milliseconds patience = 10s)
    {
        std::unique_lock lock(mutex_);
        return zero_.wait_for(lock, patience, [this] { return count_ <= 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable zero_;
    int count_;
};

} // namespace

TEST(SerialQueue, RunsJobsOneAtATimeInTheOrderOfEachThreadsDispatch)
{
    auto queue = defaultTaskQueueProvider()->createSerialQueue(TaskQueuePriority::Default);
    constexpr int kThreads = 4;
    constexpr int kJobs = 200;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::vector<std::vector<int>> seen(kThreads);
    Latch done(kThreads * kJobs);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kJobs; ++i) {
                queue->dispatch([&, t, i] {
                    if (running.fetch_add(1) != 0)
                        overlapped = true;
                    seen[t].push_back(i);
                    running.fetch_sub(1);
                    done.arrive();
                });
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    ASSERT_TRUE(done.wait());
    EXPECT_FALSE(overlapped);
    for (const auto& order : seen) {
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kJobs));
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    }
}

TEST(SerialQueue, RunsEveryJobLeftWhenItIsDestroyed)
{
    auto queue = std::make_shared<WindowsTaskQueueSerial>(TaskQueuePriority::Default);
    auto order = std::make_shared<std::vector<int>>();
    auto done = std::make_shared<Latch>(100);
    auto gate = std::make_shared<Latch>(1);
    queue->dispatch([gate] { gate->wait(); });
    for (int i = 0; i < 100; ++i)
        queue->dispatch([order, done, i] {
            order->push_back(i);
            done->arrive();
        });

    const auto before = std::chrono::steady_clock::now();
    queue.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "the destructor does not wait";
    gate->arrive();
    ASSERT_TRUE(done->wait());
    ASSERT_EQ(order->size(), 100U);
    EXPECT_TRUE(std::is_sorted(order->begin(), order->end()));
}

TEST(SerialQueue, NeverRunsAJobInsideDispatch)
{
    auto queue = defaultTaskQueueProvider()->createSerialQueue(TaskQueuePriority::Default);
    Latch done(1);
    std::thread::id ranOn;
    const auto caller = std::this_thread::get_id();
    queue->dispatch([&] {
        ranOn = std::this_thread::get_id();
        done.arrive();
    });
    ASSERT_TRUE(done.wait());
    EXPECT_NE(ranOn, caller);
}

TEST(SerialQueue, AnUnknownPriorityRunsAtNormalPriority)
{
    auto queue = std::make_shared<WindowsTaskQueueSerial>(static_cast<TaskQueuePriority>(7));
    Latch done(1);
    int priority = -99;
    queue->dispatch([&] {
        priority = currentThreadPriority();
        done.arrive();
    });
    ASSERT_TRUE(done.wait());
    EXPECT_EQ(priority, kThreadPriorityNormal);
}

TEST(SerialQueue, LogsAJobsExceptionAndGoesOn)
{
    const RecordingLogger logger(RHM_LOG_LEVEL_ERROR);
    auto queue = defaultTaskQueueProvider()->createSerialQueue(TaskQueuePriority::Default);
    Latch done(1);
    queue->dispatch([] { throw std::runtime_error("disk full"); });
    queue->dispatch([] { throw 42; });
    queue->dispatch([&] { done.arrive(); });
    ASSERT_TRUE(done.wait());
    const auto entries = logger.entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].category, "rhm.exception");
    EXPECT_EQ(entries[0].tag, "threadProc");
    EXPECT_EQ(entries[0].message, "rhm-cpp v9.19.0 Exception caught in task dispatch: disk full");
    EXPECT_EQ(entries[1].message, "rhm-cpp v9.19.0 Unknown exception caught in task dispatch");
}

TEST(ConcurrentQueue, RunsAtMostTenJobsAtOnce)
{
    auto queue = defaultConcurrentQueue(TaskQueuePriority::Default);
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    Latch tenStarted(10);
    Latch release(1);
    Latch done(11);
    for (int i = 0; i < 11; ++i) {
        queue->dispatch([&] {
            const int now = running.fetch_add(1) + 1;
            int seen = most.load();
            while (now > seen && !most.compare_exchange_weak(seen, now)) { }
            tenStarted.arrive();
            release.wait();
            running.fetch_sub(1);
            done.arrive();
        });
    }
    ASSERT_TRUE(tenStarted.wait());
    EXPECT_FALSE(done.wait(50ms));
    EXPECT_EQ(running.load(), 10);
    release.arrive();
    ASSERT_TRUE(done.wait());
    EXPECT_EQ(most.load(), 10);
}

TEST(ConcurrentQueue, AJobDispatchedWhileTheOnlyIdleThreadIsClaimedGetsAThreadOfItsOwn)
{
    auto queue = defaultConcurrentQueue(TaskQueuePriority::Default);
    Latch warmedUp(1);
    queue->dispatch([&] { warmedUp.arrive(); });
    ASSERT_TRUE(warmedUp.wait());
    std::this_thread::sleep_for(20ms); // its thread goes back to waiting for work

    // Both are dispatched before that one thread wakes; the first waits for the second.
    Latch secondRan(1);
    Latch done(2);
    std::atomic<bool> firstSawSecond = false;
    queue->dispatch([&] {
        firstSawSecond = secondRan.wait(5s);
        done.arrive();
    });
    queue->dispatch([&] {
        secondRan.arrive();
        done.arrive();
    });
    ASSERT_TRUE(done.wait(15s));
    EXPECT_TRUE(firstSawSecond.load());
}

TEST(ConcurrentQueue, EndsOnItsOwnThreadWhenAJobLetsGoOfIt)
{
    auto queue = defaultConcurrentQueue(TaskQueuePriority::Low);
    std::weak_ptr<TaskQueue> watched = queue;
    auto holder = std::make_shared<std::shared_ptr<TaskQueue>>(std::move(queue));
    Latch done(1);
    (*holder)->dispatch([holder, &done] {
        holder->reset();
        done.arrive();
    });
    holder.reset();
    ASSERT_TRUE(done.wait());
    for (int i = 0; i < 1000 && !watched.expired(); ++i)
        std::this_thread::sleep_for(1ms); // the job's thread lets go of its last hold just after the job
    EXPECT_TRUE(watched.expired());
}

TEST(ConcurrentQueue, AnUnknownPriorityLeavesThePoolThreadAlone)
{
    // Pool threads start at the process's own priority, which is below normal when the tests run under nice.
    const int inherited = currentThreadPriority();
    auto queue = std::make_shared<Win32ConcurrentQueue>(1, 7);
    Latch done(2);
    int during = -99;
    int after = -99;
    queue->dispatch([&] {
        during = currentThreadPriority();
        done.arrive();
    });
    queue->dispatch([&] {
        after = currentThreadPriority();
        done.arrive();
    });
    ASSERT_TRUE(done.wait());
    EXPECT_EQ(during, inherited);
    EXPECT_EQ(after, inherited);
}

TEST(TaskQueueProvider, IsOneForTheProcess)
{
    EXPECT_EQ(defaultTaskQueueProvider(), defaultTaskQueueProvider());
}
