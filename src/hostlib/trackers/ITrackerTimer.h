#pragma once

#include "hostlib/idle/IIdleTask.h"

class ITracker;

/// An idle task that calls a tracker back while it tracks.
class ITrackerTimer : public IIdleTask {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ITrackerTimer");

    /// The tracker is not kept alive by the timer: it stops the timer before it goes.
    virtual void StartTimer(ITracker* tracker, uint32_t firstDelay, uint32_t normalInterval,
                            uint32_t outsideInterval) = 0;
    virtual void StopTimer() = 0;
};
