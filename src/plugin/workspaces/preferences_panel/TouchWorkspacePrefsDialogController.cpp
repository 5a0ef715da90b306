#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "plugin/workspaces/preferences/api/ScalingAndTouchPrefsCmds.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

namespace {

/// Runs the Touch Workspace panel: its one check box, applied when the dialog is confirmed. Whether the touch
/// workspace has been used is no choice of the user's and is carried over as it stands.
class TouchWorkspacePrefsDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        if (const auto prefs = FromWorkspace<ITouchWorkspacePrefs>())
            SetTriStateControlData(TouchPanel::kAutoSwitch, prefs->GetAutoSwitch(), nullptr, true, false);
    }

    void ApplyDialogFields(WidgetID) override
    {
        const auto prefs = FromWorkspace<ITouchWorkspacePrefs>();
        const auto command = CmdUtils::CreateCommand(kSetTouchWorkspacePrefsCmd);
        const InterfacePtr<ITouchWorkspacePrefs> data(command.get());
        if (!prefs || !data)
            return;
        data->SetAutoSwitch(GetTriStateControlData(TouchPanel::kAutoSwitch) == ITriStateControlData::kSelected);
        data->SetTouchUsed(prefs->GetTouchUsed());
        CmdUtils::ProcessCommand(command.get());
    }
};

} // namespace

REGISTER_IMPLEMENTATION(TouchWorkspacePrefsDialogController, kTouchWorkspacePrefsDialogControllerImpl);
