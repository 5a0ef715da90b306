#pragma once

#include "hostlib/idle/CIdleTask.h"

#include <string>

/// While the user's tasks are listed: turns the activity spinner every 250 ms and, once a second, tells the tasks
/// panel and the alerts dialog to refresh.
class BGTaskMonitorThread final : public CIdleTask {
public:
    static constexpr uint32_t kInterval = 250;

    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    [[nodiscard]] const char* TaskName() const override { return "BGTask Monitor Thread"; }

    /// The frame that the last run handed to the application bar; empty while the spinner stands.
    [[nodiscard]] const std::string& GetSpinIcon() const { return spinIcon_; }
    /// Hands the frame to the application bar, whose indicator turns while it has one.
    void SetSpinIconActive(std::string frame);
    [[nodiscard]] int32_t GetCounter() const { return counter_; }

private:
    int32_t counter_ = 0;
    std::string spinIcon_;
};
