// The session's work packets, run as unseen tasks of the application's task monitor.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tasks/IBackgroundWorkManager.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "platform/lumo/core/MainThread.h"

#include <map>
#include <mutex>

namespace {

/// One packet. The completion is touched on the main thread only.
struct Packet {
    IBackgroundWorkManager::Job job;
    IBackgroundWorkManager::Job completion;
    uint64_t task = 0;
    bool completed = false;
};

class BackgroundWorkManager final : public CZqUnknown<IBackgroundWorkManager> {
public:
    using CZqUnknown::CZqUnknown;

    int64_t EnqueueWorkPacket(Job job, AsyncWorkPacketJobSpec spec, int32_t /*priority*/, int32_t /*jobCount*/,
                              Job completion) override
    {
        auto packet = std::make_shared<Packet>();
        packet->job = std::move(job);
        packet->completion = std::move(completion);
        const int64_t id = ++lastID_;
        packets_->emplace(id, packet);

        spec.userInitiated = false;
        spec.cancellable = false;
        // The monitor keeps its tasks' specs, so the work lets go of the packet once it has run.
        spec.work = [packet, packets = packets_, id](TaskProgress&) mutable {
            if (auto job = std::exchange(packet->job, {}))
                job();
            // The completion follows on the main thread, unless a wait has run it first.
            lumocore::threads::AsyncCallFromMainThread([packet = std::exchange(packet, {}),
                                                        packets = std::exchange(packets, {}),
                                                        id] { Complete(*packets, id, *packet); });
            return kSuccess;
        };
        packet->task = TaskMonitor::Instance().StartTask(std::move(spec)).GetTaskID();
        return id;
    }

    [[nodiscard]] bool IsPacketPending(int64_t id) const override { return packets_->contains(id); }

    void WaitForPacket(int64_t id, bool runCompletion) override
    {
        const auto found = packets_->find(id);
        if (found == packets_->end())
            return;
        const std::shared_ptr<Packet> packet = found->second;
        const TaskInfo task = TaskMonitor::Instance().GetTaskInfo(packet->task);
        while (!TaskMonitor::Instance().WaitForTask(task, std::chrono::seconds(1))) { }
        if (runCompletion)
            Complete(*packets_, id, *packet);
    }

private:
    using Packets = std::map<int64_t, std::shared_ptr<Packet>>;

    static void Complete(Packets& packets, int64_t id, Packet& packet)
    {
        if (std::exchange(packet.completed, true))
            return;
        packets.erase(id);
        if (auto completion = std::exchange(packet.completion, {}))
            completion();
    }

    // Shared with the calls on their way to the main thread, which may outlive the session.
    std::shared_ptr<Packets> packets_ = std::make_shared<Packets>();
    int64_t lastID_ = 0;
};

const AddIn kOnSession{kSessionBoss, {Implementation<BackgroundWorkManager>()}};

} // namespace
