/*
 * Holds the table of preference panels, narrows it to those whose creators want to be shown, and
 * opens the dialog at one of them. The menu items, the dialog's list and its selector go through
 * the narrowed table, so a panel left out there is missing from all three. The creators are asked
 * again at every call.
 */
#include "plugin/workspaces/preferences_panel/PreferencesDialog.h"

#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/dialogs/IPanelCreator.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/workspaces/preferences_panel/PreferencesPanelIDs.h"
#include "plugin/workspaces/preferences_panel/ScalingPrefsPanelIDs.h"

#include <algorithm>
#include <iterator>
#include <set>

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

std::vector<Panel> OfferedPanels()
{
    // Creators name a panel by its view, not its widget ID; a view without a row in Panels() adds
    // nothing.
    std::set<ResourceID> offered;
    for (const auto& creator : QueryServices<IPanelCreator>(kPreferencesPanelService))
        if (creator->AutoShowPanel())
            offered.insert(creator->GetPanelRsrcID());
    std::vector<Panel> panels;
    // Filtering the table keeps its order, whatever order the services come in.
    std::ranges::copy_if(Panels(), std::back_inserter(panels),
                         [&offered](const Panel& panel) { return offered.contains(panel.view); });
    return panels;
}

bool IsOffered(WidgetID panel)
{
    const auto panels = OfferedPanels();
    return std::ranges::find(panels, panel, &Panel::id) != panels.end();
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
    // Before Open, so that the dialog starts here; while the selector has no panels it only notes
    // the ID.
    selector->SwitchToPanel(panel);
    dialog->Open();
}
