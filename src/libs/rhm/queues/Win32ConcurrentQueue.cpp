#include "libs/rhm/queues/Win32ConcurrentQueue.h"

#include "libs/rhm/queues/TaskDispatchGuard.h"
#include "libs/rhm/queues/ThreadPriority.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace CorvaneRHM {
namespace {

int jobPriority(std::uint32_t priority)
{
    switch (priority) {
    case static_cast<std::uint32_t>(TaskQueuePriority::High):
        return kThreadPriorityHighest;
    case static_cast<std::uint32_t>(TaskQueuePriority::Low):
        return kThreadPriorityLowest;
    default:
        return kThreadPriorityNormal;
    }
}

// The pool whose thread this is, if any: a queue that ends on one of its own threads must not wait for it.
thread_local const void* servedPool = nullptr;

} // namespace

/// The state the pool's threads share with the queue. The threads hold it, so it outlives a queue that ends on one
/// of them.
struct Win32ConcurrentQueue::Pool {
    struct Job {
        TaskQueueJob run;
        std::uint32_t priority;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<Job> jobs;
    std::uint32_t threads = 0;
    std::uint32_t idle = 0;
    bool closing = false;
};

Win32ConcurrentQueue::Win32ConcurrentQueue(std::uint32_t maximumThreads, std::uint32_t priority)
    : maximumThreads_(maximumThreads == 0 ? 1 : maximumThreads)
    , priority_(priority)
    , pool_(std::make_shared<Pool>())
{
}

Win32ConcurrentQueue::~Win32ConcurrentQueue()
{
    // Every job held this queue, so none is waiting: what is left are threads finishing their last one.
    std::unique_lock lock(pool_->mutex);
    pool_->closing = true;
    pool_->wake.notify_all();
    const std::uint32_t own = servedPool == pool_.get() ? 1 : 0;
    pool_->ended.wait(lock, [this, own] { return pool_->threads <= own; });
}

void Win32ConcurrentQueue::dispatch(const TaskQueueJob& job)
{
    auto self = shared_from_this();
    Pool::Job record{[self = std::move(self), job] { job(); }, priority_};
    bool startThread = false;
    {
        const std::lock_guard lock(pool_->mutex);
        pool_->jobs.push_back(std::move(record));
        // An idle thread already woken for an earlier job is not free for this one: count the jobs still waiting.
        if (pool_->jobs.size() > pool_->idle && pool_->threads < maximumThreads_) {
            ++pool_->threads;
            startThread = true;
        }
    }
    // An idle thread is woken straight away: one that watched for the next job instead would, on a busy machine,
    // compete for a core with the thread that completes the transfer.
    if (startThread)
        std::thread(&Win32ConcurrentQueue::work, pool_).detach();
    else
        pool_->wake.notify_one();
}

void Win32ConcurrentQueue::work(const std::shared_ptr<Pool>& pool)
{
    servedPool = pool.get();
    std::unique_lock lock(pool->mutex);
    for (;;) {
        ++pool->idle;
        pool->wake.wait(lock, [&pool] { return !pool->jobs.empty() || pool->closing; });
        --pool->idle;
        if (pool->jobs.empty())
            break;
        Pool::Job job = std::move(pool->jobs.front());
        pool->jobs.pop_front();
        lock.unlock();

        // Asked of the system only for a job that changes it.
        const int wanted = jobPriority(job.priority);
        const int previous = wanted != kThreadPriorityNormal ? currentThreadPriority() : kThreadPriorityNormal;
        if (wanted != kThreadPriorityNormal)
            setCurrentThreadPriority(wanted);
        runGuarded(job.run, "Win32ConcurrentQueue");
        // Letting go of the job may end the queue, here on its own thread.
        job.run = nullptr;
        if (wanted != kThreadPriorityNormal)
            setCurrentThreadPriority(previous);
        lock.lock();
    }
    --pool->threads;
    pool->ended.notify_all();
}

} // namespace CorvaneRHM
