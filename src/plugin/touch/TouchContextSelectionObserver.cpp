/*
 * Keeps the context menu in step with the active selection and turns taps on its widgets into host
 * actions. A selection change asks the host which actions are enabled, notes whether a group or
 * lock action is among them, sets what is shown and enabled, and lays the menu out again. Taps
 * arrive in Update as true or false state messages, for which AutoAttach has subscribed: a toggle
 * swaps the panels, an entry goes through PerformEntry. Widgets are looked up by ID at each use
 * and not kept.
 */
#include "plugin/touch/TouchContextSelectionObserver.h"

#include "hostlib/base/ZqRect.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IMenuWindowOrder.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "plugin/touch/TouchHostActions.h"
#include "plugin/touch/TouchMenuIds.h"

#include <array>

using namespace touch_menu;

REGISTER_IMPLEMENTATION(TouchContextSelectionObserver, kContextSelectionObserverImpl);
// The observer is an implementation on the menu panel's own boss, which is why Panel can ask this
// very object for IPanelControlData.
const BossClass kContextMenuPanelBossClass{kContextMenuPanelBoss, kPanelWidgetBoss, {kContextSelectionObserverImpl}};

namespace {

// A widget and the interface under which its messages are observed. Attaching and detaching must
// name the same pair, so both walk the one table below.
struct ObservedWidget {
    WidgetID widget;
    ZqIID protocol;
};

/// In the order in which the observer attaches to them.
constexpr std::array<ObservedWidget, 12> kObservedWidgets{{
    {kArrangeToggle, ITriStateControlData::kIID},
    {kGroupLockToggle, ITriStateControlData::kIID},
    {kFillFrame, ITriStateControlData::kIID},
    {kCopy, ITriStateControlData::kIID},
    {kCut, ITriStateControlData::kIID},
    {kPaste, ITriStateControlData::kIID},
    {kSendBackward, ITriStateControlData::kIID},
    {kBringForward, ITriStateControlData::kIID},
    {kLockPosition, IBooleanControlData::kIID},
    {kUnlockAll, IBooleanControlData::kIID},
    {kGroup, IBooleanControlData::kIID},
    {kUngroup, IBooleanControlData::kIID},
}};

// What a tap on an entry leads to: the host action to perform and the name it is logged under.
struct MenuEntry {
    WidgetID widget;
    ActionID action;
    const char* usageName;
};

// The two toggles have no row, since they unfold panels and perform no action. A new entry needs a
// row in both tables: without one above its messages do not arrive, without one here Update drops
// them.
constexpr std::array<MenuEntry, 10> kEntries{{
    {kFillFrame, kFillFrameAction, "FillFrame"},
    {kCopy, kCopyAction, "Copy"},
    {kCut, kCutAction, "Cut"},
    {kPaste, kPasteAction, "Paste"},
    {kSendBackward, kSendBackwardAction, "SendBackward"},
    {kBringForward, kBringForwardAction, "BringForward"},
    {kLockPosition, kLockPositionAction, "LockPosition"},
    {kUnlockAll, kUnlockAllAction, "UnlockAll"},
    {kGroup, kGroupAction, "Group"},
    {kUngroup, kUngroupAction, "Ungroup"},
}};

// Null means that the widget is no entry of the menu; Update relies on this to ignore other
// senders.
const MenuEntry* EntryOf(WidgetID widget)
{
    for (const MenuEntry& entry : kEntries)
        if (entry.widget == widget)
            return &entry;
    return nullptr;
}

/// The window that holds the widget: the menu's pop-up.
InterfacePtr<IDialog> WindowOf(const IControlView* widget)
{
    const InterfacePtr<IWidgetParent> parent(widget);
    return parent ? parent->QueryParent<IDialog>() : InterfacePtr<IDialog>{};
}

// Order is an interface of the window that carries a flag. A widget without a window, a window
// without that interface and a flag that is off all answer false, and the parts then stay where
// the layout put them.
template <class Order>
bool WindowWants(const IControlView* widget)
{
    const auto window = WindowOf(widget);
    const InterfacePtr<Order> order(window.get());
    return order && order->Get();
}

/// Whether the selection can be cut, copied and pasted, by its clipboard suite; all false without one.
struct ClipboardAnswers {
    bool canCut = false;
    bool canCopy = false;
    bool canPaste = false;
};

// Goes from the active selection to its IScrapSuite and puts the three questions to it together
// with the session's clipboard controller.
ClipboardAnswers AskClipboard()
{
    const Utils<ISelectionAccessUtils> access;
    const auto selection = access ? access->QueryActiveSelection() : InterfacePtr<ISelectionManager>{};
    const auto found = access ? access->QuerySelectionSuite(selection.get(), IScrapSuite::kIID) : nullptr;
    const InterfacePtr<IScrapSuite> suite(found.get());
    const auto clipboard = FromSession<IClipboardController>();
    // Without a suite the default answers are returned, and HandleSelectionChanged then disables
    // cut, copy and paste.
    if (!suite)
        return {};
    return {suite->CanCut(clipboard.get()), suite->CanCopy(clipboard.get()), suite->CanPaste(clipboard.get())};
}

} // namespace

InterfacePtr<IPanelControlData> TouchContextSelectionObserver::Panel() const
{
    return InterfacePtr<IPanelControlData>(this);
}

InterfacePtr<IControlView> TouchContextSelectionObserver::Widget(WidgetID widget) const
{
    const auto panel = Panel();
    return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

// A widget that the view resource lacks is skipped.
void TouchContextSelectionObserver::Show(WidgetID widget, bool show) const
{
    if (const auto view = Widget(widget))
        view->Show(show);
}

void TouchContextSelectionObserver::Enable(WidgetID widget, bool enable) const
{
    if (const auto view = Widget(widget))
        view->Enable(enable, true);
}

// A widget that is not found counts as hidden.
bool TouchContextSelectionObserver::IsShown(WidgetID widget) const
{
    const auto view = Widget(widget);
    return view && view->IsVisible();
}

bool TouchContextSelectionObserver::IsToggleOn(WidgetID widget) const
{
    const InterfacePtr<ITriStateControlData> state(Widget(widget).get());
    return state && state->IsSelected();
}

void TouchContextSelectionObserver::Relayout() const
{
    if (const Utils<IViewAdjustmentUtils> adjust; adjust)
        if (const auto root = Widget(kMenuRoot))
            adjust->AdjustLayout(root.get());
}

void TouchContextSelectionObserver::AutoAttach()
{
    // The base class attaches first here and detaches last in AutoDetach, so the two undo each
    // other in reverse order.
    ActiveSelectionObserver::AutoAttach();
    for (const ObservedWidget& observed : kObservedWidgets) {
        const auto widget = Widget(observed.widget);
        const InterfacePtr<ISubject> subject(widget.get());
        // The test keeps a repeated AutoAttach from attaching to the same widget again; AutoDetach
        // has the matching test.
        if (subject && !subject->IsAttached(this, observed.protocol))
            subject->AttachObserver(this, observed.protocol);
    }
    Relayout();
}

void TouchContextSelectionObserver::AutoDetach()
{
    for (const ObservedWidget& observed : kObservedWidgets) {
        const auto widget = Widget(observed.widget);
        const InterfacePtr<ISubject> subject(widget.get());
        if (subject && subject->IsAttached(this, observed.protocol))
            subject->DetachObserver(this, observed.protocol);
    }
    ActiveSelectionObserver::AutoDetach();
}

void TouchContextSelectionObserver::HandleSelectionChanged(const SelectionMessage*)
{
    const ClipboardAnswers clipboard = AskClipboard();
    // The answers stand in the order of this list, so the indexes below must change with it.
    const std::vector<bool> enabled = touch_host::EnabledActions(
        {kGroupAction, kUngroupAction, kLockPositionAction, kUnlockAllAction, kFillFrameAction});
    const bool group = enabled[0];
    const bool ungroup = enabled[1];
    const bool lockPosition = enabled[2];
    const bool unlockAll = enabled[3];
    // A text selection whose story is there leaves nothing to fill: this program's text selection is of text frames
    // that are there already, so fill frame follows its action alone.
    const bool fillFrame = enabled[4];

    // Set before UpdateToggles, which reads it. One action is enough: with unlock all alone
    // enabled the group-and-lock toggle stays available.
    fGroupLockAvailable = group || ungroup || lockPosition || unlockAll;

    Show(kFillFrame, fillFrame);
    Show(kGroup, group);
    Show(kUngroup, ungroup);
    Show(kLockPosition, lockPosition);
    Show(kUnlockAll, unlockAll);
    // The clipboard entries are disabled where they stand, unlike the entries above, which
    // disappear when their action is not possible.
    Enable(kPaste, clipboard.canPaste);
    Enable(kCopy, clipboard.canCopy);
    Enable(kCut, clipboard.canCut);

    UpdateToggles();
    UpdateArrangeButtons();
    // Comes last because the calls above change which widgets are visible.
    Relayout();
}

// Refreshes the enabling of the two stacking entries alone. Which entries and toggles are visible
// is settled again at the next change of the selection itself.
void TouchContextSelectionObserver::HandleSelectionAttributeChanged(const SelectionMessage*)
{
    UpdateArrangeButtons();
}

void TouchContextSelectionObserver::UpdateArrangeButtons()
{
    const std::vector<bool> enabled = touch_host::EnabledActions({kSendBackwardAction, kBringForwardAction});
    Enable(kSendBackward, enabled[0]);
    Enable(kBringForward, enabled[1]);
}

void TouchContextSelectionObserver::UpdateToggles()
{
    const bool hasItems = !touch_host::SelectedPageItems().IsEmpty();
    // Without page items there is nothing to restack, so the arrange toggle and its panel go. The
    // group-and-lock pair is left as it is while one of its actions is enabled, for instance
    // unlock all.
    if (!hasItems) {
        if (!fGroupLockAvailable) {
            Show(kGroupLockToggle, false);
            Show(kGroupLockPanel, false);
        }
        Show(kArrangeToggle, false);
        Show(kArrangePanel, false);
        return;
    }

    if (!fGroupLockAvailable) {
        Show(kGroupLockToggle, false);
        Show(kGroupLockPanel, false);
    } else if (!IsShown(kGroupLockToggle)) {
        Show(kGroupLockToggle, true);
        // A toggle that comes back into view gets its panel back only if it is still on, so that
        // the two agree. One that is already visible is left alone, its panel included.
        if (IsToggleOn(kGroupLockToggle))
            Show(kGroupLockPanel, true);
    }

    const std::vector<bool> enabled = touch_host::EnabledActions({kSendBackwardAction, kBringForwardAction});
    // One direction is enough: an object at the very back cannot go backward but can come forward,
    // and answers of false and true still show the toggle.
    const bool arrange = enabled[0] || enabled[1];
    if (!IsShown(kArrangeToggle)) {
        Show(kArrangeToggle, arrange);
        if (arrange && IsToggleOn(kArrangeToggle))
            Show(kArrangePanel, true);
    } else if (!arrange) {
        Show(kArrangeToggle, false);
    }
}

void TouchContextSelectionObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    // The base class gets every message first; what follows deals with the state changes of the
    // observed widgets alone.
    ActiveSelectionObserver::Update(change, subject, protocol, changedBy);
    if (change != kTrueStateMessage && change != kFalseStateMessage)
        return;
    const InterfacePtr<IControlView> sender(subject);
    if (!sender || (protocol != ITriStateControlData::kIID && protocol != IBooleanControlData::kIID))
        return;
    const WidgetID widget = sender->GetWidgetID();

    if (change == kTrueStateMessage && widget == kArrangeToggle) {
        // Turning one toggle on turns the other off, which keeps one panel unfolded at a time. The
        // panels are then set explicitly, whatever messages the deselection itself sends.
        if (const InterfacePtr<ITriStateControlData> other(Widget(kGroupLockToggle).get()); other)
            other->Deselect(true, true);
        Show(kGroupLockPanel, false);
        Show(kArrangePanel, true);
        DoMenuSteps(true, sender.get());
        return;
    }
    if (change == kTrueStateMessage && widget == kGroupLockToggle) {
        if (const InterfacePtr<ITriStateControlData> other(Widget(kArrangeToggle).get()); other)
            other->Deselect(true, true);
        Show(kGroupLockPanel, true);
        Show(kArrangePanel, false);
        DoMenuSteps(true, sender.get());
        return;
    }
    if (change == kTrueStateMessage) {
        // PerformEntry uses its table row without a test, so this check has to stay ahead of the
        // call.
        if (!EntryOf(widget))
            return;
        PerformEntry(widget);
        // The stacking steps keep the menu open so that they can be tapped again; after any other
        // entry the window is closed, once the action has run.
        if (widget != kSendBackward && widget != kBringForward) {
            if (const auto window = WindowOf(Widget(kMenuRoot).get()))
                window->CloseDialog(false);
            return;
        }
        DoMenuSteps(false, sender.get());
        return;
    }
    // Only false messages get this far. A toggle turned off folds its own panel; for the other
    // widgets nothing but the layout steps remains.
    if (widget == kArrangeToggle)
        Show(kArrangePanel, false);
    else if (widget == kGroupLockToggle)
        Show(kGroupLockPanel, false);
    DoMenuSteps(false, sender.get());
}

void TouchContextSelectionObserver::PerformEntry(WidgetID widget)
{
    const MenuEntry* entry = EntryOf(widget);
    // The sequence has to be open before the action is performed and is ended right after it. The
    // cast is valid because BeginFillFrame returns an ICommandSequence pointer as void*. For other
    // entries the pointer is null and nothing is ended.
    ICommandSequence* fillFrame = widget == kFillFrame ? static_cast<ICommandSequence*>(BeginFillFrame()) : nullptr;
    touch_host::LogUsage("TWS", "ContextMenuAction", entry->usageName);
    touch_host::PerformAction(entry->action);
    if (fillFrame)
        CmdUtils::EndCommandSequence(fillFrame);
    // A copy makes paste possible without a change of the selection.
    if (widget == kCopy && touch_host::IsActionEnabled(kPasteAction))
        Enable(kPaste, true);
}

// Whoever receives a sequence from here must end it. On null the fill-frame action is still
// performed, without a surrounding sequence.
void* TouchContextSelectionObserver::BeginFillFrame()
{
    // A target that lists no page item still has its sequence, as one with items does.
    if (!touch_host::TargetPageItems(true))
        return nullptr;
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (sequence)
        sequence->SetName(ZqString::Literal("Fill Frame"));
    // This program's frames hold their pictures themselves: no frame has a separate content to be fitted item by
    // item, so the fill-frame action fits every selected picture inside the sequence.
    return sequence;
}

void TouchContextSelectionObserver::DoMenuSteps(bool verticalOrder, IControlView* sender)
{
    // The layout runs first because the frames read below are the ones it leaves behind.
    Relayout();
    const auto root = Widget(kMenuRoot);
    if (verticalOrder && WindowWants<IMenuVerticalOrder>(root.get())) {
        const auto upper = Widget(kUpperPart);
        const auto lower = Widget(kLowerPart);
        if (upper && lower) {
            const ZqRect a = upper->GetFrame();
            const ZqRect b = lower->GetFrame();
            // Both parts keep their size and are stacked from the top. With heights of 40 and 60
            // the upper one spans 0 to 40 and the lower one 40 to 100.
            upper->SetFrame({0, 0, a.Width(), a.Height()}, true);
            lower->SetFrame({0, a.Height(), b.Width(), a.Height() + b.Height()}, true);
        }
    }
    // Not tied to a toggle being turned on, unlike the vertical order, and asked of the sender's
    // window.
    if (WindowWants<IMenuSideOrder>(sender)) {
        const auto right = Widget(kRightPart);
        const auto left = Widget(kLeftPart);
        if (right && left) {
            const ZqRect a = right->GetFrame();
            const ZqRect b = left->GetFrame();
            const ZqReal total = a.Width() + b.Width();
            left->SetFrame({0, 0, b.Width(), b.Height()}, true);
            right->SetFrame({total - b.Width(), 0, total, b.Height()}, true);
        }
    }
}
