#pragma once

#include "hostlib/idle/CIdleTask.h"

/// On the session: sends the counts of page-item actions in idle time, every ten seconds, as the session's markers
/// ask: everything at once, one document, one item, or as much as the idle time allows.
class ContextualUIDLoggingIdleTask final : public CIdleTask {
public:
    static constexpr uint32_t kInterval = 10000;
    /// No counts are sent while a dialog or a menu is up or the mouse is tracking.
    static constexpr uint32_t kExcludedFlags = 0x0E;

    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    [[nodiscard]] const char* TaskName() const override { return "ContextualUIDLoggingIdleTask"; }
};
