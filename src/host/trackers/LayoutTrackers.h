#pragma once

#include "host/trackers/TransformFields.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/sprites/ISprite.h"
#include "hostlib/trackers/ITracker.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"

#include <optional>

class IDocument;
class LayoutView;

/// What every tracker of the layout view shares: the view, the press, the mouse tracker that keeps a drag held
/// beyond the view's edge scrolling it, and the pasteboard point of the mouse now.
class LayoutTracker : public CZqUnknown<ITracker> {
public:
    using CZqUnknown::CZqUnknown;
    ~LayoutTracker() override;

    bool BeginTracking(IZqUnknown* view, const TrackingPoint& at) override;
    void ContinueTracking(const TrackingPoint& at) override;
    void EndTracking(const TrackingPoint& at) override;
    void AbortTracking() override;
    [[nodiscard]] std::optional<bool> IsOverView(POINT global) const override;
    void HandleMouseStillOutside(POINT global) override;
    void HandleTimer(uint32_t) override { }

protected:
    /// False when there is nothing to do at the press.
    virtual bool OnPress() = 0;
    virtual void OnDrag() { }
    virtual void OnRelease(bool dragged) = 0;
    /// The tracking ended without a release, as when another window took the mouse.
    virtual void OnAbort() { }
    /// Whether the drag scrolls the view when it leaves it.
    [[nodiscard]] virtual bool ScrollsAtEdge() const { return true; }
    /// Whether what the drag would edit has gone since the press, as when undo took it away or its document closed:
    /// the drag then ends without an edit.
    [[nodiscard]] virtual bool LostWhatItEdits() const;

    [[nodiscard]] LayoutView& View() const { return *view_; }
    /// In pasteboard units.
    [[nodiscard]] ZqPoint From() const { return from_; }
    [[nodiscard]] ZqPoint To() const { return to_; }
    [[nodiscard]] const TrackingPoint& Press() const { return press_; }
    [[nodiscard]] const TrackingPoint& Now() const { return now_; }
    /// Whether the mouse has gone far enough from the press to make a drag.
    [[nodiscard]] bool Dragged() const { return dragged_; }
    /// Marks the reference point of what the drag edits, a box of the pasteboard: the point of the view's reference
    /// position on it, through the reference-point utilities.
    void ShowReferencePoint(const ZqRect& box) const;
    /// Puts the marker back on the selection once the drag is over.
    void RestoreReferencePoint() const;
    /// Shows the readout of `kind` beside the pointer for a box of the pasteboard.
    void ShowReadout(FeedbackKind kind, const ZqRect& box);

private:
    /// A point of the screen in the view's coordinates.
    [[nodiscard]] ZqPoint ToView(POINT global) const;
    void Follow(const TrackingPoint& at);
    void StopTimer();
    /// Takes off what the drag showed and ends it without an edit.
    void GiveUp();

    LayoutView* view_ = nullptr;
    /// What the press was in; only compared, never reached through.
    const IDocument* document_ = nullptr;
    TrackingPoint press_;
    TrackingPoint now_;
    ZqPoint from_;
    ZqPoint to_;
    bool dragged_ = false;
    TransformFields fields_;
};

/// The selection tool: a press selects, with Shift adds; a drag moves what is selected, from any handle of a selected
/// frame resizes it, the opposite side or corner staying put, from the reference-point marker moves the reference
/// point, and from nothing selects what the marquee that it draws touches. It never makes a frame. A move that reaches
/// another layout view, or a window of another program, goes on as a drag of the frames, which the view under the
/// release takes.
class SelectionTracker final : public LayoutTracker {
public:
    using LayoutTracker::LayoutTracker;
    [[nodiscard]] int32_t GetTrackingCursor() const override;

protected:
    bool OnPress() override;
    void OnDrag() override;
    void OnRelease(bool dragged) override;
    void OnAbort() override;
    [[nodiscard]] bool LostWhatItEdits() const override;

private:
    enum class Kind { kMarquee, kMove, kResize, kReferencePoint };
    [[nodiscard]] ZqRect Result() const;
    /// What a move takes: the selection when the pressed frame is in it, else the frame alone.
    [[nodiscard]] UIDList MovedItems() const;
    void ShowFeedback();
    /// Shows the moved items through the move's sprite; false when there is no such sprite.
    bool ShowSprite();
    /// Whether the mouse is over another layout view, or over a window that is not the press's or owned by it.
    [[nodiscard]] bool IsBeyondHome() const;
    /// Ends the move without an edit and drags the frames on until they are dropped.
    void HandOverToDrag();
    /// What the marquee touches becomes the selection, or with `add` joins it.
    void SelectTouched(bool add);

    Kind kind_ = Kind::kMarquee;
    UIDRef item_;
    /// The handle that a resize pulls.
    ZqRect::PointIndex handle_ = ZqRect::kRightBottom;
    /// Where the reference point was when its marker was pressed: a cancelled drag of the marker puts it back.
    uint32_t pressedPosition_ = 0;
    ZqPoint pressedPoint_;
    /// What a move shows of the items it drags.
    InterfacePtr<ISprite> sprite_;
    /// The items that the sprite was last given.
    std::optional<UIDList> spriteItems_;
    /// The application window of the press, which owns the floating windows of its palettes and documents; none for
    /// a view that no window shows.
    HWND home_ = nullptr;
};

/// The frame and type tools: a drag draws a new frame, empty or for text; a click in a text frame with the type tool
/// selects it.
template <bool kText>
class FrameTracker final : public LayoutTracker {
public:
    using LayoutTracker::LayoutTracker;
    [[nodiscard]] int32_t GetTrackingCursor() const override;

protected:
    bool OnPress() override { return true; }
    void OnDrag() override;
    void OnRelease(bool dragged) override;
};

/// The hand: the page follows the mouse.
class HandTracker final : public LayoutTracker {
public:
    using LayoutTracker::LayoutTracker;
    [[nodiscard]] int32_t GetTrackingCursor() const override;

protected:
    bool OnPress() override;
    void OnDrag() override;
    void OnRelease(bool) override;
    void OnAbort() override;
    [[nodiscard]] bool ScrollsAtEdge() const override { return false; }

private:
    ZqPoint scrolled_;
};

/// The zoom tool: a click zooms in about the point, with Alt out.
class ZoomTracker final : public LayoutTracker {
public:
    using LayoutTracker::LayoutTracker;
    [[nodiscard]] int32_t GetTrackingCursor() const override;

protected:
    bool OnPress() override { return true; }
    void OnRelease(bool dragged) override;
    [[nodiscard]] bool ScrollsAtEdge() const override { return false; }
};
