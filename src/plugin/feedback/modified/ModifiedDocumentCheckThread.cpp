/*
 * Keeps the modified markers of the document windows up to date by polling from an idle task. The
 * startup service installs the task, each run syncs the open documents and returns the delay until
 * the next one, and shutdown uninstalls it.
 */
#include "plugin/feedback/modified/ModifiedDocumentCheckThread.h"

#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

uint32_t ModifiedDocumentCheckThread::RunTask(uint32_t flags, const IdleInterruption&)
{
    // Null asks for every open document. Without the utilities the run does nothing but still
    // returns an interval, so that a later run can try again.
    if (const Utils<IDocumentUIUtils> utils; utils)
        utils->SyncModifiedState(nullptr);
    return flags & IIdleTaskManager::kInBackground ? kBackgroundInterval : kInterval;
}

namespace {

/// Starts the check with the interface, and stops it before the interface goes.
class ModifiedDocumentCheckStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto task = FromApplication<IIdleTask>(ModifiedDocumentCheckThread::kTaskIID))
            task->InstallTask(ModifiedDocumentCheckThread::kInterval);
    }
    void Shutdown() override
    {
        if (const auto task = FromApplication<IIdleTask>(ModifiedDocumentCheckThread::kTaskIID))
            task->UninstallTask();
    }
};

} // namespace

constexpr ImplementationOf<IIdleTask> kModifiedDocumentCheckThreadImpl{91367};
REGISTER_IMPLEMENTATION(ModifiedDocumentCheckThread, kModifiedDocumentCheckThreadImpl);
// `Startup` and `Shutdown` look the task up on the application by this same id; added under
// another, it would not be found and the check would not start.
const AddIn kModifiedCheckOnApplication{kApplicationBoss,
                                        {kModifiedDocumentCheckThreadImpl.As(ModifiedDocumentCheckThread::kTaskIID)}};

constexpr ImplementationOf<IStartupShutdownService> kModifiedDocumentCheckStartupImpl{"ModifiedDocumentCheckStartup"};
REGISTER_IMPLEMENTATION(ModifiedDocumentCheckStartup, kModifiedDocumentCheckStartupImpl);
const BossClass kModifiedDocumentCheckStartup{
    IdFromName<ClassID>("ModifiedDocumentCheckStartupBoss"),
    {Provides<kLazyStartupShutdownService>(), kModifiedDocumentCheckStartupImpl}};
