#pragma once

#include "hostlib/idle/CIdleTask.h"

/// On the session: keeps the touch bars' Undo, Redo and Save in step with the front document's history, in either
/// workspace once the touch workspace has been built. A run makes a few queries and allocates nothing.
class TyTouchIdleTask final : public CIdleTask {
public:
    static constexpr uint32_t kInterval = 500;

    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    [[nodiscard]] const char* TaskName() const override { return "TyTouchIdleTask"; }
};
