#pragma once

#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The idle task of an abstract selection: the concrete selections that asked to notify do so when the user pauses,
/// so that a burst of changes is told once. Installing it while it waits keeps its first time.
class SelectionIdleTask final : public CZqUnknown<IIdleTask> {
public:
    using CZqUnknown::CZqUnknown;
    ~SelectionIdleTask() override;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    void InstallTask(uint32_t firstDelay) override;
    void UninstallTask() override;
    [[nodiscard]] const char* TaskName() const override { return "ASB Selection IdleTask"; }

    [[nodiscard]] bool IsInstalled() const { return installed_; }

private:
    bool installed_ = false;
};
