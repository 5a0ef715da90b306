#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"
#include "plugin/selection/manager/SelectionManagerIDs.h"

namespace {

/// On the workspace: the application's abstract selection, made when it is first asked for. Stopping it keeps it,
/// so that what holds it still holds a live object until the workspace goes.
class WorkspaceSelection final : public CZqUnknown<IWorkspaceSelection> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] InterfacePtr<ISelectionManager> QuerySelectionManager() override
    {
        MakeSelection();
        ASSERT_MSG(manager_, "Workspace's abstract selection boss is nil.");
        return manager_;
    }

    void Initialize() override { MakeSelection(); }

    void Shutdown() override
    {
        if (manager_)
            manager_->Shutdown();
    }

private:
    void MakeSelection()
    {
        if (manager_)
            return;
        manager_ = CreateObject<ISelectionManager>(kWorkspaceSelectionBoss);
        ASSERT_MSG(manager_, "Abstract Selection Manager is nil");
        if (manager_)
            manager_->Initialize(GetDataBase(this), GetUIDRef(this));
    }

    InterfacePtr<ISelectionManager> manager_;
};

/// On the workspace: makes the application's selection when the interface starts and shuts it down when it quits, so
/// that it lets its concrete selections go before the workspace does.
class WorkspaceSelectionService final : public CZqUnknown<ISelectionSessionService> {
public:
    using CZqUnknown::CZqUnknown;

    void Start() override
    {
        if (const InterfacePtr<IWorkspaceSelection> selection{this})
            selection->Initialize();
    }

    void Stop() override
    {
        if (const InterfacePtr<IWorkspaceSelection> selection{this})
            selection->Shutdown();
    }
};

constexpr ImplementationOf<ISelectionSessionService> kWorkspaceSelectionServiceImpl{"WorkspaceSelectionService"};

REGISTER_IMPLEMENTATION(WorkspaceSelection, kWorkspaceSelectionImpl);
REGISTER_IMPLEMENTATION(WorkspaceSelectionService, kWorkspaceSelectionServiceImpl);

const AddIn kSelectionOnWorkspace{
    kSessionWorkspaceBoss, {kWorkspaceSelectionImpl, kWorkspaceSelectionServiceImpl.As(kWorkspaceSelectionServiceIID)}};

} // namespace
