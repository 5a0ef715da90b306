/*
 * Runs a drag from its start to the drop, whether the data comes from a source in this application
 * or from outside. StartDrag sets up a drag of its own and hands over to the platform; for a drag
 * from outside, HandleEnterHandler and HandleLeaveHandler do that setup and teardown, told apart
 * by an empty `source_`. HandleTrackInWindow finds the target under the pointer, SetDropTarget
 * makes it current with its response, and HandleDrop turns that response into a copy or a move.
 * The outcome is kept in `dropFailed_`, which decides whether the drag's command sequence is ended
 * or aborted.
 */
#include "plugin/tools/dragdrop/CDragDropController.h"

#include "hostlib/dataexchange/IDragDropSource.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"

#include <cmath>
#include <string>

namespace {

/// Target changes must not leave an error behind for whoever moved the mouse.
class GlobalErrorStatePreserver {
public:
    GlobalErrorStatePreserver()
        : saved_(ErrorUtils::TakeGlobalError())
    {
    }
    // Writes the saved code and message back over whatever was set during the object's lifetime.
    ~GlobalErrorStatePreserver() { ErrorUtils::ZqSetGlobalErrorCode(saved_.code, saved_.message); }
    GlobalErrorStatePreserver(const GlobalErrorStatePreserver&) = delete;
    GlobalErrorStatePreserver& operator=(const GlobalErrorStatePreserver&) = delete;

private:
    ErrorUtils::GlobalError saved_;
};

// A command that returns kSuccess but leaves a global error behind counts as failed.
bool Succeeded(ErrorCode result)
{
    return result == kSuccess && ErrorUtils::ZqGetGlobalErrorCode() == kSuccess;
}

/// Inside the frame shrunk by a pixel on every side: the edge itself counts as outside.
bool IsWellInside(const IControlView& view, ZqPoint point)
{
    // A frame from 0 to 100 shrinks to 1 to 99, so a point at 0.5 lies in the frame but not well
    // inside it.
    ZqRect inner = view.GetFrame();
    inner.Inset(1, 1);
    return inner.PointIn(point);
}

/// The innermost visible widget of the panel under a window point, searching the front-most first.
InterfacePtr<IControlView> WidgetAt(const IPanelControlData& panel, ZqPoint windowPoint)
{
    for (int32_t i = panel.Length() - 1; i >= 0; --i) {
        auto widget = panel.GetWidget(i);
        if (!widget || !widget->IsVisible() || !widget->GetFrame().PointIn(windowPoint))
            continue;
        // The same window point is passed down, so nested frames are compared in window
        // coordinates too. When nothing inside the panel is hit, the panel itself is the answer,
        // and widgets behind it are not tried.
        if (const InterfacePtr<IPanelControlData> inner{widget})
            if (auto deeper = WidgetAt(*inner, windowPoint))
                return deeper;
        return widget;
    }
    return nullptr;
}

} // namespace

CDragDropController::~CDragDropController()
{
    fDragSourceItemList.clear();
    fDropTargetItemList.clear();
}

// During a drag the items can stay in the source's handler just when there is both a source and a
// target and that handler is also the active one. In every other case the data has to be brought
// into the active handler first.
bool CDragDropController::NeedsInternalize() const
{
    if (!dragInProgress_)
        return false;
    return !(source_ && target_ && dragHandler_
             && dragHandler_ == const_cast<CDragDropController*>(this)->QueryActiveHandler());
}

void CDragDropController::Cleanup()
{
    if (!IsValid())
        return;
    // ResetDrag returns at once on an invalid controller, so it has to come before the base
    // class's cleanup.
    ResetDrag();
    CDataExchangeController::Cleanup();
}

void CDragDropController::Broadcast(ClassID change)
{
    if (const InterfacePtr<ISubject> subject{this})
        subject->Change(change, kIID, static_cast<IDragDropController*>(this));
}

void CDragDropController::RefreshMouseLocation()
{
    ReadGlobalMouseLocation(mouse_);
}

POINT& CDragDropController::ReadGlobalMouseLocation(POINT& point) const
{
    GetCursorPos(&point);
    return point;
}

bool CDragDropController::IsOptionAltKeyDown() const
{
    // GetKeyState reports a pressed key in the high bit, which makes its signed result negative.
    return GetKeyState(VK_MENU) < 0;
}

void CDragDropController::PutUpModalCursor(const char* unreleased)
{
    if (fModalCursor)
        ASSERT_FAIL(unreleased);
    // Releases an old cursor first. With the assignment alone, the new one would be acquired
    // before the old one was let go.
    fModalCursor.reset();
    fModalCursor = std::make_unique<AcquireModalCursor>(CursorSpec{}, ModalCursorKey::OwnerOf(this));
    Broadcast(kModalCursorUpChange);
}

void CDragDropController::TakeDownModalCursor(const char* missing)
{
    if (!fModalCursor)
        ASSERT_FAIL(missing);
    fModalCursor.reset();
    // Sent even when no cursor was up, so observers hear of every takedown.
    Broadcast(kModalCursorDownChange);
}

bool CDragDropController::StartDrag(IDragDropSource* source, IEvent* event, uint16_t dragKind)
{
    // ResetDrag returns the global error code, so an error still pending keeps a new drag from
    // starting. Platform_BeginDrag stands last and is reached only when the other conditions hold.
    if (!IsValid() || ResetDrag() != kSuccess || !source || !Platform_BeginDrag())
        return false;
    const InterfacePtr<IDragDropSource> dragSource(source);
    if (!dragSource || !dragSource->CanStartDrag(event))
        return false;

    Broadcast(kDragBeginsChange);
    dragInProgress_ = true;
    sequence_ = CmdUtils::BeginAbortableCmdSeq(ZqString::Literal("Drag and Drop"));
    dropFailed_ = false;
    // Set after ResetDrag, which clears it. From here on a non-null `source_` tells
    // HandleEnterHandler and HandleLeaveHandler that the sequence and the modal cursor belong to
    // this method.
    source_ = dragSource;
    RefreshMouseLocation();

    bool dropped = false;
    if (dragSource->AddDragContent(this)) {
        PutUpModalCursor("CDragDropController::StartDrag: unreleased fModalCursor\n");
        const HGDIOBJ image = BeginDragFeedback(event);
        // Ctrl copies, as it does everywhere on this platform; Alt is only reported.
        copyModifier_ = event ? event->CmdKeyDown() : GetKeyState(VK_CONTROL) < 0;
        secondModifier_ = event ? event->OptionKeyDown() : GetKeyState(VK_MENU) < 0;
        dragKind_ = dragKind;
        // HandleDrop chooses between copy and move by `copyModifier_`, so the modifiers must be in
        // place before the drag runs.
        dropped = Platform_DoDrag(dragSource.get(), event, image);
        TakeDownModalCursor("CDragDropController::StartDrag: can't release fModalCursor\n");
        DeleteDragImage(image);
    }

    // ResetDrag leaves `sequence_` and `dropFailed_` alone, so EndSequence can still settle the
    // undo step by the drop's outcome. This also runs when the source added no content; the
    // sequence then ends without an abort.
    ResetDrag();
    Platform_EndDrag();
    EndSequence();
    Broadcast(kDragEndedChange);
    return dropped;
}

HGDIOBJ CDragDropController::BeginDragFeedback(IEvent*)
{
    if (!source_)
        return nullptr;
    CursorSpec spec;
    // Set beforehand so that a source which names no cursor leaves a recognisable value in the
    // spec.
    spec.cursorID = kNoDragCursorGiven;
    source_->GetDragCursor(spec, DragDrop::kMoveAction, true);
    Platform_SetCursor(spec, false);
    return source_->CreateDragImage();
}

void CDragDropController::DeleteDragImage(HGDIOBJ image) const
{
    // The deletion happens inside this condition: null and kNoDragImage are sorted out before
    // DeleteObject is reached, and only a failed deletion goes on to the assertion.
    if (!image || image == IDragDropSource::kNoDragImage || DeleteObject(image))
        return;
    const std::string message = "The GDI object was not deleted. Error code: " + std::to_string(GetLastError());
    ASSERT_FAIL(message.c_str());
}

void CDragDropController::EndSequence()
{
    // Taking the pointer out first makes a second call do nothing, so a sequence is closed once.
    IAbortableCmdSeq* sequence = std::exchange(sequence_, nullptr);
    if (!sequence)
        return;
    if (std::exchange(dropFailed_, false))
        CmdUtils::AbortCommandSequence(sequence);
    else
        CmdUtils::EndCommandSequence(sequence);
}

// Brings the controller back to its state between drags; called before a drag starts, after it
// ends and from Cleanup. The open command sequence and the modal cursor are not touched, as their
// owners close them separately.
ErrorCode CDragDropController::ResetDrag()
{
    if (!IsValid())
        return kFailure;
    if (const auto active = QueryActiveHandlerForDrag())
        active->Reset();
    // The target is let go here without HandleDoDragLeave, which SetDropTarget sends.
    source_ = nullptr;
    target_ = nullptr;
    response_ = {};
    // A drag that ends while its target is still highlighted takes the highlight down with it.
    HideTargetHighlight();
    SetDragHandler(nullptr);
    SetActiveHandlerForDrag(nullptr);
    dragInProgress_ = false;
    mouse_ = {};
    leftSource_ = false;
    copyModifier_ = false;
    dragKind_ = 0;
    fDragSourceItemList.clear();
    fDropTargetItemList.clear();
    RevertScrap();
    // Reports the global error state as a whole, so an error set before this call also makes the
    // reset count as failed.
    return ErrorUtils::ZqGetGlobalErrorCode();
}

bool CDragDropController::IsSourcesOwnObject(const IDragDropTarget* target) const
{
    if (!source_ || !target)
        return false;
    // Pointers to different interfaces of one object need not be equal. The target is therefore
    // asked for its IDragDropSource, and that is compared with the source; a target without one
    // compares as null and does not match.
    const InterfacePtr<IDragDropSource> targetsSource(target);
    return targetsSource.get() == source_.get();
}

bool CDragDropController::IsTargetSameAsSource() const
{
    return IsSourcesOwnObject(target_.get());
}

void CDragDropController::SetDragHandler(IDataExchangeHandler* handler)
{
    if (handler != dragHandler_.get())
        dragHandler_ = InterfacePtr<IDataExchangeHandler>::Retain(handler);
}

bool CDragDropController::IsDragSourceActive() const
{
    // A drag from outside has no `source_`, so the platform is asked as well.
    return source_ || Platform_IsExternalDragActive();
}

bool CDragDropController::DoesTargetGiveFeedback() const
{
    return target_ && response_.ownFeedback == 1;
}

CursorSpec& CDragDropController::GetCursorForDropEffect(CursorSpec& spec, int32_t dropEffect)
{
    Platform_GetCursorForDropEffect(spec, dropEffect);
    return spec;
}

void CDragDropController::SetDropTarget(IDragDropTarget* target, const DragDrop::TargetResponse& response)
{
    if (!IsValid())
        return;
    // Once true, this stays true until ResetDrag. Having no target, a drag from outside or a
    // target that is another object all count as having left the source.
    if (!leftSource_)
        leftSource_ = !target || !source_ || !IsSourcesOwnObject(target);
    // Stored before the check for an unchanged target, so that a new response from the same target
    // still takes effect.
    response_ = response;
    if (target == target_.get())
        return;
    const GlobalErrorStatePreserver preserver;
    // `target_` is already null while the old target handles the leave, so a call back into the
    // controller does not find it as the current one.
    if (const auto old = std::exchange(target_, nullptr))
        old->HandleDoDragLeave();
    HideTargetHighlight();
    target_ = InterfacePtr<IDragDropTarget>::Retain(target);
    if (target_) {
        // The target hears of the drag's arrival before it is asked for a highlight region.
        target_->HandleDoDragEnter();
        ShowTargetHighlight();
    }
    Platform_TargetChanged(target_ && response_.highlightRequest == 1);
}

void CDragDropController::ShowTargetHighlight()
{
    // Never on the source's own object, and not before the pointer has once been over something else.
    if (!IsValid() || !target_ || !leftSource_ || IsTargetSameAsSource())
        return;
    HRGN region = target_->DoMakeDropHiliteRegion();
    // This value is a marker and not a region; the platform builds a real one in its place. A null
    // region, from either side, means no highlight.
    if (region == IDragDropTarget::kDefaultDropHiliteRegion)
        region = Platform_MakeDefaultHighlightRegion(target_.get());
    if (!region)
        return;
    Platform_ShowHighlight(region);
    // The region is freed here whichever side made it, so Platform_ShowHighlight must not rely on
    // the handle after it returns.
    DeleteObject(region);
    highlightShown_ = true;
}

void CDragDropController::HideTargetHighlight()
{
    // The flag is cleared as it is read, so each highlight shown is hidden once, however many
    // paths come through here.
    if (!IsValid() || !std::exchange(highlightShown_, false))
        return;
    Platform_HideHighlight();
}

InterfacePtr<IDragDropTarget> CDragDropController::QueryDropTargetFromMouse(POINT screen, ZqPoint& local,
                                                                            DragDrop::TargetResponse& response)
{
    if (!IsValid() || !trackingWindow_)
        return nullptr;
    const ZqPoint windowPoint = WindowPointOf(screen);
    CDataObjectIterator items(fDropTargetItemList);
    const auto takes = [&](IDragDropTarget& candidate) {
        // The current target is taken without being asked again. `response` is then left unfilled,
        // and the callers below copy the stored `response_` into it.
        if (&candidate == target_.get())
            return true;
        const auto answer = candidate.HandleCouldAcceptTypes(items, source_.get(), this);
        if (answer.response.accept == 0)
            return false;
        response = answer;
        return true;
    };

    // A local point of (0, 0) stands for one that was not supplied; the tolerance allows for
    // rounding in the coordinates.
    const auto isUnset = [](ZqPoint point) { return std::abs(point.x) < 1e-8 && std::abs(point.y) < 1e-8; };
    if (InterfacePtr<IDragDropTarget> windowTarget{trackingWindow_}) {
        // A target inside the window's, such as a view, comes first.
        if (auto inner = windowTarget->QueryInternalDropTarget(windowPoint, local, items, source_.get(), this);
            inner && takes(*inner)) {
            if (isUnset(local))
                ASSERT_FAIL("QueryInternalDropTarget returned a target, but localPoint was not supplied. It's still "
                            "(0, 0).\n");
            if (target_.get() == inner.get())
                response = response_;
            return inner;
        }
        // Reached when there is no inner target or the inner one refused. The window then takes
        // the drop itself, and its local point is simply the window point.
        if (takes(*windowTarget)) {
            if (target_.get() == windowTarget.get())
                response = response_;
            local = windowPoint;
            return windowTarget;
        }
    }
    // A target that keeps the drag holds on to it over widgets that refuse it, but not where a window of widgets
    // has none under the pointer.
    const InterfacePtr<IPanelControlData> panel(trackingWindow_);
    if (panel && !WidgetAt(*panel, windowPoint))
        return nullptr;
    // Nothing accepted the items here, but the current target asked to be kept, so it stays with
    // its stored response.
    if (target_ && response_.keepTarget == 1) {
        response = response_;
        if (isUnset(local))
            local = windowPoint;
        return target_;
    }
    return nullptr;
}

ZqPoint CDragDropController::WindowPointOf(POINT screen) const
{
    // Needs a tracked window, which the callers check. With the content area's corner at (400,
    // 250), the screen point (500, 300) becomes (100, 50).
    const RECT content = trackingWindow_->GetContentBounds();
    return {static_cast<ZqReal>(screen.x - content.left), static_cast<ZqReal>(screen.y - content.top)};
}

InterfacePtr<IControlView> CDragDropController::QueryOutsideBoundsTarget(const IPanelControlData& panel,
                                                                         ZqPoint windowPoint) const
{
    // Looks depth first for a target that claims a point beyond its own bounds. A hidden panel
    // rules out everything inside it.
    const InterfacePtr<IControlView> panelView(&panel);
    if (!panelView || !panelView->IsVisible())
        return nullptr;
    InterfacePtr<IControlView> fallback;
    if (!IsWellInside(*panelView, windowPoint)) {
        if (const InterfacePtr<IDragDropTarget> target{panelView}) {
            // A panel that is a target and does not claim the outside point shuts out its whole
            // subtree. One that claims it becomes the fallback, used when no widget inside does; a
            // panel that is no target is just searched.
            if (!target->HitTest_OutsideBounds(windowPoint))
                return nullptr;
            fallback = panelView;
        }
    }
    for (int32_t i = panel.Length() - 1; i >= 0; --i) {
        auto widget = panel.GetWidget(i);
        if (!widget)
            continue;
        if (const InterfacePtr<IPanelControlData> inner{widget}) {
            if (auto found = QueryOutsideBoundsTarget(*inner, windowPoint))
                return found;
            // The recursion has already judged the nested panel itself, so it must not be tested
            // again as a plain widget.
            continue;
        }
        if (!widget->IsVisible() || IsWellInside(*widget, windowPoint))
            continue;
        if (const InterfacePtr<IDragDropTarget> target{widget}; target && target->HitTest_OutsideBounds(windowPoint))
            return widget;
    }
    return fallback;
}

InterfacePtr<IDragDropTarget> CDragDropController::QueryOutsideBoundsTargetInWindow(POINT screen, ZqPoint& local,
                                                                                    DragDrop::TargetResponse& response)
{
    const InterfacePtr<IPanelControlData> panel(trackingWindow_);
    if (!panel)
        return nullptr;
    const ZqPoint windowPoint = WindowPointOf(screen);
    // A widget under the pointer that is a target has refused already; no other is sought for it.
    if (const auto under = WidgetAt(*panel, windowPoint); under && InterfacePtr<IDragDropTarget>(under))
        return nullptr;
    const auto widget = QueryOutsideBoundsTarget(*panel, windowPoint);
    InterfacePtr<IDragDropTarget> target(widget);
    if (!target)
        return nullptr;
    // A new candidate has to accept the items before it can take over. The current target already
    // has, so its stored response is reused.
    if (target.get() != target_.get()) {
        CDataObjectIterator items(fDropTargetItemList);
        const auto answer = target->HandleCouldAcceptTypes(items, source_.get(), this);
        if (answer.response.accept == 0)
            return nullptr;
        response = answer;
    } else {
        response = response_;
    }
    // Converted to the widget's own coordinates. `widget` cannot be null here, as a null one would
    // have given no target above.
    local = widget->ConvertFromWindow(windowPoint);
    return target;
}

void CDragDropController::HandleEnterHandler()
{
    if (!IsValid())
        return;
    // No source means the drag came from outside and StartDrag did not run, so its setup is done
    // here: reset, announcement, command sequence and modal cursor.
    if (!source_) {
        if (ResetDrag() != kSuccess)
            return;
        Broadcast(kDragBeginsChange);
        dragInProgress_ = true;
        sequence_ = CmdUtils::BeginAbortableCmdSeq(ZqString::Literal("Drag and Drop"));
        dropFailed_ = false;
        PutUpModalCursor("CDragDropController::HandleEnterHandler: unreleased fModalCursor\n");
    }
    RefreshMouseLocation();
    // Comes after the reset above, which would empty the list again.
    BuildItemListFromDrag();
    target_ = nullptr;
    trackingWindow_ = nullptr;
}

void CDragDropController::HandleLeaveHandler()
{
    if (!IsValid())
        return;
    // Undoes the setup HandleEnterHandler made for a drag from outside. For the controller's own
    // drag StartDrag does this once the platform returns, and doing it here as well would close
    // the sequence too early.
    if (!source_) {
        EndSequence();
        TakeDownModalCursor("CDragDropController::HandleLeaveHandler: can't release fModalCursor\n");
        Broadcast(kDragEndedChange);
        dragInProgress_ = false;
    }
    // Only the target's list goes; the source's items stay until the drag is reset, as the pointer
    // may enter again.
    fDropTargetItemList.clear();
}

void CDragDropController::HandleEnterWindow(IWindow* window)
{
    if (!IsValid())
        return;
    RefreshMouseLocation();
    trackingWindow_ = InterfacePtr<IWindow>::Retain(window);
}

void CDragDropController::HandleLeaveWindow()
{
    if (!IsValid())
        return;
    RefreshMouseLocation();
    // Clears the target while the window is still tracked, so HandleDoDragLeave runs before the
    // window is let go.
    SetDropTarget(nullptr, {});
    trackingWindow_ = nullptr;
    Platform_SetDropFeedback(1);
}

void CDragDropController::HandleTrackInWindow(POINT screen)
{
    if (!IsValid())
        return;
    RefreshMouseLocation();
    if (!trackingWindow_)
        return;
    ZqPoint local{0, 0};
    DragDrop::TargetResponse response;
    // Targets under the pointer come first; those that claim points outside their bounds are tried
    // only when none is found.
    auto found = QueryDropTargetFromMouse(screen, local, response);
    if (!found)
        found = QueryOutsideBoundsTargetInWindow(screen, local, response);
    // When the target is unchanged, both searches hand back the stored response, so there is
    // nothing to update.
    if (found.get() != target_.get())
        SetDropTarget(found.get(), response);
    if (!target_) {
        Platform_SetDropFeedback(0);
        return;
    }
    // Reads the stored `response_`, which SetDropTarget has just brought up to date if the target
    // changed. A target that draws its own feedback is left to do so.
    if (!DoesTargetGiveFeedback())
        Platform_SetDropFeedback(static_cast<int32_t>(response_.dropActions));
    // `local` was worked out for the target found above, which is now `target_`.
    target_->HandleDoDragWithin(local);
}

int32_t CDragDropController::HandleDrop()
{
    RefreshMouseLocation();
    if (!IsValid() || !target_)
        return kNothingDropped;
    int32_t result = kNothingDropped;
    // A reference of its own keeps the target alive if the commands below lead to a change of
    // `target_`.
    const InterfacePtr<IDragDropTarget> target = target_;
    // A drag from outside is always a copy, since there is no source here to remove the items
    // from. So is one with Ctrl held, or one whose target does not offer a move.
    const bool copy = !source_ || copyModifier_ || !(response_.dropActions & DragDrop::kMoveAction);
    if (copy) {
        if (response_.dropActions != 0)
            result = Succeeded(target->HandleProcessDragDropCommand(this, IDragDropTarget::kInsertDraggedData))
                         ? kCopied
                         : kNothingDropped;
        // With no actions offered, no command runs and nothing counts as failed, so the sequence
        // ends normally. A command that was tried and failed gets it aborted.
        dropFailed_ = response_.dropActions != 0 && result == kNothingDropped;
    } else if (IsSourcesOwnObject(target.get()) || target->AffectsSameDataAsDragSource(source_.get())) {
        // Source and target share the same data, so one command does the whole move and the source
        // is not asked to give anything up.
        result = Succeeded(target->HandleProcessDragDropCommand(this, IDragDropTarget::kMoveWithinSameData))
                     ? kMoved
                     : kNothingDropped;
        dropFailed_ = result == kNothingDropped;
    } else {
        // The source gives the items up first; when the target then cannot take them, the drag's undo step is
        // taken back, so that they are not lost.
        result = Succeeded(source_->CompleteMoveAtSource(this))
                         && Succeeded(target->HandleProcessDragDropCommand(this, IDragDropTarget::kInsertDraggedData))
                     ? kMoved
                     : kNothingDropped;
        dropFailed_ = result == kNothingDropped;
    }
    // The target still gets its HandleDoDragLeave and loses its highlight after a drop, failed or
    // not.
    SetDropTarget(nullptr, DragDrop::kInvalidTargetResponse);
    copyModifier_ = false;
    return result;
}

InterfacePtr<IDataExchangeHandler> CDragDropController::QueryHandlerForDropItems(DataExchangeResponse& response,
                                                                                 PMFlavor flavor)
{
    // Set first, so that an early return leaves an invalid response behind.
    response = DataExchangeResponse::kInvalidDataExchangeResponse;
    if (!IsValid() || fDropTargetItemList.empty())
        return nullptr;
    // In a drag within the application the source's handler already holds the items. It is used as
    // it is when the flavor fits and it accepts each item; the response handed back is then the
    // one for the last item.
    if (source_ && target_ && dragHandler_ && (flavor == kNoFlavor || flavor == dragHandler_->GetFlavor())) {
        bool all = true;
        DataExchangeResponse last;
        for (const auto& item : fDropTargetItemList) {
            last = dragHandler_->CouldAcceptItem(*item);
            all = all && last.accept != 0;
        }
        if (all) {
            response = last;
            SetCachedHandler(dragHandler_.get());
            return dragHandler_;
        }
    }
    CDataObjectIterator items(fDropTargetItemList);
    auto found = QueryHandlerToInternalizeData(items, response, flavor);
    // A search that finds nothing leaves the cached handler as it was.
    if (found)
        SetCachedHandler(found.get());
    return found;
}

// Readies the dragged items in a handler of flavor `to`. With `from` given, each item's external
// data is converted; without it, the items are internalized directly. Handlers are tried in order:
// the source's own, the cached one, then a full search.
ErrorCode CDragDropController::InternalizeDrag(PMFlavor from, PMFlavor to)
{
    if (!IsValid() || fDropTargetItemList.empty())
        return kFailure;
    CDataObjectIterator items(fDropTargetItemList);
    const auto forget = [this] {
        SetCachedHandler(nullptr);
        SetActiveHandler(nullptr);
    };
    if (from != kNoFlavor && !items.AllItemsHaveFlavor(from)) {
        forget();
        return kFailure;
    }

    InterfacePtr<IDataExchangeHandler> handler;
    if (source_ && target_ && (to == from || from == kNoFlavor) && dragHandler_ && dragHandler_->GetFlavor() == to)
        handler = dragHandler_;
    if (!handler) {
        handler = QueryCachedHandler();
        // A cached handler of another flavor is replaced by one for `to` before its use is judged.
        if (to != kNoFlavor && (!handler || handler->GetFlavor() != to)) {
            SetCachedHandler(QueryHandler(to).get());
            handler = QueryCachedHandler();
        }
        // With an external flavor, the handler must both have flavor `to` and be able to convert
        // `from`. Without one, it is enough that it accepts a single item.
        const bool usable =
            handler
            && (from != kNoFlavor ? handler->GetFlavor() == to && handler->CanConvertExternalFlavor(from)
                                  : std::ranges::any_of(fDropTargetItemList, [&](const auto& item) {
                                        return handler->CouldAcceptItem(*item).accept != 0;
                                    }));
        if (!usable) {
            SetCachedHandler(nullptr);
            handler = nullptr;
        }
    }
    if (!handler) {
        DataExchangeResponse response;
        handler = from != kNoFlavor ? QueryHandler(from, to) : QueryHandlerForDropItems(response, to);
    }
    if (!handler) {
        ASSERT_FAIL("CDragDropController::InternalizeDrag: failed to find handler for specified flavors!");
        forget();
        return kFailure;
    }
    // Must come before NeedsInternalize, which compares the drag's handler with the active one.
    // When both are the source's handler and there is a target, no data is copied.
    SetActiveHandlerForDrag(handler.get());
    if (!NeedsInternalize())
        return ErrorUtils::ZqGetGlobalErrorCode() == kSuccess ? kSuccess : kFailure;

    // Starts as a failure, so a first item without external data in this flavor makes the whole
    // call fail.
    ErrorCode result = kFailure;
    for (const auto& item : fDropTargetItemList) {
        if (from == kNoFlavor) {
            result = handler->Internalize(*item);
        } else {
            const auto data = item->GetExternalData(from);
            if (!data)
                break;
            result = handler->ConvertExternal(*item, from, *data);
        }
        // The first item that fails ends the loop; those already taken in are not removed here.
        if (result != kSuccess)
            break;
    }
    // A global error left by the handler turns the result into a failure even when each item
    // reported success.
    return Succeeded(result) ? kSuccess : kFailure;
}
