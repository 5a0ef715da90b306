#pragma once

#include "libs/rhm/queues/TaskQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

/// A queue whose jobs run one after another, in order, on one worker thread of its own. The worker outlives the
/// queue until every job dispatched to it has run.

namespace CorvaneRHM {

class WindowsSerialQueueSerialWorker : public std::enable_shared_from_this<WindowsSerialQueueSerialWorker> {
public:
    /// Starts the thread and returns once it runs.
    void start(std::uint32_t priority);
    void dispatch(const TaskQueueJob& job);
    /// Lets the thread end once the jobs still queued have run.
    void stop();

private:
    void threadProc(std::uint32_t priority);

    std::deque<TaskQueueJob> jobs_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    bool started_ = false;
};

class WindowsTaskQueueSerial : public TaskQueue {
public:
    /// Throws std::system_error when the worker thread cannot be started.
    explicit WindowsTaskQueueSerial(TaskQueuePriority priority);
    /// Returns at once; the worker runs what is left and then ends.
    ~WindowsTaskQueueSerial() override;

    void dispatch(const TaskQueueJob& job) override;

private:
    std::shared_ptr<WindowsSerialQueueSerialWorker> worker_;
};

} // namespace CorvaneRHM
