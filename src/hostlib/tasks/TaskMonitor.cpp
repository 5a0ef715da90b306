#include "hostlib/tasks/TaskMonitor.h"

#include "hostlib/tasks/TaskRecord.h"
#include "platform/lumo/core/MainThread.h"

#include <algorithm>

/// The observers, on the main thread only; shared with the calls on their way there, which may outlive the monitor.
struct TaskMonitor::Observers {
    std::vector<InterfacePtr<ITaskEventsObserver>> list;
};

TaskMonitor::TaskMonitor(std::size_t workers, Poster post)
    : post_(post ? std::move(post) : Poster([](std::function<void()> call) {
        lumocore::threads::AsyncCallFromMainThread(std::move(call));
    }))
    , observers_(std::make_shared<Observers>())
{
    workerCount_ = std::max<std::size_t>(workers, 1);
    workers_.reserve(workerCount_);
    for (std::size_t i = 0; i < workerCount_; ++i)
        workers_.emplace_back([this] { RunWorker(); });
}

TaskMonitor::~TaskMonitor()
{
    Shutdown();
}

TaskMonitor& TaskMonitor::Instance()
{
    static TaskMonitor monitor;
    return monitor;
}

void TaskMonitor::Announce(std::function<void(ITaskEventsObserver&)> event) const
{
    post_([observers = observers_, event = std::move(event)] {
        // An observer may unregister itself, or another, while it is told.
        const auto listening = observers->list;
        for (const auto& observer : listening) {
            if (std::ranges::find(observers->list, observer) != observers->list.end())
                event(*observer);
        }
    });
}

TaskInfo TaskMonitor::StartTask(AsyncWorkPacketJobSpec spec)
{
    Record record;
    {
        const std::lock_guard lock(mutex_);
        record = std::make_shared<task_detail::TaskRecord>(++lastID_, std::move(spec));
        tasks_.emplace(record->id, record);
    }
    TaskInfo task(record);
    // The record does not hold itself.
    record->onAlert = [this, weak = std::weak_ptr(record)](const AlertMessage& alert) {
        Announce([task = TaskInfo(weak.lock()), alert](ITaskEventsObserver& observer) {
            observer.OnTaskAlert(task, alert);
        });
    };
    // Announced before the work is queued, so that no later event of the task can overtake it.
    Announce([task](ITaskEventsObserver& observer) { observer.OnTaskStarted(task); });
    {
        const std::lock_guard lock(mutex_);
        if (!stopping_) {
            // A free worker will take it up at once: until it has, virtual time waits for it.
            if (busy_ + queue_.size() < workerCount_)
                record->pace.emplace();
            queue_.push_back(record);
            queued_.notify_one();
            return task;
        }
    }
    Finish(record, TaskState::kCancelled, kSuccess);
    return task;
}

TaskInfo TaskMonitor::GetTaskInfo(uint64_t taskID) const
{
    const std::lock_guard lock(mutex_);
    const auto found = tasks_.find(taskID);
    return found != tasks_.end() ? TaskInfo(found->second) : TaskInfo();
}

std::vector<TaskInfo> TaskMonitor::GetRunningTasks() const
{
    std::vector<TaskInfo> running;
    const std::lock_guard lock(mutex_);
    for (const auto& [id, record] : tasks_) {
        if (!IsFinishedState(TaskInfo(record).GetCurrentState()))
            running.emplace_back(record);
    }
    return running;
}

std::vector<TaskInfo> TaskMonitor::GetTasks() const
{
    std::vector<TaskInfo> tasks;
    const std::lock_guard lock(mutex_);
    for (const auto& [id, record] : tasks_)
        tasks.emplace_back(record);
    return tasks;
}

bool TaskMonitor::CancelTask(const TaskInfo& task)
{
    const auto& record = task.record_;
    if (!record || !record->spec.cancellable)
        return false;
    {
        const std::lock_guard lock(record->mutex);
        if (IsFinishedState(record->state) || record->cancelRequested)
            return false;
        record->cancelRequested = true;
        // A queued task is cancelled when a worker takes it; until then it is on its way out, as a running one is.
        record->state = TaskState::kCancelling;
        // Posted under the task's lock, so that its end, which the worker posts once it sees the cancel, comes after.
        Announce([task](ITaskEventsObserver& observer) { observer.OnTaskStatusChanged(task); });
    }
    record->cancelled.request_stop();
    record->changed.notify_all();
    return true;
}

bool TaskMonitor::RegisterTaskEventObserver(ITaskEventsObserver* observer)
{
    if (!observer
        || std::ranges::find(observers_->list, observer, &InterfacePtr<ITaskEventsObserver>::get)
               != observers_->list.end())
        return false;
    observers_->list.emplace_back(InterfacePtr<ITaskEventsObserver>(observer));
    return true;
}

bool TaskMonitor::UnregisterTaskEventObserver(ITaskEventsObserver* observer)
{
    const auto found = std::ranges::find(observers_->list, observer, &InterfacePtr<ITaskEventsObserver>::get);
    if (found == observers_->list.end())
        return false;
    observers_->list.erase(found);
    return true;
}

bool TaskMonitor::WaitForTask(const TaskInfo& task, std::chrono::milliseconds longest) const
{
    const auto& record = task.record_;
    if (!record)
        return false;
    std::unique_lock lock(record->mutex);
    return record->changed.wait_for(lock, longest, [&] { return record->ended; });
}

void TaskMonitor::Shutdown()
{
    std::vector<Record> waiting;
    {
        const std::lock_guard lock(mutex_);
        if (stopping_ && workers_.empty())
            return;
        stopping_ = true;
        for (const auto& [id, record] : tasks_)
            waiting.push_back(record);
    }
    for (const Record& record : waiting) {
        const std::lock_guard lock(record->mutex);
        record->cancelRequested = true;
        record->cancelled.request_stop();
        record->changed.notify_all();
    }
    queued_.notify_all();
    for (auto& worker : workers_)
        worker.join();
    workers_.clear();
    // What no worker took is cancelled without having run.
    for (const Record& record : std::exchange(queue_, {})) {
        record->pace.reset();
        Finish(record, TaskState::kCancelled, kSuccess);
    }
}

void TaskMonitor::RunWorker()
{
    // The task last run holds the clock until the next one does, so that time cannot slip past the next one's start.
    Record done;
    for (;;) {
        Record record;
        {
            std::unique_lock lock(mutex_);
            if (done && (queue_.empty() || stopping_)) {
                std::exchange(done, {})->pace.reset();
                --busy_;
            }
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            record = std::move(queue_.front());
            queue_.pop_front();
            if (!done)
                ++busy_;
            if (!record->pace)
                record->pace.emplace();
        }
        if (done)
            std::exchange(done, {})->pace.reset();
        Run(record);
        done = record;
    }
}

void TaskMonitor::Run(const Record& record)
{
    {
        const std::lock_guard lock(record->mutex);
        if (!record->cancelRequested)
            record->state = TaskState::kRunning;
    }
    if (record->IsCancelRequested()) {
        Finish(record, TaskState::kCancelled, kSuccess);
        return;
    }
    const TaskInfo task(record);
    Announce([task](ITaskEventsObserver& observer) { observer.OnTaskStatusChanged(task); });
    const ErrorCode result = record->spec.work ? record->spec.work(*record) : kSuccess;
    if (record->IsCancelRequested())
        Finish(record, TaskState::kCancelled, kSuccess);
    else
        Finish(record, result == kSuccess ? TaskState::kCompleted : TaskState::kFailed, result);
}

void TaskMonitor::Finish(const Record& record, TaskState state, ErrorCode code)
{
    if (state == TaskState::kCompleted)
        record->SetCompletion(1.0);
    {
        const std::lock_guard lock(record->mutex);
        record->state = state;
        record->exit.code = code;
    }
    const TaskInfo task(record);
    Announce([task](ITaskEventsObserver& observer) { observer.OnTaskFinished(task); });
    {
        const std::lock_guard lock(record->mutex);
        record->ended = true;
    }
    record->changed.notify_all();
}
