/*
 * Drives the extension library from the application's idle time and ties two idle tasks to program
 * start and exit. The startup service installs both tasks; a run of the first one, unless a dialog
 * or menu is up, reads the library's request state and its own phase, and answers with the time
 * until its next run. The phase is the only state the task itself keeps, so it has to change
 * together with each start of the library.
 */
#include "plugin/feedback/account/LauncherIdleTasks.h"

#include "hostlib/extensions/PluviaTyWrapper.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"

using tessary::pluviawrapper::RequestState;

namespace {

/// No library work while a dialog or a menu is up.
constexpr uint32_t kBusyFlags = IIdleTaskManager::kModalDialogUp | IIdleTaskManager::kMenuUp;

} // namespace

uint32_t PluviaLauncherIdleTask::RunTask(uint32_t flags, const IdleInterruption&)
{
    // Leaves before the phase or the library is touched, so the next run takes up the same step.
    if (flags & kBusyFlags)
        return kOnFlagChange;
    const RequestState state = PluviaTyWrapper::GetRequestState();
    // Phase 1 means that the sleep is over. This test has to precede the IsInitialized branch,
    // which would deinitialize the library first, and the switch, where kCompleted ends the task.
    if (state == RequestState::kCompleted && phase_ == 1) {
        PluviaTyWrapper::InitializePluvia();
        phase_ = 0;
        return kNextEventCycle;
    }
    if (PluviaTyWrapper::IsInitialized()) {
        if (phase_ == 0) {
            PluviaTyWrapper::LogEventForPluginList();
            PluviaTyWrapper::LogVqpExtensionsFromCache();
            // Keeps the lists to one report per start of the library; the next run then finds
            // phase 1.
            phase_ = 1;
            return PluviaTyWrapper::GetTokenValidityTime();
        }
        // The token has run out: start again with a fresh one.
        PluviaTyWrapper::DeinitializePluvia();
        PluviaTyWrapper::InitializePluvia();
        phase_ = 0;
        return kNextEventCycle;
    }
    // Reached only while the library is not initialized. kCompleted comes here only with phase 0:
    // the request is over and no library is running, so there is nothing left to wait for.
    switch (state) {
    case RequestState::kFailed:
        PluviaTyWrapper::LogUsageTrackingEvent("Init", PluviaTyWrapper::GetPluviaError());
        [[fallthrough]];
    case RequestState::kCompleted:
        UninstallTask();
        PluviaTyWrapper::StopRecurTokenCheck();
        return kEndOfTime;
    default:
        return kNextEventCycle;
    }
}

void PluviaLauncherIdleTask::InstallTask(uint32_t firstDelay)
{
    // A phase of 1 left from an earlier installation would skip the report and restart the library
    // instead.
    phase_ = 0;
    CIdleTask::InstallTask(firstDelay);
}

namespace {

/// Starts both launchers with the interface, and stops them before it goes.
class LauncherStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        for (const ZqIID iid : {PluviaLauncherIdleTask::kTaskIID, FarlightLauncherIdleTask::kTaskIID})
            if (const auto task = FromApplication<IIdleTask>(iid))
                task->InstallTask(IIdleTask::kNextEventCycle);
    }
    void Shutdown() override
    {
        for (const ZqIID iid : {PluviaLauncherIdleTask::kTaskIID, FarlightLauncherIdleTask::kTaskIID})
            if (const auto task = FromApplication<IIdleTask>(iid))
                task->UninstallTask();
    }
};

} // namespace

constexpr ImplementationOf<IIdleTask> kPluviaLauncherIdleTaskImpl{137331};
constexpr ImplementationOf<IIdleTask> kFarlightLauncherIdleTaskImpl{137330};
REGISTER_IMPLEMENTATION(PluviaLauncherIdleTask, kPluviaLauncherIdleTaskImpl);
REGISTER_IMPLEMENTATION(FarlightLauncherIdleTask, kFarlightLauncherIdleTaskImpl);
// Both classes implement IIdleTask, so each needs an id of its own for Startup and Shutdown to
// find it.
const AddIn kLaunchersOnApplication{kApplicationBoss,
                                    {kPluviaLauncherIdleTaskImpl.As(PluviaLauncherIdleTask::kTaskIID),
                                     kFarlightLauncherIdleTaskImpl.As(FarlightLauncherIdleTask::kTaskIID)}};

constexpr ImplementationOf<IStartupShutdownService> kLauncherStartupImpl{"LauncherStartup"};
REGISTER_IMPLEMENTATION(LauncherStartup, kLauncherStartupImpl);
const BossClass kLauncherStartupBoss{IdFromName<ClassID>("LauncherStartupBoss"),
                                     {Provides<kLazyStartupShutdownService>(), kLauncherStartupImpl}};
