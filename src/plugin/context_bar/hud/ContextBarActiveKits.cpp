/*
 * Decides whether a widget may stand in the ribbon. When the panel manager fills the ribbon, it
 * asks each view for its kit and leaves out one whose kit answers false; a view without a kit is
 * placed. The kits hold no state, so each fill asks afresh, for cached views too.
 */
#include "plugin/context_bar/hud/ContextBarActiveKits.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetIds.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"

namespace {

class ContextBarActiveKit final : public CZqUnknown<IContextBarActiveKit> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsKitActive() const override { return true; }
};

/// Placed while the action that edits the selected image in the online editor is enabled.
class ContextBarHUDEditWithBrioActiveKit final : public CZqUnknown<IContextBarActiveKit> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsKitActive() const override
    {
        auto* application = ApplicationMenus::Current();
        if (!application)
            return false;
        const ActionID action = ContextBarActions::kEditOnline;
        // Refreshed before it is read, so that the answer follows the present selection and not
        // the state left by an earlier update.
        application->actions.UpdateStates(std::span(&action, 1));
        const auto state = application->actions.GetState(action);
        // An action that has no state counts as disabled, and its group is left out.
        return state && state->enabled;
    }
};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarActiveKit, kContextBarActiveKitImpl);
REGISTER_IMPLEMENTATION(ContextBarHUDEditWithBrioActiveKit, kContextBarEditOnlineActiveKitImpl);

/// The edit-with-online-editor group's boss, named by its view resource.
const BossClass kContextBarEditOnlineRowBoss{
    IdFromName<ClassID>("ContextBarEditOnlineRowBoss"), kPanelWidgetBoss, {kContextBarEditOnlineActiveKitImpl}};
