#include "host/selection/ItemActions.h"

#include "host/selection/SelectionCommands.h"

namespace ItemActions {

namespace {

using SelectionCommands::Stacking;

ActionDefinition Define(ActionID id, const char16_t* name, std::function<bool()> can, std::function<void()> perform)
{
    return {
        .id = id,
        .name = name,
        .perform = std::move(perform),
        .update = [can = std::move(can)](ActionState& state) { state.enabled = can(); },
        .area = "Object",
    };
}

} // namespace

std::vector<ActionDefinition> Definitions(const Context& context)
{
    const auto selected = context.selected;
    const auto spread = context.spreadItems;
    const auto select = context.select;
    return {
        Define(
            kBringForwardStepAction, u"Bring F&orward",
            [selected] { return SelectionCommands::CanRestack(selected(), Stacking::kForward); },
            [selected] { (void)SelectionCommands::Restack(selected(), Stacking::kForward); }),
        Define(
            kSendBackwardStepAction, u"Send Back&ward",
            [selected] { return SelectionCommands::CanRestack(selected(), Stacking::kBackward); },
            [selected] { (void)SelectionCommands::Restack(selected(), Stacking::kBackward); }),
        Define(
            kGroupAction, u"&Group",
            [selected] {
                const UIDList items = selected();
                return items.Length() > 1 && SelectionCommands::CanGroup(items);
            },
            [selected, select] {
                UIDRef group;
                if (SelectionCommands::Group(selected(), group) == kSuccess && select)
                    select(UIDList(group));
            }),
        Define(
            kUngroupAction, u"&Ungroup", [selected] { return SelectionCommands::CanUngroup(selected()); },
            [selected, select] {
                UIDList members;
                if (SelectionCommands::Ungroup(selected(), members) == kSuccess && select)
                    select(members);
            }),
        Define(
            kLockPositionAction, u"&Lock Position",
            [selected] { return !SelectionCommands::ItemsLocked(selected(), false).IsEmpty(); },
            [selected] { (void)SelectionCommands::SetLocked(selected(), true, ZqString::Literal("Lock Position")); }),
        Define(
            kUnlockAllAction, u"Unlock &All on Spread",
            [spread] { return !SelectionCommands::ItemsLocked(spread(), true).IsEmpty(); },
            [spread] {
                (void)SelectionCommands::SetLocked(spread(), false, ZqString::Literal("Unlock All on Spread"));
            }),
    };
}

} // namespace ItemActions
