/*
 * Fills the Edit menu's Undo and Redo places from the command history. RebuildMenu finds the
 * target, describes both halves as Half records and hands them to Rebuild, which takes out the
 * last set before adding the new one. The two counters carry over from one rebuild to the next
 * removal, so they must match what was really added. A chosen entry comes back through the static
 * DoAction, which works out the number of steps from the action id alone.
 */
#include "plugin/menus/undo_redo/UndoRedoDynamicMenu.h"

#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>

namespace {

constexpr char kEditMenu[] = "Main:&Edit";
constexpr char kArea[] = "VIVEZ Edit menu";
// The gap between neighbours in a sub-menu: the own item stands at 100, step 1 at 200, step 2 at
// 300.
constexpr double kStep = 100.0;

} // namespace

std::u16string UndoRedoDynamicMenu::StepTitle(std::u16string_view verb, const ZqString& step)
{
    std::u16string title(verb);
    // The command's name stands as it is: an "&" in it marks no access key.
    if (const ZqString name = step.Translated(); !name.IsEmpty())
        title += u' ' + menutitle::Escaped(name.GetWideString());
    return title;
}

UIDRef UndoRedoDynamicMenu::Target()
{
    // The document in front is not always the newest: a click in an older one's window brings that one forward.
    const Utils<FrontDocumentUtils> frontUtils;
    const IDocument* front = nullptr;
    if (frontUtils)
        front = InterfacePtr<IDocument>(const_cast<IZqUnknown*>(frontUtils->GetFrontDocument())).get();
    // Without a front-document utility, the newest document is taken as the one in front.
    const auto documents = FromApplication<IOpenDocumentList>();
    // Taken only when the utility itself is missing. If it is there and reports no front document,
    // the session's history is used instead.
    if (!front && !frontUtils && documents && documents->GetDocCount() > 0)
        front = documents->GetNthDoc(documents->GetDocCount() - 1);
    if (front)
        return UIDRef(::GetDataBase(front), ::GetUID(front));
    // The history of what belongs to no document: the session workspace's database.
    const auto workspace = FromWorkspace<IPreferenceWorkspace>();
    return UIDRef(workspace ? ::GetDataBase(workspace.get()) : nullptr, kInvalidUID);
}

// The count includes the application's own item, so a count of 4 means steps 1 to 3 are removed.
// At a count of 0 the loop does nothing, but the own item is still taken out, ready to be added at
// its new place.
void UndoRedoDynamicMenu::RemovePrevious(const Half& half)
{
    auto& menus = application_.menus;
    menus.RemoveMenuItem(std::string(half.subMenu) + ":", kInvalidActionID);
    menus.RemoveMenuItems(half.ownAction);
    for (int32_t i = 1; i < *half.count; ++i) {
        const ActionID step = NthId(half.firstStep, i);
        menus.RemoveMenuItems(step);
        application_.actions.RemoveAction(step);
    }
    *half.count = 0;
}

void UndoRedoDynamicMenu::Rebuild(const Half& half, bool can, int32_t steps, IUndoHistory& history,
                                  const UIDRef& target)
{
    // Must come before anything is added: the count still describes the previous rebuild, and this
    // call sets it to 0, which is also the right value for the early return below.
    RemovePrevious(half);
    auto& menus = application_.menus;
    if (!can) {
        menus.AddMenuItem(half.ownAction, kEditMenu, half.position);
        return;
    }
    menus.AddSubmenu(std::string(half.subMenu) + ":", half.position);
    // The lower bound keeps the own item counted even if the history reports 0 steps; 60 steps are
    // cut to 49, giving the own item and steps 1 to 48.
    const int32_t shown = std::clamp(steps, 1, kMostEntries);
    menus.AddMenuItem(half.ownAction, half.entries, kStep);
    const bool undo = half.ownAction == kUndoAction;
    for (int32_t i = 1; i < shown; ++i) {
        const ActionID step = NthId(half.firstStep, i);
        // Keeps undo ids from running into the redo range that starts right after. With 49 entries
        // the highest undo id is 91284, within the limit of 91285; raising kMostEntries needs
        // wider ranges too.
        if (step > half.lastStep) {
            ASSERT_FAIL(half.tooMany);
            break;
        }
        const ZqString name = undo ? history.GetUndoStepName(i, target) : history.GetRedoStepName(i, target);
        // The callback captures the id by value and calls a static method, so it holds no pointer
        // to this object.
        application_.actions.AddAction({
            .id = step,
            .name = StepTitle(half.verb, name),
            .perform = [step] { DoAction(step); },
            .area = kArea,
        });
        menus.AddMenuItem(step, half.entries, kStep * (i + 1));
    }
    *half.count = shown;
}

void UndoRedoDynamicMenu::RebuildMenu()
{
    const auto history = FromSession<IUndoHistory>();
    if (!history) {
        ASSERT_FAIL("No cmdHistory interface available");
        return;
    }
    // Both halves share one target, so Undo and Redo describe the same history.
    const UIDRef target = Target();
    const Half undo{kUndoAction,        kFirstUndoStep, kLastUndoStep, "Main:&Edit:&Undo",
                    "Main:&Edit:&Undo", 100.0,          u"&Undo",      "Too many undo menu items - out of ID space!",
                    &undoItemCount_};
    const Half redo{kRedoAction,        kFirstRedoStep, kLastRedoStep, "Main:&Edit:&Redo",
                    "Main:&Edit:&Redo", 200.0,          u"&Redo",      "Too many redo menu items - out of ID space!",
                    &redoItemCount_};
    Rebuild(undo, history->CanUndo(target), history->GetUndoStepCount(target), *history, target);
    Rebuild(redo, history->CanRedo(target), history->GetRedoStepCount(target), *history, target);
}

void UndoRedoDynamicMenu::Clear()
{
    // RemovePrevious reads only the own action, the first step, the sub-menu path and the count,
    // so the other fields play no part here.
    RemovePrevious({kUndoAction, kFirstUndoStep, kLastUndoStep, "Main:&Edit:&Undo", "", 0, u"", "", &undoItemCount_});
    RemovePrevious({kRedoAction, kFirstRedoStep, kLastRedoStep, "Main:&Edit:&Redo", "", 0, u"", "", &redoItemCount_});
    // The application's own items stay, where they stood before the first rebuild.
    application_.menus.AddMenuItem(kUndoAction, kEditMenu, 100.0);
    application_.menus.AddMenuItem(kRedoAction, kEditMenu, 200.0);
}

void UndoRedoDynamicMenu::DoAction(ActionID action)
{
    const auto history = FromSession<IUndoHistory>();
    if (!history) {
        ASSERT_FAIL("No cmdHistory interface available");
        return;
    }
    const auto number = static_cast<std::int64_t>(action);
    // Id 91238 is undo step 2: 91238 - 91236 + 1 = 3 commands undone at once. The target is looked
    // up at the moment of choice, not remembered from the rebuild.
    if (action >= kFirstUndoStep && action <= kLastUndoStep)
        history->Undo(static_cast<int32_t>(number - static_cast<std::int64_t>(kFirstUndoStep) + 1), Target());
    else if (action >= kFirstRedoStep && action <= kLastRedoStep)
        history->Redo(static_cast<int32_t>(number - static_cast<std::int64_t>(kFirstRedoStep) + 1), Target());
    else
        ASSERT_FAIL("Unexpected undo/redo ActionID");
}
