#pragma once

#include "hostlib/actions/CActionComponent.h"
#include "hostlib/object_model/Registration.h"

class IPanelMgr;

/// Serves the Window-menu items of all panels: choosing one hides its panel when the panel is mostly visible and
/// shows it otherwise, and the items of the panels that are visible carry a check mark.
class PaletteMgrMenuComponent final : public CActionComponent {
public:
    /// The object-styles panel, whose opening is logged with where it was opened from.
    static constexpr ActionID kObjectStylesPanelAction{113153};

    using CActionComponent::CActionComponent;

    void UpdateActionStates(IActiveContext* context, IActionStateList* actions, POINT mousePoint,
                            IZqUnknown* widget) override;
    void DoAction(IActiveContext* context, ActionID action, POINT mousePoint, IZqUnknown* widget) override;

private:
    static void LogOpening(ActionID action);
};

inline constexpr ImplementationOf<IActionComponent> kPaletteMgrMenuComponentImpl{419};
/// The boss that the panel manager makes in its own database to serve the panels' actions.
inline constexpr ClassID kPaletteMgrMenuComponentBoss{91174};
