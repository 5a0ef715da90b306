#pragma once

#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/Ids.h"

/// On the application, under its own id: starts the extension library's refresh cycle once the library is up, and
/// keeps it going: it reports the plug-ins and extensions, sleeps for as long as the library's token is valid, then
/// starts the library afresh. It ends itself when the library cannot start.
class PluviaLauncherIdleTask final : public CIdleTask {
public:
    static constexpr ZqIID kTaskIID = IdFromName<ZqIID>("PluviaLauncherIdleTask");

    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    void InstallTask(uint32_t firstDelay) override;
    [[nodiscard]] const char* TaskName() const override { return "PluviaLauncherIdleTask"; }

private:
    /// 0 before the lists are reported, 1 while the task sleeps until the token runs out.
    uint32_t phase_ = 0;
};

/// On the application, under its own id: the start-up telemetry component's task, which has nothing to do and ends
/// at its first run.
class FarlightLauncherIdleTask final : public CIdleTask {
public:
    static constexpr ZqIID kTaskIID = IdFromName<ZqIID>("FarlightLauncherIdleTask");

    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t, const IdleInterruption&) override { return kEndOfTime; }
    [[nodiscard]] const char* TaskName() const override { return "FarlightLauncherIdleTask"; }
};
