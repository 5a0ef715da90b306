#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"

#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/session/IPlugIn.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/preferences_panel/PreferencesPanelIDs.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

namespace PreferencesDialog {

std::span<const Panel> Panels()
{
    static constexpr Panel kPanels[] = {
        {kInterfacePanel, kUserInterfacePrefsView, "$$$/Prefs/Panel/Interface", WidgetID{137219}},
        {kUIScalingPanel, kUIScalingPrefsView, "$$$/Prefs/Panel/UIScaling", ScalingPanel::kScaleSlider},
        {kTouchWorkspacePanel, kTouchWorkspacePrefsView, "$$$/Prefs/Panel/TouchWorkspace", TouchPanel::kAutoSwitch},
    };
    return kPanels;
}

} // namespace PreferencesDialog

void OpenPreferences(WidgetID panel)
{
    const auto manager = FromApplication<IDialogManager>();
    const auto dialog =
        manager ? manager->CreateNewDialog(kFrontisPluginID, kPreferencesView) : InterfacePtr<IDialog>{};
    const InterfacePtr<IPrefsPanelSelector> selector(dialog.get());
    ASSERT_MSG(dialog && selector, "OpenPreferences - no preferences dialog");
    if (!dialog || !selector)
        return;
    selector->SwitchToPanel(panel);
    dialog->Open();
}
