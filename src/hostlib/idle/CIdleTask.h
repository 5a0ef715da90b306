#pragma once

#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The base of an idle task, which gives `RunTask` and `TaskName`.
class CIdleTask : public CZqUnknown<IIdleTask> {
public:
    using CZqUnknown::CZqUnknown;

    void InstallTask(uint32_t firstDelay) override;
    void UninstallTask() override;

protected:
    [[nodiscard]] bool IsInstalled() const;
};
