#include "platform/windows/winhttp/WorkerPool.h"

#include "platform/windows/winhttp/ThreadReaper.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace winhttp {
namespace {

constexpr auto kSpinTime = std::chrono::microseconds(100);

} // namespace

struct WorkerPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    bool stopping = false;
    unsigned spinning = 0;         // threads watching for a task instead of sleeping
    std::atomic<size_t> queued{0}; // tasks.size(), for the watching thread
    std::atomic<bool> stopRequested{false};

    // Runs tasks until the pool stops and nothing is left to do.
    static void run(std::shared_ptr<State> state)
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(state->mutex);
                if (state->tasks.empty() && !state->stopping)
                    state->spinForTask(lock);
                state->wake.wait(lock, [&] { return state->stopping || !state->tasks.empty(); });
                if (state->tasks.empty())
                    return;
                task = std::move(state->tasks.front());
                state->tasks.pop_front();
                state->queued.store(state->tasks.size(), std::memory_order_relaxed);
            }
            task();
            task = nullptr; // Released here, outside the lock: it may destroy the pool.
        }
    }

    // The notifications of a transfer come tens of microseconds apart, less than it costs to wake a sleeping thread:
    // one thread at a time watches for the next task a little while before it sleeps.
    void spinForTask(std::unique_lock<std::mutex>& lock)
    {
        if (spinning > 0)
            return;
        ++spinning;
        lock.unlock();
        const auto until = std::chrono::steady_clock::now() + kSpinTime;
        while (queued.load(std::memory_order_relaxed) == 0 && !stopRequested.load(std::memory_order_relaxed)
               && std::chrono::steady_clock::now() < until)
            relax();
        lock.lock();
        --spinning;
    }

    static void relax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }
};

WorkerPool::WorkerPool(unsigned threads)
    : m_state(std::make_shared<State>())
{
    for (unsigned i = 0; i < std::max(threads, 1u); ++i)
        m_state->threads.emplace_back(&State::run, m_state);
}

WorkerPool::~WorkerPool()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
        m_state->stopRequested = true;
        threads.swap(m_state->threads);
    }
    m_state->wake.notify_all();
    for (auto& thread : threads) {
        if (thread.get_id() == std::this_thread::get_id())
            ThreadReaper::adopt(std::move(thread)); // It holds the state and ends when its task returns.
        else
            thread.join();
    }
}

void WorkerPool::post(std::function<void()> task)
{
    bool wake = false;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->tasks.push_back(std::move(task));
        m_state->queued.store(m_state->tasks.size(), std::memory_order_relaxed);
        // A watching thread takes the first task without being woken; it checks again under this lock before it
        // sleeps, so nothing is missed.
        wake = m_state->tasks.size() > m_state->spinning;
    }
    if (wake)
        m_state->wake.notify_one();
}

} // namespace winhttp
