#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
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

REGISTER_IMPLEMENTATION(WorkspaceSelection, kWorkspaceSelectionImpl);

const AddIn kSelectionOnWorkspace{kSessionWorkspaceBoss, {kWorkspaceSelectionImpl}};

} // namespace
