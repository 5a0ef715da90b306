/*
 * Keeps each installed task as an entry with a due time and runs the due ones whenever a message
 * loop asks for idle work. A pass takes a snapshot of the due entries, runs those that are still
 * runnable, and installs each task again with the delay that its `RunTask` answered. Removing or
 * reinstalling a task destroys its entry, which is how a pass notices that a task was changed
 * while it ran. Entries do not own their tasks, but watch their lifetime.
 */
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "platform/display/clock/Clock.h"
#include "platform/windows/messages/IdleWork.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

using display::Clock;

static_assert(IIdleTaskManager::kNoTaskDue == INFINITE, "no task due is an endless wait of any message loop");

class IdleTaskManager final : public CZqUnknown<IIdleTaskManager> {
public:
    using CZqUnknown::CZqUnknown;

    void AddTask(IIdleTask* task, uint32_t delay) override;
    void RemoveTask(const IIdleTask* task) override;
    bool HasTask(const IIdleTask* task) const override;
    uint32_t RunIdleTasks(const IdleInterruption& shouldStop) override;
    uint32_t GetFlags() const override { return flags_; }
    void SetFlags(uint32_t flags) override;
    void SetMode(Mode mode) override;

private:
    struct Entry {
        // Not owned: to be followed only while `taskLifetime` has not expired.
        IIdleTask* task;
        Lifetime::Watcher taskLifetime;
        /// None while it waits for the flags to change.
        std::optional<Clock::time_point> due;
        /// It has no time of its own, and runs whenever the loop comes round anyway.
        bool rides = false;
    };

    [[nodiscard]] bool IsRunnable(const Entry& entry) const;
    // Weak pointers, so that an entry removed during the pass expires instead of being run.
    [[nodiscard]] std::vector<std::weak_ptr<Entry>> DueEntries() const;
    void Run(const std::weak_ptr<Entry>& entry, const IdleInterruption& shouldStop);
    [[nodiscard]] uint32_t TimeUntilNextTask() const;

    std::vector<std::shared_ptr<Entry>> entries_;
    /// A task may run a nested loop, in which it must not be run again.
    std::vector<const IIdleTask*> running_;
    uint32_t flags_ = 0;
    bool awake_ = true;
    /// While the session lives, its tasks are the application's idle work, which every message loop runs, the main
    /// loop and each modal dialog's alike.
    windows::IdleWork work_{[this](const IdleInterruption& shouldStop) { return RunIdleTasks(shouldStop); }};
};

const AddIn kOnSession{kSessionBoss, {Implementation<IdleTaskManager>()}};

void IdleTaskManager::AddTask(IIdleTask* task, uint32_t delay)
{
    // Keeps to one entry for a task, and makes `kEndOfTime` amount to removal, since nothing is
    // added after it.
    RemoveTask(task);
    if (!task || delay == IIdleTask::kEndOfTime)
        return;

    Entry entry{task, task->WatchLifetime()};
    entry.rides = delay == IIdleTask::kNextEventCycle;
    // For `kOnFlagChange` the due time stays empty until `SetFlags` fills it; for
    // `kNextEventCycle` the task is due at once.
    if (delay != IIdleTask::kOnFlagChange)
        entry.due = Clock::now() + Clock::duration(entry.rides ? 0 : delay);
    entries_.push_back(std::make_shared<Entry>(std::move(entry)));
}

void IdleTaskManager::RemoveTask(const IIdleTask* task)
{
    // Also clears out the entries of tasks that have died, whichever task is being removed.
    std::erase_if(entries_, [&](const auto& entry) { return entry->task == task || entry->taskLifetime.expired(); });
}

bool IdleTaskManager::HasTask(const IIdleTask* task) const
{
    // The lifetime is tested too, because a new task may be given the address of a dead one.
    return std::ranges::any_of(
        entries_, [&](const auto& entry) { return entry->task == task && !entry->taskLifetime.expired(); });
}

uint32_t IdleTaskManager::RunIdleTasks(const IdleInterruption& shouldStop)
{
    const IdleInterruption interrupted = [&] { return shouldStop && shouldStop(); };
    // The list is fixed before the first task runs, so a task that asks for a delay of 0 runs
    // again in the next pass and cannot hold up this one.
    for (const auto& entry : DueEntries()) {
        if (interrupted())
            break;
        Run(entry, interrupted);
    }
    return TimeUntilNextTask();
}

void IdleTaskManager::SetMode(Mode mode)
{
    switch (mode) {
    // Sleep leaves the flags and due times alone: `IsRunnable` refuses every task until the
    // machine wakes, and those overdue by then run in the next pass.
    case Mode::kAsleep:
    case Mode::kAwake:
        awake_ = mode == Mode::kAwake;
        return;
    case Mode::kInactive:
    case Mode::kActive:
        SetFlag(kInBackground, mode == Mode::kInactive);
        return;
    }
}

void IdleTaskManager::SetFlags(uint32_t flags)
{
    // Setting the same flags again must not wake the tasks that wait for a change.
    if (std::exchange(flags_, flags) == flags)
        return;
    // Tasks waiting for a change become due now, while those that have a time keep it.
    for (const auto& entry : entries_)
        entry->due = entry->due.value_or(Clock::now());
}

bool IdleTaskManager::IsRunnable(const Entry& entry) const
{
    return awake_ && entry.due && !entry.taskLifetime.expired() && std::ranges::count(running_, entry.task) == 0;
}

std::vector<std::weak_ptr<IdleTaskManager::Entry>> IdleTaskManager::DueEntries() const
{
    // Works on a copy, so `entries_` keeps its order of installation, which the stable sort
    // preserves among equal times. A task due 30 ms ago runs before one due 10 ms ago.
    auto due = entries_;
    std::erase_if(due, [&](const auto& entry) { return !IsRunnable(*entry) || *entry->due > Clock::now(); });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    return {due.begin(), due.end()};
}

void IdleTaskManager::Run(const std::weak_ptr<Entry>& entry, const IdleInterruption& shouldStop)
{
    // An earlier task of the same pass may have removed this one or changed the mode since the
    // snapshot.
    if (entry.expired() || !IsRunnable(*entry.lock()))
        return;

    // Holds the task through its run, as the entry does not keep it alive.
    const auto task = InterfacePtr<IIdleTask>::Retain(entry.lock()->task);
    // Compared after the run: a change of flags meanwhile reaches just the old entry, which
    // `AddTask` replaces. A task that answers `kOnFlagChange` would then miss the change, so it is
    // installed with delay 0 instead.
    const uint32_t flagsSeen = flags_;
    running_.push_back(task);
    const uint32_t delay = task->RunTask(flagsSeen, shouldStop);
    // Runs in nested loops end before the outer one, so the last element is this task's own.
    running_.pop_back();

    // A task that was removed or installed anew meanwhile has had its say.
    if (!entry.expired())
        AddTask(task, delay == IIdleTask::kOnFlagChange && flags_ != flagsSeen ? 0 : delay);
}

uint32_t IdleTaskManager::TimeUntilNextTask() const
{
    // Becomes the shortest remaining time, not below zero: tasks due in 40 ms and 5 ms ago give
    // 40, then 0. Riding tasks are left out, because they are due all the time and would keep the
    // loop from sleeping.
    std::optional<Clock::duration> wait;
    for (const auto& entry : entries_) {
        if (IsRunnable(*entry) && !entry->rides)
            wait = std::max(std::min(*entry->due - Clock::now(), wait.value_or(Clock::duration::max())),
                            Clock::duration::zero());
    }
    if (!wait)
        return kNoTaskDue;
    // A task due in some fifty days still has a time, which is not the endless wait.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(*wait).count();
    // The time was rounded up so that the loop does not wake just before the task is due.
    return static_cast<uint32_t>(std::min<std::int64_t>(milliseconds, kNoTaskDue - 1));
}

} // namespace
