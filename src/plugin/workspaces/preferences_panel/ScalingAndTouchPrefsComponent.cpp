#include "hostlib/actions/CActionComponent.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/session/IPlugIn.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

namespace {

void OpenPanel(ResourceID view)
{
    const auto manager = FromApplication<IDialogManager>();
    const auto dialog = manager ? manager->CreateNewDialog(kFrontisPluginID, view) : InterfacePtr<IDialog>{};
    ASSERT_MSG(dialog, "ScalingAndTouchPrefsComponent::DoAction - no preferences dialog");
    if (dialog)
        dialog->Open();
}

/// The menu items that open the UI Scaling and the Touch Workspace preferences.
class ScalingAndTouchPrefsComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        if (action == PrefsAction::kUIScalingPreferences)
            OpenPanel(kUIScalingPrefsView);
        else if (action == PrefsAction::kTouchWorkspacePreferences)
            OpenPanel(kTouchWorkspacePrefsView);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(ScalingAndTouchPrefsComponent, kScalingAndTouchPrefsComponentImpl);
