#pragma once

#include "hostlib/dialogs/IDialog.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

/// The panels of the Preferences dialog and which of them it shows. Each panel is a dialog of its own, made from its
/// view but never opened: the Preferences dialog shows its widgets, and runs its controller and observer.
class IPrefsPanelSelector : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1580};

    /// Every panel, in the order of the list; made when first asked for.
    [[nodiscard]] virtual const std::vector<InterfacePtr<IDialog>>& GetPanels() = 0;
    /// Shows the panel and selects it in the list; before the dialog's fields are filled, it is the one to start with.
    /// An unknown panel changes nothing.
    virtual void SwitchToPanel(WidgetID panel) = 0;
    [[nodiscard]] virtual WidgetID GetCurrentPanel() const = 0;
};
