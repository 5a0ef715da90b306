#include "libs/rhm/queues/WindowsTaskQueueSerial.h"

#include "libs/rhm/queues/TaskDispatchGuard.h"
#include "libs/rhm/queues/ThreadPriority.h"

#include <thread>

namespace CorvaneRHM {
namespace {

int workerPriority(std::uint32_t priority)
{
    switch (priority) {
    case static_cast<std::uint32_t>(TaskQueuePriority::High):
        return kThreadPriorityAboveNormal;
    case static_cast<std::uint32_t>(TaskQueuePriority::Low):
        return kThreadPriorityBelowNormal;
    default:
        return kThreadPriorityNormal;
    }
}

} // namespace

void WindowsSerialQueueSerialWorker::start(std::uint32_t priority)
{
    // The thread holds the worker until it ends, however long the queue lives.
    std::thread([self = shared_from_this(), priority] { self->threadProc(priority); }).detach();
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return started_; });
}

void WindowsSerialQueueSerialWorker::threadProc(std::uint32_t priority)
{
    if (priority != static_cast<std::uint32_t>(TaskQueuePriority::Default))
        setCurrentThreadPriority(workerPriority(priority));
    {
        const std::lock_guard lock(mutex_);
        started_ = true;
    }
    wake_.notify_all();

    for (;;) {
        TaskQueueJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !jobs_.empty() || stopped_; });
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        runGuarded(job, "threadProc");
    }
}

void WindowsSerialQueueSerialWorker::dispatch(const TaskQueueJob& job)
{
    bool wasEmpty;
    {
        const std::lock_guard lock(mutex_);
        wasEmpty = jobs_.empty();
        jobs_.push_back(job);
    }
    if (wasEmpty)
        wake_.notify_one();
}

void WindowsSerialQueueSerialWorker::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_one();
}

WindowsTaskQueueSerial::WindowsTaskQueueSerial(TaskQueuePriority priority)
    : worker_(std::make_shared<WindowsSerialQueueSerialWorker>())
{
    worker_->start(static_cast<std::uint32_t>(priority));
}

WindowsTaskQueueSerial::~WindowsTaskQueueSerial()
{
    worker_->stop();
}

void WindowsTaskQueueSerial::dispatch(const TaskQueueJob& job)
{
    worker_->dispatch(job);
}

} // namespace CorvaneRHM
