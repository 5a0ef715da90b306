// A layout view's reference point, the command that sets it, and how the selection tool shows it.
#include "host/layout/LayoutView.h"
#include "host/layout/ReferencePoint.h"
#include "host/selection/ViewSelectionManager.h"
#include "hostlib/commands/Command.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/widgets/graphics/IViewCoordinates.h"

namespace {

/// Kept by the view's boss; the view draws its marker again after every change, where it was and where it is.
class RefPointData final : public CZqUnknown<IRefPointData> {
public:
    using CZqUnknown::CZqUnknown;

    // Goes through Change, as SetEnabled and the point in Store do, so that the marker is drawn
    // again. Held, offset and frame are plain stores that ask for no drawing.
    void SetShown(bool shown) override { Change(shown_, shown); }
    [[nodiscard]] bool IsShown() const override { return shown_; }
    void Store(uint32_t position, ZqPoint point) override
    {
        // Stored directly, so a new position with an equal point asks for no redraw. It is in
        // place before Change calls the view.
        position_ = position;
        Change(point_, point);
    }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    void SetHeld(bool held) override { held_ = held; }
    [[nodiscard]] bool IsHeld() const override { return held_; }
    void SetEnabled(bool enabled) override { Change(enabled_, enabled); }
    [[nodiscard]] bool IsEnabled() const override { return enabled_; }
    [[nodiscard]] ZqPoint GetOffset() const override { return offset_; }
    void SetOffset(ZqPoint offset) override { offset_ = offset; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }
    void SetFrame(const ZqRect& frame) override { frame_ = frame; }

private:
    template <class Value>
    void Change(Value& field, const Value& value)
    {
        if (field == value)
            return;
        // Copied before the assignment because field may be point_ itself. When the point moves
        // from 10, 10 to 50, 10, both places are invalidated; for shown_ and enabled_ the two
        // calls name the same place.
        const ZqPoint before = point_;
        field = value;
        if (LayoutView* view = LayoutView::FromBoss(this)) {
            view->InvalidateReferencePoint(before);
            view->InvalidateReferencePoint(point_);
        }
    }

    bool shown_ = false;
    bool enabled_ = true;
    bool held_ = false;
    uint32_t position_ = kNoReferencePosition;
    ZqPoint point_;
    ZqPoint offset_;
    ZqRect frame_ = kEmptyRect;
};

// Carries the arguments of SetReferencePointCmd from whoever issues the command to its Do.
class SetReferencePointCmdData final : public CZqUnknown<ISetReferencePointCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(IZqUnknown* view, uint32_t position, ZqPoint point, const ZqRect& frame) override
    {
        // Retained, so that the view's boss is still there when the command runs.
        view_ = InterfacePtr<IZqUnknown>::Retain(view);
        position_ = position;
        point_ = point;
        frame_ = frame;
    }
    [[nodiscard]] IZqUnknown* GetView() const override { return view_.get(); }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }

private:
    InterfacePtr<IZqUnknown> view_;
    uint32_t position_ = kNoReferencePosition;
    ZqPoint point_;
    ZqRect frame_ = kEmptyRect;
};

/// Sets a view's reference point. It is the view's state, not the document's: it makes no step of its own.
class SetReferencePointCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

    void Do() override
    {
        // The request is asked of the command's own boss, the data of the view that the request
        // names. If either is missing, the command does nothing.
        const InterfacePtr<ISetReferencePointCmdData> request(this);
        const InterfacePtr<IRefPointData> data(request ? request->GetView() : nullptr);
        if (!data)
            return;
        // Store asks the view to redraw when the point differs from the old one; SetFrame just
        // records the frame that belongs to it.
        data->Store(request->GetPosition(), request->GetPoint());
        data->SetFrame(request->GetFrame());
    }
};

/// Through the view's scroll and zoom, and its place in its window.
class ViewCoordinates final : public CZqUnknown<IViewCoordinates> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqPoint PasteboardToWindow(ZqPoint pasteboard) const override
    {
        const LayoutView* view = LayoutView::FromBoss(this);
        // Without a view the point comes back unchanged, here and in WindowToPasteboard, so that
        // the two still undo each other.
        if (!view)
            return pasteboard;
        // First the scroll and zoom give the view's own pixels, then the view's place gives the
        // window's. WindowToPasteboard takes the same two steps backwards.
        const ZqPoint local = view->ToView(pasteboard);
        const lumoui::PointF inRoot = view->ConvertToRoot({static_cast<float>(local.x), static_cast<float>(local.y)});
        return {inRoot.x, inRoot.y};
    }

    [[nodiscard]] ZqPoint WindowToPasteboard(ZqPoint inWindow) const override
    {
        const LayoutView* view = LayoutView::FromBoss(this);
        if (!view)
            return inWindow;
        return view->ToPasteboard(
            view->ConvertFromRoot({static_cast<float>(inWindow.x), static_cast<float>(inWindow.y)}));
    }

    [[nodiscard]] ZqRect GetVisibleArea() const override
    {
        const LayoutView* view = LayoutView::FromBoss(this);
        // A view without a document still has a viewport, whose area would mean nothing to a
        // caller, so the answer is empty.
        return view && view->GetDocument() ? view->Viewport().VisibleArea() : kEmptyRect;
    }
};

} // namespace

namespace reference_point {

InterfacePtr<IReferencePointSuite> QuerySuite(IZqUnknown* view)
{
    return QueryViewSelectionSuite<IReferencePointSuite>(view);
}

// Settles the state first, from the defaults or from the selection, and shows the marker as the
// last step.
void Present(IZqUnknown* view, bool selectionChanged)
{
    const Utils<IRefPointUIUtils> utils;
    if (!utils || !view)
        return;
    const auto suite = QuerySuite(view);
    // Without a suite there is no selection to take a point from: the marker is disabled and
    // ShowReferencePoint is not reached.
    if (!suite) {
        utils->DisableReferencePoint(view);
        return;
    }
    if (selectionChanged) {
        utils->SetDefaultState(view);
    } else {
        // The selection keeps only the nine points: a point that the user placed freely is the view's alone.
        if (utils->GetReferencePosition(view) != kFreeReferencePosition)
            utils->ResetReferencePointFromSelection(view);
        // Asked again after every such change, because the answer may differ once the selected
        // items have changed.
        suite->CanShowReferencePoint(view) ? utils->EnableReferencePoint(view) : utils->DisableReferencePoint(view);
    }
    utils->ShowReferencePoint(view);
}

void PlaceAt(IZqUnknown* view, ZqPoint pasteboard)
{
    const Utils<IRefPointUIUtils> utils;
    const auto suite = QuerySuite(view);
    const InterfacePtr<IViewCoordinates> coordinates(view);
    if (!utils || !suite || !coordinates)
        return;
    // The reach of the marker: the box about its centre that a press on it must hit.
    constexpr ZqReal kReach = 6;
    // Distances are compared in window pixels, not pasteboard units, so the reach is equally large
    // on screen at every zoom.
    const ZqPoint at = coordinates->PasteboardToWindow(pasteboard);
    for (int32_t position = 0; position < IReferencePointSuite::kPositionCount; ++position) {
        ZqRect reach{0, 0, kReach, kReach};
        // The box is centred on the point, so it reaches 3 pixels to each side: a point at 200,
        // 100 is hit from 197 to 203 across and from 97 to 103 down.
        reach.SetCenter(coordinates->PasteboardToWindow(suite->GetReferencePosition(view, position)));
        // The first hit in ascending order wins. This matters for a small frame or a low zoom,
        // where the boxes of neighbouring points overlap.
        if (reach.PointIn(at)) {
            (void)suite->SetReferencePoint(view, position);
            (void)utils->SetReferencePosition(view, static_cast<uint32_t>(position));
            // Leaving here keeps the free placement below from replacing the position just set.
            return;
        }
    }
    (void)utils->ProcessSetReferencePoint(view, kFreeReferencePosition, pasteboard, utils->GetReferenceFrame(view));
}

} // namespace reference_point

// Both are added to the view's own boss, which is why an InterfacePtr made from the view finds
// them and why they can reach the view through LayoutView::FromBoss(this).
const AddIn kRefPointOnLayoutView{kLayoutViewBoss, {Implementation<RefPointData>(), Implementation<ViewCoordinates>()}};
// The command and its data share one boss, so Do can ask itself for its request.
const BossClass kSetReferencePointCmd{
    kSetReferencePointCmdBoss, {Implementation<SetReferencePointCmd>(), Implementation<SetReferencePointCmdData>()}};
