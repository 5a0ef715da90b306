#pragma once

#include "libs/rhm/queues/TaskQueue.h"

#include <memory>

/// A queue whose jobs run in parallel on a private pool of at most a given number of threads. Each job holds the
/// queue, so the queue ends only after every job dispatched to it has run; its end may come on one of its own
/// threads, when a job lets go of the last reference.

namespace CorvaneRHM {

class Win32ConcurrentQueue : public TaskQueue, public std::enable_shared_from_this<Win32ConcurrentQueue> {
public:
    Win32ConcurrentQueue(std::uint32_t maximumThreads, std::uint32_t priority);
    /// Waits until the pool's threads are done, but never for the thread it runs on.
    ~Win32ConcurrentQueue() override;

    void dispatch(const TaskQueueJob& job) override;

private:
    struct Pool;
    static void work(const std::shared_ptr<Pool>& pool);

    std::uint32_t maximumThreads_;
    std::uint32_t priority_;
    std::shared_ptr<Pool> pool_;
};

} // namespace CorvaneRHM
