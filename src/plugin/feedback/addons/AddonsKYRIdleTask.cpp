#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "plugin/feedback/addons/api/IAddonsConnectionCache.h"

namespace {

/// Runs that the task waits for a token before the page opens without one: about 42 seconds.
constexpr uint32_t kMostRuns = 20;
constexpr uint32_t kPollMilliseconds = 2000;

/// Waits for the identity service's answer, and then opens the page that waits for it.
class AddonsKYRIdleTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t, const IdleInterruption&) override
    {
        const auto cache = FromSession<IAddonsConnectionCache>();
        if (runs_ > kMostRuns) {
            if (cache) {
                cache->SetConnectionState(IAddonsConnectionCache::kNoToken);
                cache->OpenPageIfPending();
            }
            UninstallTask();
            return kEndOfTime;
        }
        ++runs_;
        if (!cache)
            return kPollMilliseconds;
        const uint32_t state = cache->GetConnectionState();
        if (state != IAddonsConnectionCache::kNoToken && state != IAddonsConnectionCache::kTokenAvailable)
            return kPollMilliseconds;
        cache->OpenPageIfPending();
        UninstallTask();
        return kEndOfTime;
    }

    void InstallTask(uint32_t firstDelay) override
    {
        runs_ = 0;
        CIdleTask::InstallTask(firstDelay);
    }

    const char* TaskName() const override { return "AddonsKYRIdleTask"; }

private:
    uint32_t runs_ = 0;
};

constexpr ImplementationOf<IIdleTask> kAddonsKYRIdleTaskImpl{137333};
REGISTER_IMPLEMENTATION(AddonsKYRIdleTask, kAddonsKYRIdleTaskImpl);
const AddIn kOnSession{kSessionBoss, {kAddonsKYRIdleTaskImpl.As(kAddonsSignInIdleTaskIID)}};

} // namespace
