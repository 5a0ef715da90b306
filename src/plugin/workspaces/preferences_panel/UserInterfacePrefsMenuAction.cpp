/*
 * Drives a group of show-or-hide menu items from one table and opens the Interface panel. Both the
 * update and the action look up the item's row by its ID and reach the preference through the
 * member pointers stored there. The title is chosen from the same getter that the action negates,
 * so the text and the effect agree as long as a row's getter and setter belong to one preference.
 */
#include "hostlib/actions/CActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"
#include "plugin/workspaces/preferences_panel/PreferencesPanelIDs.h"

#include <algorithm>

namespace {

using F = Facade::IUserInterfacePreferencesFacade;

/// An item that shows or hides an adornment by toggling its preference, and its titles for either state.
struct Toggle {
    ActionID action;
    bool (F::*get)();
    ErrorCode (F::*set)(bool);
    // Title while the getter returns true, since choosing the item then hides the adornment;
    // showKey is the title for false.
    const char* hideKey;
    const char* showKey;
};

// A new toggle needs only a row here. Keep the hide key before the show key: both are plain
// strings, so swapped ones would compile and invert the titles.
constexpr Toggle kToggles[] = {
    {PrefsAction::kContentGrabber, &F::GetShowContentGrabber, &F::SetShowContentGrabber, "kHideContentGrabberMenuItem",
     "kShowContentGrabberMenuItem"},
    {PrefsAction::kLiveCorners, &F::GetShowLiveCorners, &F::SetShowLiveCorners, "kHideLiveCornersMenuItem",
     "kShowLiveCornersMenuItem"},
    {PrefsAction::kAnchorAdornment, &F::GetShowAnchorAdornment, &F::SetShowAnchorAdornment,
     "kHideAnchorAdornmentMenuItem", "kShowAnchorAdornmentMenuItem"},
    {PrefsAction::kRibbon, &F::GetShowRibbon, &F::SetShowRibbon, "kHideRibbonMenuItem", "kShowRibbonMenuItem"},
    {PrefsAction::kVaultaPurchaseAdornment, &F::GetShowVaultaPurchaseAdornment, &F::SetShowVaultaPurchaseAdornment,
     "kHideVaultaPurchaseAdornmentMenuItem", "kShowVaultaPurchaseAdornmentMenuItem"},
};

const Toggle* FindToggle(ActionID action)
{
    // Compares by the action member alone. The result points into the static table, so it stays
    // valid, and it is null for an action without a row.
    const auto found = std::ranges::find(kToggles, action, &Toggle::action);
    return found != std::end(kToggles) ? &*found : nullptr;
}

/// The menu items of the interface preferences: the Interface panel, and the items that show or hide the
/// on-canvas adornments and the ribbon, titled by what choosing them would do.
class UserInterfacePrefsMenuAction final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void UpdateActionStates(IActiveContext*, IActionStateList* actions, POINT, IZqUnknown*) override
    {
        const Utils<F> facade;
        // Without the facade the current values cannot be read, so the items keep the name and
        // state they came with.
        if (!actions || !facade)
            return;
        for (int32_t index = actions->Length() - 1; index >= 0; --index) {
            const Toggle* toggle = FindToggle(actions->GetNthAction(index));
            if (!toggle) {
                ASSERT_FAIL("UserInterfacePrefsMenuAction::DoAction - asked to update unknown action!");
                continue;
            }
            // With the ribbon shown, GetShowRibbon returns true and the item reads
            // "kHideRibbonMenuItem".
            actions->SetNthActionName(index, (facade.get()->*toggle->get)() ? toggle->hideKey : toggle->showKey);
            actions->SetNthActionState(index, IActionStateList::kEnabled);
        }
    }

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*) override
    {
        // Handled before the lookup because the panel's action has no row in kToggles and would
        // end in the assertion below.
        if (action == PrefsAction::kInterfacePreferences) {
            OpenPreferences(PreferencesDialog::kInterfacePanel);
            return;
        }
        const Toggle* toggle = FindToggle(action);
        const Utils<F> facade;
        if (!toggle) {
            ASSERT_FAIL("UserInterfacePrefsMenuAction::DoAction - asked to do unknown action!");
            return;
        }
        // The value is read again at the moment of choosing rather than taken from the title, so a
        // preference changed since the last update is still inverted correctly.
        if (facade)
            (facade.get()->*toggle->set)(!(facade.get()->*toggle->get)());
    }
};

} // namespace

REGISTER_IMPLEMENTATION(UserInterfacePrefsMenuAction, kUserInterfacePrefsMenuActionImpl);
