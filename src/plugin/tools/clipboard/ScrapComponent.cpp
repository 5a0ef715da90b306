#include "plugin/tools/clipboard/ScrapComponent.h"

#include "hostlib/actions/CActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/IClipboardAllowedInDialog.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IArrowKeyPreferences.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IClipboardTextTarget.h"
#include "hostlib/selection/IDuplicatePreferences.h"
#include "hostlib/selection/IPendingPasteItems.h"
#include "hostlib/selection/IReferencePointSuite.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/system/FloatControl.h"
#include "platform/windows/window/Windows.h"

#include <cstdio>
#include <optional>

namespace {

using namespace ScrapAction;

template <class Suite>
InterfacePtr<Suite> EnabledSuite(const ISelectionManager& manager, ZqIID iid = Suite::kIID)
{
    if (!manager.IsSuiteEnabled(iid))
        return {};
    return InterfacePtr<Suite>::Adopt(static_cast<Suite*>(manager.QuerySuite(iid, false)));
}

InterfacePtr<IActiveContext> ContextOr(IActiveContext* context)
{
    return context ? InterfacePtr<IActiveContext>::Retain(context) : FromSession<IActiveContext>();
}

// Edits that change what is selected, and so stop while the selection is text that may not be edited.
bool IsEdit(ActionID action)
{
    for (const ActionID edit :
         {kCut, kPaste, kClear, kPasteInPlace, kPasteInto, kClearToo, kPasteIntoAtPointer, kPasteWithoutFormatting}) {
        if (action == edit)
            return true;
    }
    return false;
}

/// An arrow key's move: which way, how far in increments, and whether it leaves a copy behind.
struct Nudge {
    enum class Size { kOne, kTenth, kTenTimes };
    ZqPoint direction;
    Size size;
    bool duplicate;

    [[nodiscard]] double Of(double increment) const
    {
        switch (size) {
        case Size::kTenth:
            return increment / 10;
        case Size::kTenTimes:
            return increment * 10;
        case Size::kOne:
            break;
        }
        return increment;
    }
};

std::optional<Nudge> NudgeOf(ActionID action)
{
    const auto id = static_cast<int32_t>(action);
    // Each group holds up, down, left and right, in that order.
    struct Group {
        int32_t first;
        Nudge::Size size;
        bool duplicate;
    };
    using enum Nudge::Size;
    constexpr Group kGroups[] = {{280, kOne, false}, {425, kTenth, false}, {429, kTenTimes, false},
                                 {457, kOne, true},  {461, kTenth, true},  {465, kTenTimes, true}};
    constexpr ZqPoint kDirections[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const Group& group : kGroups) {
        if (id >= group.first && id < group.first + 4)
            return Nudge{kDirections[id - group.first], group.size, group.duplicate};
    }
    return std::nullopt;
}

/// The value the other way. A floating-point environment other than the default (an exception unmasked, another
/// rounding) is reported first: arithmetic on the moved geometry may then trap or come out otherwise.
double Negated(double value)
{
    if (const unsigned int word = _controlfp(0, 0); word != kDefaultControlWord) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "Unexpected floating point control word! You may see floating point exceptions "
                      "(actual:0x%8.8X expected:0x%8.8X)",
                      word, kDefaultControlWord);
        ASSERT_FAIL(text);
    }
    return -value;
}

/// The command sequence of one action, so that whatever it changes is undone as one step; named only where the
/// step is to show a name of its own.
class ScrapCommandSequenceGuard {
public:
    ScrapCommandSequenceGuard()
        : sequence_(CmdUtils::BeginCommandSequence())
    {
    }
    ScrapCommandSequenceGuard(const ScrapCommandSequenceGuard&) = delete;
    ScrapCommandSequenceGuard& operator=(const ScrapCommandSequenceGuard&) = delete;
    ~ScrapCommandSequenceGuard()
    {
        FinishPastedItems();
        CmdUtils::EndCommandSequence(sequence_);
        TessarySessionDataManager::GetInstance().Remove(kPasteItemsPendingKey);
    }

    /// Without a command processor no sequence was begun, and there is nothing to name.
    void SetName(const char* name)
    {
        if (sequence_)
            sequence_->SetName(ZqString::Key(name));
    }

private:
    /// The items that the paste left waiting are finished inside the step, and leave the list whether or not they
    /// still stand in a document.
    static void FinishPastedItems()
    {
        if (GetSessionShortValue(kPasteItemsPendingKey) == 0)
            return;
        const auto pending = FromSession<IPendingPasteItems>();
        if (!pending)
            return;
        const Utils<IPastedItemUtils> finisher;
        while (pending->Length() > 0) {
            const InterfacePtr<IPageItemHierarchy> item(pending->GetNth(0));
            if (item && finisher)
                finisher->FinishPastedItem(item.get());
            pending->RemoveNth(0);
        }
    }

    ICommandSequence* sequence_;
};

class ScrapComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void UpdateActionStates(IActiveContext* given, IActionStateList* actions, POINT mouse, IZqUnknown*) override
    {
        if (!actions)
            return;
        const auto context = ContextOr(given);
        const auto target = QueryScrapTargetForContext(context.get(), {});
        const auto controller = FromSession<IClipboardController>();
        for (int32_t index = 0; index < actions->Length(); ++index) {
            const ActionID action = actions->GetNthAction(index);
            const bool enabled = target && IsEnabled(action, *context, *target, controller.get(), mouse);
            actions->SetNthActionState(index, enabled ? IActionStateList::kEnabled : IActionStateList::kDisabled);
        }
    }

    void DoAction(IActiveContext* given, ActionID action, POINT mouse, IZqUnknown*) override
    {
        const auto context = ContextOr(given);
        const auto target = QueryScrapTargetForContext(context.get(), {});
        if (IsEdit(action) && (!target || EditIsHeldBack(*target)))
            return;
        ScrapCommandSequenceGuard sequence;
        const auto controller = FromSession<IClipboardController>();
        IZqUnknown* view = context ? context->GetContextView() : nullptr;
        switch (action) {
        case kCut:
            sequence.SetName("Cut");
            (void)target->Cut(controller.get());
            return;
        case kCopy:
            if (target)
                (void)target->Copy(controller.get());
            return;
        case kPaste:
        case kPasteInPlace:
            sequence.SetName("Paste");
            Paste(*context, *target, controller.get(), view, {.inView = action == kPaste, .unformatted = false});
            return;
        case kPasteWithoutFormatting:
            sequence.SetName("Paste");
            sequence.SetName(IsText(*context) ? "PasteUnformattedText" : "PasteUnformatted");
            Paste(*context, *target, controller.get(), view, {.inView = true, .unformatted = true});
            return;
        case kClear:
        case kClearToo:
            sequence.SetName("Clear");
            (void)target->Clear();
            return;
        case kPasteInto:
            PasteInside(*target, controller.get(), FrontLayoutView(), kNoPastePoint);
            return;
        case kPasteIntoAtPointer:
            if (const auto where = InView(*context, mouse))
                PasteInside(*target, controller.get(), view, *where);
            return;
        case kDuplicate:
            Duplicate(context.get(), target.get(), FrontLayoutView());
            return;
        case kDeselectAll:
            if (target)
                (void)target->DeselectAll();
            return;
        case kPasteEnabler:
            return;
        default:
            break;
        }
        if (const auto nudge = NudgeOf(action)) {
            // No context, no selection to move.
            if (context)
                Move(*context, target.get(), *nudge);
            return;
        }
        ASSERT_FAIL("Wrong id!");
    }

private:
    /// Text that holds back its edits, when the edit gate does not let them through.
    static bool EditIsHeldBack(const IScrapSuite& target)
    {
        const InterfacePtr<IClipboardTextTarget> text(&target);
        if (!text || !text->QueryEditGate(0))
            return false;
        const Utils<IEditGateUtility> gate;
        return gate && !gate->LetsGatedEditsThrough();
    }

    static bool IsEnabled(ActionID action, IActiveContext& context, IScrapSuite& target,
                          IClipboardController* controller, POINT mouse)
    {
        switch (action) {
        case kCut:
            return target.CanCut(controller);
        case kCopy:
            return target.CanCopy(controller);
        case kPaste:
        case kPasteInPlace:
        case kPasteEnabler:
            return target.CanPaste(controller);
        case kClear:
        case kClearToo:
            return target.CanClear();
        case kPasteInto:
            return target.CanPasteInside(controller, nullptr, kNoPastePoint);
        case kPasteIntoAtPointer:
            if (const auto where = InView(context, mouse))
                return target.CanPasteInside(controller, context.GetContextView(), *where);
            return false;
        case kDuplicate:
            if (target.CanDuplicate())
                return true;
            if (const auto other = QueryScrapTargetForContext(&context, kDuplicate))
                return other->CanDuplicate();
            return false;
        case kDeselectAll:
            return target.CanDeselectAll();
        case kPasteWithoutFormatting:
            return target.CanPasteWithoutFormatting() && target.CanPaste(controller);
        default:
            break;
        }
        if (const auto nudge = NudgeOf(action))
            return nudge->duplicate ? target.CanDuplicate() : CanMove(context);
        ASSERT_FAIL("Why am I getting called for this action?");
        return false;
    }

    static bool IsText(const IActiveContext& context)
    {
        const auto manager = context.GetContextSelection();
        return manager && manager->IsSuiteEnabled(ITextSelectionSuite::kAlternateIID);
    }

    struct PasteForm {
        /// Where the user is looking, rather than where the items were copied from.
        bool inView;
        bool unformatted;
    };

    static void Paste(const IActiveContext& context, IScrapSuite& target, IClipboardController* controller,
                      IZqUnknown* view, PasteForm form)
    {
        if (!ReadyToPaste(controller) || !target.CanPaste(controller))
            return;
        // What holds its own place keeps the form it has; page items take this paste's.
        if (const auto handler = controller ? controller->QueryActiveHandler() : nullptr;
            handler && !handler->KeepsItsOwnPlace())
            handler->SetPastesInView(form.inView);
        if (const auto logger = FromSession<IUsageEventLogger>(); logger && logger->IsEnabled()) {
            const std::string description = controller ? controller->GetClipboardDescription().GetUTF8String() : "";
            logger->LogEvent("AssetTransferCopyPaste", description, IsText(context) ? "PasteText" : "PasteNonText");
        }
        (void)target.Paste(controller, view, form.unformatted ? 1 : 0);
    }

    /// A point of the screen in the content of the context's view: through the window that shows the view, then the
    /// view's scroll and zoom. None where the view is no layout view, or is in no window.
    static std::optional<ZqPoint> InView(const IActiveContext& context, POINT screen)
    {
        const InterfacePtr<IViewCoordinates> coordinates(context.GetContextView());
        const lumoui::ui::UI_RootNode* root = context.GetContextRoot();
        const auto* host = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr;
        if (!coordinates || !host || !host->GetWindow())
            return std::nullopt;
        POINT inWindow = screen;
        if (!ScreenToClient(host->GetWindow(), &inWindow))
            return std::nullopt;
        const ZqReal scale = root->GetScale() > 0 ? root->GetScale() : 1;
        return coordinates->WindowToPasteboard({inWindow.x / scale, inWindow.y / scale});
    }

    /// A paste that failed to get ready, or an error still pending, pastes nothing. The clipboard first takes in
    /// what another program put on the desktop's clipboard.
    static bool ReadyToPaste(IClipboardController* controller)
    {
        if (controller && controller->PrepareToPaste() != kSuccess)
            return false;
        return ErrorUtils::ZqGetGlobalErrorCode() == kSuccess;
    }

    /// Only what the target can take there.
    /// The view that the user works in, whichever view the context names; null when no document is open.
    static const IZqUnknown* FrontLayoutView()
    {
        const Utils<FrontDocumentUtils> front;
        return front ? front->GetFrontView() : nullptr;
    }

    static void PasteInside(IScrapSuite& target, IClipboardController* controller, const IZqUnknown* view,
                            const ZqPoint& where)
    {
        if (!ReadyToPaste(controller) || !target.CanPasteInside(controller, view, where))
            return;
        (void)target.PasteInside(controller, view, where);
    }

    static void Duplicate(IActiveContext* context, IScrapSuite* target, const IZqUnknown* view)
    {
        const auto preferences = FromSession<IDuplicatePreferences>();
        const ZqPoint offset = preferences ? preferences->GetDuplicateOffset() : kDuplicateOffset;
        if (target && target->CanDuplicate()) {
            (void)target->Duplicate(offset, view, true);
            return;
        }
        if (const auto other = QueryScrapTargetForContext(context, kDuplicate); other && other->CanDuplicate())
            (void)other->Duplicate(offset, view, true);
    }

    static InterfacePtr<IReferencePointSuite> Mover(const IActiveContext& context)
    {
        const auto manager = context.GetContextSelection();
        auto suite = manager ? EnabledSuite<IReferencePointSuite>(*manager) : nullptr;
        return suite && suite->CanMoveReferencePoint(context.GetContextView()) ? suite : nullptr;
    }

    static bool CanMove(const IActiveContext& context) { return Mover(context) != nullptr; }

    /// Moves the selection, or a copy of it that becomes the selection, by the arrow-key increment. No selection of
    /// this program is stepped by the arrow keys from one object to the next instead, so every selection moves.
    static void Move(const IActiveContext& context, IScrapSuite* target, const Nudge& nudge)
    {
        const InterfacePtr<IArrowKeyPreferences> preferences(&context);
        const double increment = nudge.Of(preferences ? preferences->GetArrowKeyIncrement() : kArrowKeyIncrement);
        const bool backwards = nudge.direction.x < 0 || nudge.direction.y < 0;
        const double step = backwards ? Negated(increment) : increment;
        const ZqPoint delta{nudge.direction.x != 0 ? step : 0, nudge.direction.y != 0 ? step : 0};
        IZqUnknown* view = context.GetContextView();
        if (nudge.duplicate) {
            if (target && target->CanDuplicate())
                (void)target->Duplicate(delta, view, true);
            return;
        }
        const auto mover = Mover(context);
        if (!mover)
            return;
        const int32_t position = mover->GetReferencePoint(view);
        const ZqPoint to = mover->GetReferencePosition(view, position) + delta;
        ZqPoint moved;
        (void)mover->MoveReferencePointTo(view, position, &to, &moved);
    }
};

} // namespace

namespace {

constexpr WidgetID kDialogTestWidget{18744};

/// Whether the dialog in front has the widget whose state lets the clipboard commands through.
bool DialogTest(const IDialogManager& dialogs)
{
    const auto front = dialogs.GetFrontDialog();
    const auto panel = front ? front->GetDialogPanel() : nullptr;
    const auto widget = panel ? panel->FindWidget(kDialogTestWidget, kSearchAllLevels) : nullptr;
    const InterfacePtr<IDialogTestState> state(widget.get());
    return state && state->GetState() != 1;
}

/// Clipboard commands go nowhere while a modal dialog is up, unless its panel lets them through.
bool ModalDialogHoldsTheClipboard(const IDialogManager& dialogs)
{
    if (!dialogs.IsModalDialogUp())
        return false;
    const auto front = dialogs.GetFrontDialog();
    const auto panel = front ? front->GetDialogPanel() : nullptr;
    return !InterfacePtr<IClipboardAllowedInDialog>(panel.get());
}

} // namespace

InterfacePtr<IScrapSuite> QueryScrapTargetForContext(IActiveContext* given, ActionID)
{
    if (const auto dialogs = FromApplication<IDialogManager>();
        dialogs && !DialogTest(*dialogs) && ModalDialogHoldsTheClipboard(*dialogs))
        return nullptr;
    const auto context = ContextOr(given);
    const auto manager = context ? context->GetContextSelection() : nullptr;
    return manager ? EnabledSuite<IScrapSuite>(*manager) : nullptr;
}

REGISTER_IMPLEMENTATION(ScrapComponent, kScrapComponentImpl);
const BossClass kScrapComponentClass{kScrapComponentBoss, {kScrapComponentImpl}};
