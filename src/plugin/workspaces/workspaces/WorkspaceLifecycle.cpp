#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/MainThread.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"
#include "plugin/workspaces/workspaces/PaletteWorkspace.h"
#include "plugin/workspaces/workspaces/TarnWorkspaceMenuObserver.h"

// The workspace of a session: once the panel manager has its panels, the active workspace is loaded; as it begins to
// shut down, while every palette is still there, the running state of the active one is kept.

namespace {

constexpr auto kWorkspaceLifecycleObserverIID = IdFromName<ZqIID>("IWorkspaceLifecycleObserver");

/// Once the loop runs, after the panels that wait to be made have been made, so that the workspace places them all.
void LoadInitialWorkspace(InterfacePtr<IPaletteWorkspace> workspaces)
{
    if (!lumocore::threads::GetRegisteredMainThread()) {
        workspaces->LoadInitialWorkspace();
        return;
    }
    lumocore::threads::AsyncCallFromMainThread(
        [workspaces = std::move(workspaces)] { workspaces->LoadInitialWorkspace(); });
}

class WorkspaceLifecycleObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override { AttachTo(this, IPrivatePanelMgr::kIID); }
    void AutoDetach() override { DetachFrom(this, IPrivatePanelMgr::kIID); }

    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (protocol != IPrivatePanelMgr::kIID)
            return;
        const InterfacePtr<IPaletteWorkspace> workspaces(this);
        if (!workspaces)
            return;
        if (change == IPrivatePanelMgr::kStartedUpChange)
            LoadInitialWorkspace(workspaces);
        else if (change == IPrivatePanelMgr::kShuttingDownChange)
            workspaces->SaveActiveWorkspaceState();
    }
};

/// Attaches the observer before the panel manager starts with the frame.
class WorkspaceStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto observer = FromSingleton<IObserver>(kPanelMgrBoss, kWorkspaceLifecycleObserverIID))
            observer->AutoAttach();
    }
    void Shutdown() override
    {
        if (const auto observer = FromSingleton<IObserver>(kPanelMgrBoss, kWorkspaceLifecycleObserverIID))
            observer->AutoDetach();
        if (const auto observer = FromSingleton<IObserver>(kPanelMgrBoss, kTarnWorkspaceMenuObserverIID))
            observer->AutoDetach();
    }
};

constexpr ImplementationOf<IObserver> kWorkspaceLifecycleObserverImpl{"WorkspaceLifecycleObserver"};
constexpr ImplementationOf<IStartupShutdownService> kWorkspaceStartupImpl{"WorkspaceStartup"};

} // namespace

REGISTER_IMPLEMENTATION(PaletteWorkspace, kPaletteWorkspaceImpl);
REGISTER_IMPLEMENTATION(WorkspaceLifecycleObserver, kWorkspaceLifecycleObserverImpl);
REGISTER_IMPLEMENTATION(WorkspaceStartup, kWorkspaceStartupImpl);

const AddIn kWorkspacesOnPanelMgr{
    kPanelMgrBoss, {kPaletteWorkspaceImpl, kWorkspaceLifecycleObserverImpl.As(kWorkspaceLifecycleObserverIID)}};
const BossClass kWorkspaceStartupBoss{IdFromName<ClassID>("WorkspaceStartupBoss"),
                                      {kWorkspaceStartupImpl, Provides<kStartupShutdownService>()}};
