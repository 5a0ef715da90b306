#pragma once

#include "hostlib/idle/IIdleTask.h"

/// On the session: runs the idle tasks when they are due, and keeps the flags that say what state the application is
/// in.
class IIdleTaskManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{335};

    enum Flags : uint32_t {
        kInBackground = 0x01,
        kModalDialogUp = 0x02,
        kMenuUp = 0x04,
        kMouseTracking = 0x08,
        kMinimized = 0x20,
    };

    /// What `RunIdleTasks` answers when no task has a time: the loop may sleep until something happens. It is the
    /// value of an endless message wait.
    static constexpr uint32_t kNoTaskDue = 0xFFFFFFFF;

    /// `delay` is in milliseconds, or one of `IIdleTask`'s special values.
    virtual void AddTask(IIdleTask* task, uint32_t delay) = 0;
    virtual void RemoveTask(const IIdleTask* task) = 0;
    [[nodiscard]] virtual bool HasTask(const IIdleTask* task) const = 0;

    /// Runs each task that is due once, the longest waiting first, until interrupted. Answers the milliseconds until
    /// the next one is due, or `kNoTaskDue`.
    virtual uint32_t RunIdleTasks(const IdleInterruption& shouldStop = {}) = 0;

    [[nodiscard]] virtual uint32_t GetFlags() const = 0;
    virtual void SetFlags(uint32_t flags) = 0;
    void SetFlag(Flags flag, bool on) { SetFlags(on ? GetFlags() | flag : GetFlags() & ~flag); }

    /// What the application is told of the machine and of the user's focus. No task runs while the machine sleeps;
    /// while the application is inactive, in the background, the state has `kInBackground` set, so that the user
    /// counts as inactive and the tasks that wait for a change of the flags hear of it.
    enum class Mode : uint32_t { kAsleep = 0, kAwake = 1, kInactive = 4, kActive = 5 };
    virtual void SetMode(Mode mode) = 0;
    void SetAwake(bool awake) { SetMode(awake ? Mode::kAwake : Mode::kAsleep); }
};
