/*
 * Runs posted tasks on a fixed set of threads that share one locked queue. Each thread holds its
 * own reference to the state, so the queue and mutex outlive the pool object when a task destroys
 * it.
 */
#include "platform/windows/winhttp/WorkerPool.h"

#include "platform/windows/winhttp/ThreadReaper.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace winhttp {

struct WorkerPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    bool stopping = false;

    // Runs tasks until the pool stops and nothing is left to do.
    static void run(std::shared_ptr<State> state)
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(state->mutex);
                state->wake.wait(lock, [&] { return state->stopping || !state->tasks.empty(); });
                // Testing the queue rather than the stop flag lets tasks posted before the stop
                // still run.
                if (state->tasks.empty())
                    return;
                task = std::move(state->tasks.front());
                state->tasks.pop_front();
            }
            task();
            task = nullptr; // Released here, outside the lock: it may destroy the pool.
        }
    }
};

WorkerPool::WorkerPool(unsigned threads)
    : m_state(std::make_shared<State>())
{
    // At least one thread, since with none a posted task would never run.
    for (unsigned i = 0; i < std::max(threads, 1u); ++i)
        m_state->threads.emplace_back(&State::run, m_state);
}

WorkerPool::~WorkerPool()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
        // Moved out so that joining happens without the lock, which the ending threads need.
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
    {
        std::lock_guard lock(m_state->mutex);
        // Tasks start in posting order, but with several threads they may overlap.
        m_state->tasks.push_back(std::move(task));
    }
    m_state->wake.notify_one();
}

} // namespace winhttp
