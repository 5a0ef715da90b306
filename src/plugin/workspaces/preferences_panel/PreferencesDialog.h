#pragma once

#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"
#include "plugin/workspaces/preferences_panel/IPrefsPanelSelector.h"

#include <span>
#include <vector>

// The Preferences dialog: a list of panels beside the panel chosen in it, with OK and Cancel for all of them.

inline constexpr ResourceID kPreferencesView{1550};
inline constexpr auto kPreferencesDialogBoss = IdFromName<ClassID>("PreferencesDialogBoss");
inline constexpr ImplementationOf<IDialogController> kPreferencesDialogControllerImpl{"PreferencesDialogController"};
inline constexpr ImplementationOf<IObserver> kPreferencesDialogObserverImpl{"PreferencesDialogObserver"};
inline constexpr ImplementationOf<IPrefsPanelSelector> kPrefsPanelSelectorImpl{"PrefsPanelSelector"};

namespace PreferencesDialog {

/// The list of panels.
inline constexpr WidgetID kPanelList{1545};
/// Where the chosen panel is shown.
inline constexpr WidgetID kPanelHolder{1546};

/// A panel of the dialog: its ID, its view, its name in the list and the field that has the focus when the dialog
/// opens at it.
struct Panel {
    WidgetID id;
    ResourceID view;
    const char* name;
    WidgetID firstField;
};

inline constexpr WidgetID kInterfacePanel{91230};
inline constexpr WidgetID kUIScalingPanel{137230};
inline constexpr WidgetID kTouchWorkspacePanel{91352};

/// Every panel there is, in the order of the list.
[[nodiscard]] std::span<const Panel> Panels();
/// The panels that their creators offer, in the same order: those the dialog shows.
[[nodiscard]] std::vector<Panel> OfferedPanels();
/// Whether the dialog shows the panel.
[[nodiscard]] bool IsOffered(WidgetID panel);

} // namespace PreferencesDialog

/// Opens the Preferences dialog at the panel; it runs until the user closes it.
void OpenPreferences(WidgetID panel);
