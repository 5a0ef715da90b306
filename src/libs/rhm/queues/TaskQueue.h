#pragma once

#include <cstdint>
#include <functional>
#include <memory>

/// Where the HTTP layer runs its callbacks: a job handed to a queue runs later, on the queue's own thread or threads,
/// never inside dispatch.

namespace CorvaneRHM {

using TaskQueueJob = std::function<void()>;

/// Any other value is accepted and runs at normal priority.
enum class TaskQueuePriority : std::uint32_t {
    Default = 0,
    High = 1,
    Low = 2,
};

class TaskQueue {
public:
    /// Queues a copy of the job, which must be callable, and returns at once.
    virtual void dispatch(const TaskQueueJob& job) = 0;
    virtual ~TaskQueue() = default;
};

class TaskQueueProvider {
public:
    /// The one queue that runs jobs on the main thread as it takes messages.
    virtual std::shared_ptr<TaskQueue> mainQueue() = 0;
    /// Jobs run one at a time, in order, on a worker thread of the queue's own.
    virtual std::shared_ptr<TaskQueue> createSerialQueue(TaskQueuePriority priority) = 0;
    /// Jobs run in parallel on a private pool of at most 10 threads.
    virtual std::shared_ptr<TaskQueue> createConcurrentQueue(TaskQueuePriority priority) = 0;
    virtual ~TaskQueueProvider() = default;
};

/// The process-wide provider; the thread that first asks for it is the main thread of mainQueue.
std::shared_ptr<TaskQueueProvider> defaultTaskQueueProvider();
std::shared_ptr<TaskQueue> defaultConcurrentQueue(TaskQueuePriority priority);

} // namespace CorvaneRHM
