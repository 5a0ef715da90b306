#include "hostlib/actions/CActionComponent.h"
#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

namespace {

/// The menu items that open the Preferences at the UI Scaling and at the Touch Workspace panel.
class ScalingAndTouchPrefsComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        if (action == PrefsAction::kUIScalingPreferences)
            OpenPreferences(PreferencesDialog::kUIScalingPanel);
        else if (action == PrefsAction::kTouchWorkspacePreferences)
            OpenPreferences(PreferencesDialog::kTouchWorkspacePanel);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(ScalingAndTouchPrefsComponent, kScalingAndTouchPrefsComponentImpl);
