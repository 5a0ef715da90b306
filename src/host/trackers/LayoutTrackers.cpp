#include "host/trackers/LayoutTrackers.h"

#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/dragdrop/FrameDrag.h"
#include "host/layout/DocumentWindow.h"
#include "host/layout/LayoutCursorProvider.h"
#include "host/layout/LayoutView.h"
#include "host/layout/ReferencePoint.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/cursors/CursorSpec.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"
#include "hostlib/sprites/SpriteIds.h"
#include "hostlib/trackers/ITrackerTimer.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/window/Windows.h"

#include <cmath>

namespace {

/// How far the mouse must go, in pixels of the view, to make a drag rather than a click.
constexpr ZqReal kDragThreshold = 3;
constexpr uint32_t kNormalInterval = 250;
constexpr uint32_t kOutsideInterval = 50;
constexpr ZqReal kZoomStep = 2;
/// Where the reference point of what a drag edits lies while the view has no position of its own: its top left
/// corner, the one that a resize keeps.
constexpr uint32_t kTopLeftPosition = 0;
constexpr int32_t kHandCursor = CursorSpec::kStandardPointer;
constexpr int32_t kIBeamCursor = 288;
constexpr int32_t kZoomInCursor = 291;
constexpr int32_t kZoomOutCursor = 292;

} // namespace

LayoutTracker::~LayoutTracker()
{
    StopTimer();
}

bool LayoutTracker::BeginTracking(IZqUnknown* view, const TrackingPoint& at)
{
    view_ = LayoutView::FromBoss(view);
    if (!view_)
        return false;
    document_ = view_->GetDocument();
    press_ = now_ = at;
    from_ = to_ = view_->ToPasteboard({static_cast<float>(at.where.x), static_cast<float>(at.where.y)});
    dragged_ = false;
    if (!OnPress()) {
        view_ = nullptr;
        return false;
    }
    if (ScrollsAtEdge()) {
        if (const InterfacePtr<ITrackerTimer> timer{this})
            timer->StartTimer(this, 0, kNormalInterval, kOutsideInterval);
    }
    return true;
}

void LayoutTracker::Follow(const TrackingPoint& at)
{
    now_ = at;
    to_ = view_->ToPasteboard({static_cast<float>(at.where.x), static_cast<float>(at.where.y)});
    const ZqPoint moved = at.where - press_.where;
    if (std::abs(moved.x) >= kDragThreshold || std::abs(moved.y) >= kDragThreshold)
        dragged_ = true;
}

void LayoutTracker::ContinueTracking(const TrackingPoint& at)
{
    if (!view_)
        return;
    if (LostWhatItEdits())
        return GiveUp();
    Follow(at);
    if (dragged_)
        OnDrag();
}

void LayoutTracker::EndTracking(const TrackingPoint& at)
{
    StopTimer();
    if (!view_)
        return;
    if (LostWhatItEdits())
        return GiveUp();
    Follow(at);
    OnRelease(dragged_);
    RestoreReferencePoint();
    view_ = nullptr;
}

void LayoutTracker::AbortTracking()
{
    StopTimer();
    if (view_) {
        OnAbort();
        RestoreReferencePoint();
    }
    view_ = nullptr;
}

bool LayoutTracker::LostWhatItEdits() const
{
    return view_->GetDocument() != document_;
}

void LayoutTracker::GiveUp()
{
    // What it would have edited is gone: nothing of the drag may stay on the view.
    view_->SetTrackingOutline(std::nullopt);
    view_->SetTrackingSprite(nullptr);
    view_->ClearTrackingFeedback();
    AbortTracking();
}

void LayoutTracker::ShowReferencePoint(const ZqRect& box) const
{
    const Utils<IRefPointUIUtils> utils;
    if (!utils)
        return;
    IZqUnknown* view = view_->GetBoss();
    uint32_t position = utils->GetReferencePosition(view);
    // A freely placed point stays where it is.
    if (position == kFreeReferencePosition)
        return;
    if (position == kNoReferencePosition)
        position = kTopLeftPosition;
    utils->EnableReferencePoint(view);
    utils->StoreReferencePoint(view, position, box.GetPoint(static_cast<ZqRect::PointIndex>(position)));
    utils->ShowReferencePoint(view);
}

void LayoutTracker::RestoreReferencePoint() const
{
    reference_point::Present(view_->GetBoss(), false);
}

void LayoutTracker::ShowReadout(FeedbackKind kind, const ZqRect& box)
{
    fields_.Show(box);
    view_->SetTrackingFeedback(now_.where, kind, fields_.GetPanel());
}

void LayoutTracker::StopTimer()
{
    if (const InterfacePtr<ITrackerTimer> timer{this})
        timer->StopTimer();
}

ZqPoint LayoutTracker::ToView(POINT global) const
{
    // From where the mouse was last seen both on the screen, in pixels, and in the view, in units.
    const lumoui::ui::UI_RootNode* root = view_->GetRootNode();
    const ZqReal scale = root && root->GetScale() > 0 ? root->GetScale() : 1;
    const ZqPoint moved{static_cast<ZqReal>(global.x - now_.global.x), static_cast<ZqReal>(global.y - now_.global.y)};
    return now_.where + moved / scale;
}

std::optional<bool> LayoutTracker::IsOverView(POINT global) const
{
    if (!view_)
        return std::nullopt;
    const ZqPoint local = ToView(global);
    const auto& bounds = view_->GetBounds();
    return local.x >= 0 && local.y >= 0 && local.x < bounds.width && local.y < bounds.height;
}

void LayoutTracker::HandleMouseStillOutside(POINT global)
{
    if (!view_)
        return;
    const ZqPoint local = ToView(global);
    const auto& bounds = view_->GetBounds();
    // Scroll towards the mouse by how far beyond the edge it rests, so that a farther mouse scrolls faster.
    const ZqPoint beyond{local.x < 0 ? local.x : std::max<ZqReal>(0, local.x - bounds.width),
                         local.y < 0 ? local.y : std::max<ZqReal>(0, local.y - bounds.height)};
    // A mouse at the very edge is not beyond it: the view stays fitted to its pages.
    if (beyond.x == 0 && beyond.y == 0)
        return;
    view_->ScrollBy(beyond);
    // What was under the mouse has moved with the page: the drag follows.
    TrackingPoint at = now_;
    at.global = global;
    at.where = local;
    ContinueTracking(at);
}

// The selection tool.

namespace {

/// A point of the view's own coordinates in its window's.
ZqPoint WindowPointOf(const LayoutView& view, ZqPoint local)
{
    const lumoui::PointF inRoot = view.ConvertToRoot({static_cast<float>(local.x), static_cast<float>(local.y)});
    return {inRoot.x, inRoot.y};
}

} // namespace

bool SelectionTracker::OnPress()
{
    sprite_ = nullptr;
    const bool add = (Press().modifiers & lumoui::ui::kShift) != 0;
    const lumoui::PointF local{static_cast<float>(Press().where.x), static_cast<float>(Press().where.y)};
    // The marker is drawn over the selection and its handles: a press on it takes the reference point.
    if (const Utils<IRefPointUIUtils> utils;
        utils && utils->IsReferencePointVisible(View().GetBoss())
        && utils->HitTestReferencePointInWindow(View().GetBoss(), WindowPointOf(View(), Press().where))) {
        kind_ = Kind::kReferencePoint;
        pressedPosition_ = utils->GetReferencePosition(View().GetBoss());
        pressedPoint_ = utils->GetReferencePoint(View().GetBoss());
        return true;
    }
    // A handle reaches a little beyond its frame's edge, so it is looked for before what lies under the press.
    auto handle = View().HandleAt(local);
    item_ = handle ? handle->item : View().ItemAt(From());
    // A view that keeps no selection shows no handles to choose from: the frame under the press offers its own.
    if (!handle && item_ && !View().Selection()) {
        if (const auto own = View().HandleOf(item_, local))
            handle = LayoutView::HandleHit{item_, *own};
    }
    if (!item_) {
        kind_ = Kind::kMarquee;
        return true;
    }
    if (handle) {
        kind_ = Kind::kResize;
        handle_ = handle->handle;
        return true;
    }
    kind_ = Kind::kMove;
    const HWND pressed = WindowFromPoint(Press().global);
    home_ = pressed ? GetAncestor(pressed, GA_ROOTOWNER) : nullptr;
    // Pressing on a frame that is not selected selects it, so that a drag from it moves what is selected.
    if (const auto selection = View().Selection(); !add && selection && !selection->IsSelected(item_.GetUID()))
        View().Click(item_, false);
    return true;
}

namespace {

/// The box with the edges that the handle pulls moved by `delta`; a handle in the middle of a side pulls that side
/// alone.
ZqRect Resized(ZqRect box, ZqRect::PointIndex handle, ZqPoint delta)
{
    const int column = handle % 3;
    const int row = handle / 3;
    if (column == 0)
        box.left += delta.x;
    else if (column == 2)
        box.right += delta.x;
    if (row == 0)
        box.top += delta.y;
    else if (row == 2)
        box.bottom += delta.y;
    // Pulled past the opposite edge, the frame turns over rather than going inside out.
    box.Normalize();
    return box;
}

} // namespace

ZqRect SelectionTracker::Result() const
{
    const ZqPoint delta = To() - From();
    const InterfacePtr<IPageItemGeometry> geometry(item_);
    ZqRect box = geometry ? geometry->GetBoundingBox() : ZqRect{0, 0, 0, 0};
    switch (kind_) {
    case Kind::kMarquee:
        return ZqRect::FromCorners(From(), To());
    case Kind::kMove:
        box.MoveRel(delta);
        return box;
    case Kind::kReferencePoint:
        return box;
    case Kind::kResize:
        return Resized(box, handle_, delta);
    }
    return box;
}

void SelectionTracker::ShowFeedback()
{
    // A marquee selects; it has no size to read out.
    if (kind_ == Kind::kMarquee)
        return;
    const ZqRect box = Result();
    ShowReadout(kind_ == Kind::kMove ? FeedbackKind::kPosition : FeedbackKind::kSize, box);
    ShowReferencePoint(box);
}

UIDList SelectionTracker::MovedItems() const
{
    const auto selection = View().Selection();
    return selection && selection->IsSelected(item_.GetUID()) ? selection->GetItems() : UIDList(item_);
}

bool SelectionTracker::IsBeyondHome() const
{
    if (!home_)
        return false;
    const HWND under = WindowFromPoint(Now().global);
    // Beyond every window, as just past the frame's edge, the move goes on and scrolls the view towards the mouse.
    if (!under)
        return false;
    if (const DocumentWindow* window = DocumentWindow::FromSysWindow(under))
        return &window->View() != &View();
    // So do the window's own edges and tab strip, and the palettes that it owns, docked or floating; a window of
    // another program takes the drag.
    return GetAncestor(under, GA_ROOTOWNER) != home_;
}

void SelectionTracker::HandOverToDrag()
{
    // The view lets go of the tracker when it loses the mouse; the drag still needs it, and so does this call.
    const auto keep = InterfacePtr<ITracker>::Retain(this);
    LayoutView& from = View();
    const UIDList items = MovedItems();
    const ZqPoint grab = From();
    // The drag takes the mouse: the view hears that it lost it, and its tracking ends without an edit.
    if (GetCapture())
        ReleaseCapture();
    AbortTracking();
    // The drop is the edit, one undo step in each document that it changes; a cancelled or failed drag changes none.
    const ErrorCode dropped = StartFrameDrag(from, items, grab);
    // The loop ends on the key's press, while the key is still down.
    from.HandedOnDragEnded(dropped == kCancel && GetKeyState(VK_ESCAPE) < 0);
}

void SelectionTracker::OnDrag()
{
    if (kind_ == Kind::kReferencePoint) {
        if (const Utils<IRefPointUIUtils> utils; utils)
            utils->StoreReferencePoint(View().GetBoss(), kFreeReferencePosition, To());
        return;
    }
    if (kind_ == Kind::kMove && IsBeyondHome())
        return HandOverToDrag();
    if (kind_ == Kind::kMove && ShowSprite())
        View().SetTrackingOutline(std::nullopt);
    else
        View().SetTrackingOutline(Result());
    ShowFeedback();
}

bool SelectionTracker::LostWhatItEdits() const
{
    if (LayoutTracker::LostWhatItEdits())
        return true;
    // Undo, say, took away the frame that the press was on while the mouse was still down.
    return (kind_ == Kind::kMove || kind_ == Kind::kResize) && !InterfacePtr<IPageItemGeometry>(item_);
}

namespace {

/// The box that takes in every item, so that each one's mark lies within what the sprite covers; empty for none.
std::optional<ZqRect> BoundsOf(const UIDList& items)
{
    std::optional<ZqRect> bounds;
    for (int32_t i = 0; i < items.Length(); ++i) {
        if (const InterfacePtr<IPageItemGeometry> geometry(items.GetRef(i)); geometry)
            bounds = bounds ? Union(*bounds, geometry->GetBoundingBox()) : geometry->GetBoundingBox();
    }
    return bounds;
}

} // namespace

bool SelectionTracker::ShowSprite()
{
    if (!sprite_) {
        sprite_ = CreateObject<ISprite>(kNoHandleAndCrossSpriteBoss);
        if (!sprite_)
            return false;
        sprite_->SetDrawFlag(1);
        sprite_->CreateSprite(View(), View().Viewport().PasteboardToView());
        View().SetTrackingSprite(sprite_);
        spriteItems_.reset();
    }
    // Found again at each step, as the items may have changed since the last, by undo or by another's command.
    if (const UIDList items = MovedItems(); items != spriteItems_) {
        sprite_->SetItems(items);
        spriteItems_ = items;
    }
    if (const auto bounds = BoundsOf(*spriteItems_))
        sprite_->SetTrackerBounds(*bounds);
    sprite_->Show(To() - From());
    return true;
}

void SelectionTracker::OnRelease(bool dragged)
{
    const bool add = (Press().modifiers & lumoui::ui::kShift) != 0;
    if (kind_ == Kind::kReferencePoint) {
        if (dragged)
            reference_point::PlaceAt(View().GetBoss(), To());
        return;
    }
    if (!dragged) {
        View().Click(item_, add);
        return;
    }
    switch (kind_) {
    case Kind::kMarquee:
        SelectTouched(add);
        return;
    case Kind::kMove:
        // A selected item takes the rest of the selection with it.
        FrameCommands::MoveItems(MovedItems(), To() - From());
        return;
    case Kind::kResize:
        // A frame squeezed to nothing could no longer be seen or taken: the resize then changes nothing.
        if (const ZqRect box = Result(); !box.IsEmpty())
            FrameCommands::ResizeItem(item_, box);
        return;
    case Kind::kReferencePoint:
        return;
    }
}

void SelectionTracker::SelectTouched(bool add)
{
    const auto selection = View().Selection();
    if (!selection)
        return;
    const UIDList touched = View().ItemsTouching(Result());
    if (touched.Length() == 0) {
        // Like a click on nothing: Shift keeps what is selected.
        if (!add)
            View().Click({}, false);
        return;
    }
    View().Click(touched.GetRef(0), add);
    selection->Select(touched, ILayoutSelection::Mode::kAdd);
}

void SelectionTracker::OnAbort()
{
    // The marker went with the mouse, straight into the view's data: Escape takes it back where it was.
    if (const Utils<IRefPointUIUtils> utils; utils && kind_ == Kind::kReferencePoint)
        utils->StoreReferencePoint(View().GetBoss(), pressedPosition_, pressedPoint_);
}

int32_t SelectionTracker::GetTrackingCursor() const
{
    switch (kind_) {
    case Kind::kMarquee:
        return CursorSpec::kStandardPointer;
    case Kind::kMove:
        return LayoutCursorProvider::kMoveCursor;
    case Kind::kResize:
        return LayoutView::CursorOfHandle(handle_);
    case Kind::kReferencePoint:
        return LayoutCursorProvider::kMoveCursor;
    }
    return CursorSpec::kStandardPointer;
}

// The frame and type tools.

template <bool kText>
void FrameTracker<kText>::OnDrag()
{
    const ZqRect box = ZqRect::FromCorners(From(), To());
    View().SetTrackingOutline(box);
    ShowReadout(FeedbackKind::kSize, box);
    ShowReferencePoint(box);
}

template <bool kText>
void FrameTracker<kText>::OnRelease(bool dragged)
{
    if (!dragged) {
        // A click of the type tool in a text frame puts the caret there: the frame is selected.
        if (const UIDRef item = View().ItemAt(From()); kText && item)
            View().Click(item, false);
        return;
    }
    IDataBase* dataBase = View().GetSpread().GetDataBase();
    if (!dataBase)
        return;
    const CmdUtils::SequenceContext sequence;
    const auto kind = kText ? IFrameContent::Kind::kText : IFrameContent::Kind::kEmpty;
    const UIDRef frame =
        FrameCommands::CreateFrame(DocumentModel::TargetLayer(*dataBase), ZqRect::FromCorners(From(), To()), kind);
    if (const auto selection = View().Selection(); selection && frame)
        selection->Select(UIDList(frame), ILayoutSelection::Mode::kReplace);
}

template <bool kText>
int32_t FrameTracker<kText>::GetTrackingCursor() const
{
    return kText ? kIBeamCursor : LayoutCursorProvider::kCrossHairCursor;
}

template class FrameTracker<false>;
template class FrameTracker<true>;

// The hand and the zoom tool.

bool HandTracker::OnPress()
{
    View().SetHandScrolling(true);
    return true;
}

void HandTracker::OnRelease(bool)
{
    View().SetHandScrolling(false);
}

void HandTracker::OnAbort()
{
    View().SetHandScrolling(false);
}

void HandTracker::OnDrag()
{
    // Scrolled by what the mouse moved on the screen since the last step, so that the page stays under it.
    const ZqPoint moved = Now().where - Press().where;
    View().ScrollBy(scrolled_ - moved);
    scrolled_ = moved;
}

int32_t HandTracker::GetTrackingCursor() const
{
    return kHandCursor;
}

void ZoomTracker::OnRelease(bool)
{
    const bool out = (Press().modifiers & lumoui::ui::kAlt) != 0;
    View().ZoomAt({static_cast<float>(Press().where.x), static_cast<float>(Press().where.y)},
                  out ? 1 / kZoomStep : kZoomStep);
}

int32_t ZoomTracker::GetTrackingCursor() const
{
    return (Press().modifiers & lumoui::ui::kAlt) != 0 ? kZoomOutCursor : kZoomInCursor;
}
