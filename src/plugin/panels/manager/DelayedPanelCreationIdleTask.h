#pragma once

// Makes the panels that a workspace restore left waiting, a few at each idle moment, and goes once none is left.

#include "hostlib/idle/CIdleTask.h"

inline constexpr ImplementationOf<IIdleTask> kDelayedPanelCreationIdleTaskImpl{137341};
/// Milliseconds until the next batch.
inline constexpr std::uint32_t kDelayedPanelCreationInterval = 5000;

class DelayedPanelCreationIdleTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    std::uint32_t RunTask(std::uint32_t flags, const IdleInterruption& shouldStop) override;
    [[nodiscard]] const char* TaskName() const override { return "DelayedPanelCreationIdleTask"; }
};
