#include "plugin/panels/menus/PaletteMgrMenuComponent.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"

#include <vector>

REGISTER_IMPLEMENTATION(PaletteMgrMenuComponent, kPaletteMgrMenuComponentImpl);

const BossClass kPaletteMgrMenuComponentClass{kPaletteMgrMenuComponentBoss, {kPaletteMgrMenuComponentImpl}};

void PaletteMgrMenuComponent::DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown*)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!panels)
        return;
    if (panels->IsPanelWithMenuIDMostlyVisible(action)) {
        panels->HidePanelByActionID(action);
        return;
    }
    panels->ShowPanel(action, true);
    LogOpening(action);
}

void PaletteMgrMenuComponent::LogOpening(ActionID action)
{
    const auto usage = FromSession<IUsageEventLogger>();
    if (!usage || !usage->IsEnabled())
        return;
    // Nothing in this session records where the object-styles panel was opened from.
    if (action == kObjectStylesPanelAction)
        usage->LogEvent("ObjectStyle", "panelOpened", "Other");
}

void PaletteMgrMenuComponent::UpdateActionStates(IActiveContext*, IActionStateList* list, POINT, IZqUnknown*)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!list || !panels)
        return;
    std::vector<ActionID> actions;
    actions.reserve(static_cast<std::size_t>(std::max(list->Length(), 0)));
    for (std::int32_t i = 0; i < list->Length(); ++i)
        actions.push_back(list->GetNthAction(i));
    std::vector<bool> visible(actions.size(), false);
    panels->ArePanelsWithMenuIDMostlyVisible(actions, visible);

    for (std::int32_t i = 0; i < list->Length() && static_cast<std::size_t>(i) < actions.size(); ++i) {
        if (list->GetNthAction(i) != actions[static_cast<std::size_t>(i)])
            ASSERT_FAIL("mismatch in action lists");
        list->SetNthActionState(i, visible[static_cast<std::size_t>(i)] ? IActionStateList::kEnabledChecked
                                                                        : IActionStateList::kEnabled);
    }
}
