#pragma once

#include "hostlib/base/Lifetime.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <functional>

/// Answers true when something more urgent, such as the user's input, is waiting.
using IdleInterruption = std::function<bool()>;

/// Work that the main loop does when it has nothing else to do. Being installed does not keep a task alive.
class IIdleTask : public IZqUnknown {
public:
    static constexpr ZqIID kIID{498};

    // What `RunTask` may answer in place of a delay.
    static constexpr uint32_t kEndOfTime = 0xFFFFFFFF;
    static constexpr uint32_t kOnFlagChange = 0xFFFFFFFE;
    static constexpr uint32_t kNextEventCycle = 0xFFFFFFFD;

    /// `flags` are those of `IIdleTaskManager`. Answers the milliseconds until the next run.
    virtual uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) = 0;
    /// Installing a task that is installed sets its time anew.
    virtual void InstallTask(uint32_t firstDelay) = 0;
    virtual void UninstallTask() = 0;
    [[nodiscard]] virtual const char* TaskName() const = 0;

    [[nodiscard]] Lifetime::Watcher WatchLifetime() const { return lifetime_.Watch(); }

private:
    Lifetime lifetime_;
};
