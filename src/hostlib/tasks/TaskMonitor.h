#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/tasks/ITaskEventsObserver.h"
#include "hostlib/tasks/TaskInfo.h"
#include "hostlib/tasks/TaskProgress.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

/// Runs background tasks on a few worker threads, one task on each at a time, the others queued in the order started.
/// A task reports its progress and alerts as it goes; a cancel is a request that its work notices. Observers hear of
/// each task's start, state changes, alerts and end on the main thread, in that order, whatever thread the work ran on.
///
/// Starting, cancelling and the observers are for the main thread; the handles may be read anywhere.
class TaskMonitor {
public:
    /// Hands a call to the main thread. The default posts through the framework's main-thread call queue.
    using Poster = std::function<void(std::function<void()>)>;

    static constexpr std::size_t kDefaultWorkers = 2;

    explicit TaskMonitor(std::size_t workers = kDefaultWorkers, Poster post = {});
    /// Cancels what is left and waits for the workers.
    ~TaskMonitor();
    TaskMonitor(const TaskMonitor&) = delete;
    TaskMonitor& operator=(const TaskMonitor&) = delete;

    /// The application's.
    [[nodiscard]] static TaskMonitor& Instance();

    /// Queues the work; a spec without work completes at once.
    TaskInfo StartTask(AsyncWorkPacketJobSpec spec);
    /// Not valid when the monitor never had a task of that id.
    [[nodiscard]] TaskInfo GetTaskInfo(uint64_t taskID) const;
    /// Asks the task to stop. False when it has ended already, or cannot be cancelled.
    bool CancelTask(const TaskInfo& task);
    /// The tasks that have not ended, oldest first.
    [[nodiscard]] std::vector<TaskInfo> GetRunningTasks() const;
    /// Every task started, ended or not, oldest first.
    [[nodiscard]] std::vector<TaskInfo> GetTasks() const;

    /// False when it was registered already (or, for unregistering, was not).
    bool RegisterTaskEventObserver(ITaskEventsObserver* observer);
    bool UnregisterTaskEventObserver(ITaskEventsObserver* observer);

    /// Waits until the task has ended and its end has been posted to the main thread, or the time is up; answers
    /// whether it ended.
    bool WaitForTask(const TaskInfo& task, std::chrono::milliseconds longest) const;
    /// Cancels every task, waits for the workers and lets them go; tasks started afterwards are cancelled at once.
    void Shutdown();

private:
    struct Observers;
    using Record = std::shared_ptr<task_detail::TaskRecord>;

    void RunWorker();
    void Run(const Record& record);
    void Finish(const Record& record, TaskState state, ErrorCode code);
    void Announce(std::function<void(ITaskEventsObserver&)> event) const;

    Poster post_;
    std::shared_ptr<Observers> observers_;

    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<Record> queue_;
    std::map<uint64_t, Record> tasks_;
    uint64_t lastID_ = 0;
    bool stopping_ = false;
    /// Workers that run a task or are on their way from one to the next; the others wait for one to be queued.
    std::size_t busy_ = 0;
    std::size_t workerCount_ = 0;
    std::vector<std::thread> workers_;
};
