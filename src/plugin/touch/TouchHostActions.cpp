/*
 * Lets the touch code query and run the host's actions, read the selected page items and log
 * usage. Each function looks up what it needs at the time of the call and, when that is absent,
 * does nothing or gives a neutral answer. `IsActionEnabled` rests on `EnabledActions`, and
 * `SelectedPageItems` on `TargetPageItems`.
 */
#include "plugin/touch/TouchHostActions.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/ISelectedPageItems.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <vector>

namespace touch_host {

// The host's actions here take no context and no point of their own: they act on the view in front.

std::vector<bool> EnabledActions(std::initializer_list<ActionID> actions)
{
    ActionStateList states;
    // Starting out disabled makes the answer false when there is no application or it has no state
    // for the action.
    for (const ActionID action : actions)
        states.Add(action, IActionStateList::kDisabled);
    if (auto* application = ApplicationMenus::Current()) {
        const std::vector<ActionID> ids(actions);
        // The states are brought up to date before they are read below.
        application->actions.UpdateStates(ids);
        for (std::int32_t i = 0; i < states.Length(); ++i)
            if (const auto state = application->actions.GetState(states.GetNthAction(i)))
                states.SetNthActionState(i, ActionStateList::FromState(*state));
    }
    std::vector<bool> enabled;
    enabled.reserve(actions.size());
    for (std::int32_t i = 0; i < states.Length(); ++i)
        enabled.push_back((states.GetNthActionState(i) & IActionStateList::kEnabled) != 0);
    return enabled;
}

bool IsActionEnabled(ActionID action)
{
    return EnabledActions({action}).front();
}

void PerformAction(ActionID action)
{
    // The outcome is discarded, so the caller does not learn whether the action ran.
    if (auto* application = ApplicationMenus::Current())
        (void)application->actions.PerformAction(action);
}

// No value means that there is no active selection or that its target lists no page items; an
// empty list means that it does list them but has none to give.
std::optional<UIDList> TargetPageItems(bool keepExcluded)
{
    const Utils<ISelectionAccessUtils> access;
    const auto selection = access ? access->QueryActiveSelection() : InterfacePtr<ISelectionManager>{};
    if (!selection)
        return std::nullopt;
    const auto target = access->QuerySelectionTarget(selection.get());
    const InterfacePtr<ICSBSelection> csb(target.get());
    const InterfacePtr<ISelectedPageItems> listed(csb.get());
    if (!listed)
        return std::nullopt;
    UIDList items = listed->GetPageItems(0, 0);
    if (keepExcluded)
        return items;
    const Utils<IPageItemKindTests> tests;
    // Runs backwards because a removal shifts the items behind it: taking out item 2 of 0 to 3
    // moves item 3 to place 2, which has already been visited. Without the tests service the loop
    // does not run and the excluded items stay in.
    for (std::int32_t i = items.Length() - 1; tests && i >= 0; --i) {
        if (tests->IsExcluded(items.GetRef(i)))
            items.Remove(items.At(i));
    }
    return items;
}

UIDList SelectedPageItems(bool keepExcluded)
{
    // For callers to whom no selection and an empty one are the same.
    return TargetPageItems(keepExcluded).value_or(UIDList{});
}

void LogUsage(std::string_view category, std::string_view name, std::string_view value)
{
    // Needs both a logger on the session and logging switched on; otherwise the event is dropped.
    if (const auto usage = FromSession<IUsageEventLogger>(); usage && usage->IsEnabled())
        usage->LogEvent(category, name, value);
}

} // namespace touch_host
