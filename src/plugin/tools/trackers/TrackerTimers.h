#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/trackers/ITrackerTimer.h"
#include "platform/windows/core/Types.h"

/// The base of the tracker timers: installs itself with the session's idle tasks for as long as it serves a tracker.
class CTrackerTimer : public CZqUnknown<ITrackerTimer> {
public:
    using CZqUnknown::CZqUnknown;

    void InstallTask(uint32_t firstDelay) override;
    void UninstallTask() override;
    void StopTimer() override;

protected:
    ITracker* tracker_ = nullptr;
};

/// While a tracker tracks, samples the mouse; each time it has rested outside the tracker's view for an interval, it
/// calls the tracker, so that a drag held beyond the view's edge goes on scrolling it.
class MouseTracker final : public CTrackerTimer {
public:
    using CTrackerTimer::CTrackerTimer;

    static constexpr uint32_t kDefaultNormalInterval = 250;
    static constexpr uint32_t kDefaultOutsideInterval = 50;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    [[nodiscard]] const char* TaskName() const override { return "MouseTracker"; }
    void StartTimer(ITracker* tracker, uint32_t firstDelay, uint32_t normalInterval, uint32_t outsideInterval) override;

private:
    POINT last_{0, 0};
    uint32_t normalInterval_ = kDefaultNormalInterval;
    uint32_t outsideInterval_ = kDefaultOutsideInterval;
};

/// Calls its tracker once, with `kCode`, when its delay has passed after `StartTimer`.
template <uint32_t kCode>
class OneShotTrackerTimer final : public CTrackerTimer {
public:
    using CTrackerTimer::CTrackerTimer;

    uint32_t RunTask(uint32_t flags, const IdleInterruption& shouldStop) override;
    [[nodiscard]] const char* TaskName() const override;
    void StartTimer(ITracker* tracker, uint32_t firstDelay, uint32_t normalInterval, uint32_t outsideInterval) override;
};

/// Tells a tracker that the user has waited.
using PatientUserTimer = OneShotTrackerTimer<128>;
/// Tells a tracker that a dynamic drag has paused.
using DynamicPauseTimer = OneShotTrackerTimer<256>;
