/*
 * Builds the list of actions for page items, each from two closures: one answers whether the
 * action is enabled, the other performs it. Both fetch their items through the context's functions
 * when they run, so a list built once follows the selection as it changes. The work is left to
 * SelectionCommands, whose results are dropped here, except that a group or ungroup that succeeds
 * hands its outcome to the context's select function.
 */
#include "host/selection/ItemActions.h"

#include "host/selection/SelectionCommands.h"
#include "hostlib/document/LayoutActionIds.h"

namespace ItemActions {

namespace {

using SelectionCommands::Stacking;

// `can` is called anew at each state update and its answer becomes the enabled flag. It must hold
// a function, since calling an empty std::function throws.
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

/// A fitting is offered while a picture frame is selected, also one that is fitted so already.
ActionDefinition DefineFitting(ActionID id, const char16_t* name, IFrameFitting::Fitting fitting, const char* step,
                               const std::function<UIDList()>& selected)
{
    // The closure keeps the pointer `step` and not its text, so the caller must pass a string that
    // lives as long as the action, as the literals below do.
    return Define(
        id, name, [selected] { return !SelectionCommands::PictureFrames(selected()).IsEmpty(); },
        [selected, fitting, step] {
            (void)SelectionCommands::SetFitting(selected(), fitting, ZqString::Literal(step));
        });
}

} // namespace

std::vector<ActionDefinition> Definitions(const Context& context)
{
    // Copies of the functions, not references into `context`: the closures outlive this call, and
    // the context may be a temporary that is gone by the time they run.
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
                // One item alone is refused before CanGroup is asked.
                return items.Length() > 1 && SelectionCommands::CanGroup(items);
            },
            [selected, select] {
                // Filled in by the command and read only after success; without a select function
                // the selection is left as the command left it.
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
        DefineFitting(kFillFrameAction, u"&Fill Frame Proportionally", IFrameFitting::Fitting::kFillProportionally,
                      "Fill Frame Proportionally", selected),
        DefineFitting(kFitContentProportionallyAction, u"Fit Content &Proportionally",
                      IFrameFitting::Fitting::kFitProportionally, "Fit Content Proportionally", selected),
        DefineFitting(kFitContentToFrameAction, u"Fit &Content to Frame", IFrameFitting::Fitting::kContentToFrame,
                      "Fit Content to Frame", selected),
    };
}

} // namespace ItemActions
