#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/session/IPreferenceWorkspace.h"

namespace {

/// On the workspace: makes the application's selection when the interface starts and shuts it down when it quits, so
/// that it lets its concrete selections go before the workspace does. While no document is open, it is the selection
/// that the selection's followers ask.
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
REGISTER_IMPLEMENTATION(WorkspaceSelectionService, kWorkspaceSelectionServiceImpl);

const AddIn kOnWorkspace{kSessionWorkspaceBoss, {kWorkspaceSelectionServiceImpl.As(kWorkspaceSelectionServiceIID)}};

} // namespace
