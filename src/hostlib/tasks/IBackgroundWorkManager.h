#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/tasks/AsyncWorkPacketJobSpec.h"

#include <cstdint>
#include <functional>

/// On the session: work packets, each a job that runs on a worker thread and a completion that then runs on the main
/// thread. The job must touch nothing that the user may change meanwhile; the completion may.
class IBackgroundWorkManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90433};

    using Job = std::function<void()>;

    /// Identifiers are never reused; -1 is never one.
    static constexpr int64_t kInvalidPacket = -1;

    /// Queues `job` under the name and properties of `spec` (its `work` is not used) and answers the packet's
    /// identifier. `priority` and `jobCount` are advisory. `completion` may be empty.
    virtual int64_t EnqueueWorkPacket(Job job, AsyncWorkPacketJobSpec spec, int32_t priority, int32_t jobCount,
                                      Job completion) = 0;
    /// Whether the packet is queued or running, or its completion has not run yet.
    [[nodiscard]] virtual bool IsPacketPending(int64_t packet) const = 0;
    /// Main thread only. Waits until the packet's job has ended; with `runCompletion`, runs the completion at once if
    /// it has not run, so that what it leaves is there when this returns. An unknown packet returns at once.
    virtual void WaitForPacket(int64_t packet, bool runCompletion) = 0;
};
