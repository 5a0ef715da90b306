#pragma once

#include "host/layout/LayoutPainter.h"
#include "host/layout/LayoutViewport.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/cursors/ICursorProvider.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/sprites/ISprite.h"
#include "hostlib/trackers/ITracker.h"
#include "hostlib/transform_feedback/IUIFeedbackUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "platform/lumo/controls/containers/ScrollBar.h"
#include "platform/lumo/scrivet/Font.h"
#include "platform/lumo/ui/UI_Node.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IDataBase;
class IDocument;
class ISelectionManager;
class LayoutViewObserver;
class PopupMenuNode;

/// A view of one spread of a document: a node that shows the spread's pasteboard, pages and page items. While the
/// pasteboard reaches beyond the view, scroll bars at its right and bottom edges show where it is, and their thumbs
/// drag it. The wheel scrolls, with Shift sideways, and with Ctrl it zooms about the pointer. A left press hands the
/// mouse, until its release, to the tracker that the tracker registry names for the view and the current layout tool
/// (the selection tool while none is current). A right click opens the context menu of what is selected; the
/// selection's handles are drawn over the items. Edit > Select All and Deselect All work on the front view. Every view
/// of a document hears the document's changes and redraws, so that several views of it stay in step.
class LayoutView final : public lumoui::ui::UI_Node {
public:
    LayoutView();
    ~LayoutView() override;

    /// Null shows the empty ground. A new document is shown with its pages fitted into the view.
    void ShowDocument(IDocument* document);
    /// Null also once the document has closed.
    [[nodiscard]] IDocument* GetDocument() const;
    [[nodiscard]] UIDRef GetSpread() const { return spread_; }
    /// Shows another spread of the document, or one of its master spreads, with its pages fitted into the view when
    /// `fit`, else with its first page at the view's top left. Nothing for what is neither.
    void ShowSpread(const UIDRef& spread, bool fit);
    /// Brings the page into sight, its spread shown first when need be: fitted into the view when `fit`, else centred
    /// at the zoom it has.
    void ShowPage(const UIDRef& page, bool fit);
    /// The page of the shown spread of which the view shows the most; empty when it shows none of them.
    [[nodiscard]] UIDRef CurrentVisiblePage() const;
    /// Whether the view shows its pages as they print: without the pasteboard and the edges of empty frames.
    [[nodiscard]] bool IsPreview() const { return preview_; }
    void SetPreview(bool preview);

    [[nodiscard]] const LayoutViewport& Viewport() const { return viewport_; }
    /// About the view's centre.
    void ZoomBy(ZqReal factor);
    /// To a zoom, 1 for 100 %, about the view's centre.
    void SetZoom(ZqReal zoom);
    /// Fits the spread's pages into the view, as a new document is shown, and keeps them fitted until the user zooms or
    /// scrolls.
    void FitToWindow();
    void ScrollBy(ZqPoint units);
    /// While the hand tool scrolls, the view greys what the greeking preference says, so that it keeps up.
    void SetHandScrolling(bool scrolling);
    [[nodiscard]] bool IsHandScrolling() const { return handScrolling_; }

    /// How many times the view was told that what it shows has changed.
    [[nodiscard]] int32_t GetChangeCount() const { return changes_; }

    static constexpr ActionID kSelectAllAction{277};
    static constexpr ActionID kDeselectAllAction{278};
    /// The view brought to the front last, else the one made last, of those that still live; null for none.
    [[nodiscard]] static LayoutView* Front();
    /// Every view that still lives, the front one last.
    [[nodiscard]] static std::vector<LayoutView*> Views();
    /// The same of the views that show a document other than `closing`, which is on its way out.
    [[nodiscard]] static LayoutView* FrontShowingOther(const void* closing);
    /// Makes this the view that Edit's commands work on, as when its window becomes the front one.
    void BringToFront();
    /// How a press in this view, while it is not the front one, brings the window that shows it to the front, as a
    /// press in a tiled document's window does. Without one, the press makes only the view the front one.
    void SetActivation(std::function<void()> activate) { activate_ = std::move(activate); }
    /// `listener` is told each time another view comes to the front, until its owner removes it.
    static void AddFrontListener(const void* owner, std::function<void()> listener);
    static void RemoveFrontListener(const void* owner);
    /// The page items selected in this view; empty while the application's selection is not there.
    [[nodiscard]] UIDList GetSelectedItems() const;
    void SelectAll();
    void DeselectAll();
    /// Edit > Select All and Deselect All, in the menus while a view or another user needs them; one remove for each
    /// add. Each view is one such user.
    static void AddSelectionActions();
    static void RemoveSelectionActions();
    /// The boss that carries the view's selection.
    [[nodiscard]] IZqUnknown* GetBoss() const;
    /// The selection manager of the front view while that view shows a document; empty otherwise.
    [[nodiscard]] static InterfacePtr<ISelectionManager> FrontSelectionManager();
    /// The thumb of the vertical or the horizontal scroll bar, in the view's coordinates; none while that bar does not
    /// show, the pasteboard fitting the view that way.
    [[nodiscard]] std::optional<lumoui::RectF> ScrollThumb(bool vertical) const;
    /// The cursor for the mouse at a point of the view: that of the drag under way, else a resize cursor over a
    /// selected frame's handle, the move cursor over a selected frame, and the arrow elsewhere.
    [[nodiscard]] std::int32_t CursorIdAt(lumoui::PointF local) const;

    // What trackers work with.

    /// The view whose boss this is; null for any other object.
    [[nodiscard]] static LayoutView* FromBoss(const IZqUnknown* boss);
    [[nodiscard]] ZqPoint ToPasteboard(lumoui::PointF local) const;
    [[nodiscard]] ZqPoint ToView(ZqPoint pasteboard) const;
    /// The front-most item of the spread's layers under the point; a group counts as one.
    [[nodiscard]] UIDRef ItemAt(ZqPoint point) const;
    /// The handle of the item's frame that the point lies on: any of the eight drawn squares, or a little beyond its
    /// edge, so that a press that just misses one still takes it. The middle is no handle.
    [[nodiscard]] std::optional<ZqRect::PointIndex> HandleOf(const UIDRef& item, lumoui::PointF local) const;
    struct HandleHit {
        UIDRef item;
        ZqRect::PointIndex handle = ZqRect::kRightBottom;
    };
    /// The handle of a selected item under the point, the front-most item's first; none off every handle.
    [[nodiscard]] std::optional<HandleHit> HandleAt(lumoui::PointF local) const;
    /// The items of the spread's layers, a group as one, that share a point with the box, back to front.
    [[nodiscard]] UIDList ItemsTouching(const ZqRect& box) const;
    /// The resize cursor that runs the way the handle pulls.
    [[nodiscard]] static std::int32_t CursorOfHandle(ZqRect::PointIndex handle);
    [[nodiscard]] InterfacePtr<ILayoutSelection> Selection() const;
    /// A click without a drag: selects what is under it, with `add` adding to the selection; on nothing deselects
    /// unless adding.
    void Click(const UIDRef& item, bool add);
    /// The outline of what a drag would make or move, drawn over the spread; empty for none. While it, a sprite or a
    /// readout is drawn, what floats over the view makes way.
    void SetTrackingOutline(std::optional<ZqRect> outline);
    /// A readout beside the pointer, in the view's coordinates, drawn by the transform feedback service: what it
    /// shows, with the values of `fields`, a panel of the transform fields that the service reads. The view's
    /// reference point, when shown, is drawn over the spread.
    void SetTrackingFeedback(ZqPoint pointer, FeedbackKind kind, InterfacePtr<IControlView> fields);
    void ClearTrackingFeedback();
    /// What a drag shows for the items it moves, drawn over the spread; null for none. The tracker ties it to the view
    /// and shows, moves and hides it; the view draws it where it stands, tells it when the view scrolls or zooms under
    /// it, and takes it off when the drag ends.
    void SetTrackingSprite(InterfacePtr<ISprite> sprite);
    /// Asks for the reference point's marker at a pasteboard point to be painted again: it has come, moved or gone.
    void InvalidateReferencePoint(ZqPoint point);
    /// Zooms about a point of the view.
    void ZoomAt(lumoui::PointF local, ZqReal factor);
    /// A move in the view went on as a drag of its frames, and that drag has ended; its loop had the mouse and the keys
    /// meanwhile. An Escape that cancelled it is heard as one within the view is, and the cursor is set for where the
    /// mouse is now.
    void HandedOnDragEnded(bool cancelledByEscape);

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;
    bool UI_DoMouseWheel(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseUp(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    void UI_DoMouseLeave() override;
    void UI_DoMouseCaptureLost() override;
    /// Escape during a drag cancels it; a tool held for the moment still hears the key.
    bool UI_DoPreKeyboardEvent(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event) override;
    void UI_DoBoundsChanged() override;

private:
    friend class LayoutViewObserver;

    /// The tracker for a press with the current layout tool; empty when none is registered.
    [[nodiscard]] InterfacePtr<ITracker> QueryTracker() const;
    [[nodiscard]] TrackingPoint TrackingPointOf(const lumoui::ui::MouseEvent& event) const;
    void EndTracking();
    /// Whether a drag's outline, sprite or readout is drawn over the spread.
    [[nodiscard]] bool ShowsDrag() const;
    /// Tells what floats over the view, which makes way for them, when they come or go.
    void AnnounceDragShown(bool wasShown) const;
    // A drag step paints again only where its outline, sprite and readout were and are.
    void InvalidateOutline(const std::optional<ZqRect>& outline);
    void InvalidateReadout();
    /// The view's matrix has changed under the drag's sprite.
    void MoveSpriteWithView();
    /// Tells the application's cursor manager where the mouse is over the view.
    void UpdateCursor(lumoui::PointF local) const;
    /// What the bars show of the pasteboard, in the view's units.
    [[nodiscard]] lumoui::controls::ScrollBarGeometry BarGeometry(bool vertical) const;
    [[nodiscard]] lumoui::RectF BarTrack(bool vertical) const;
    /// Whether the point lies on a bar that shows.
    [[nodiscard]] bool OnScrollBar(lumoui::PointF local) const;
    /// Scrolls so that the bar shows `offset`, in the view's units from the pasteboard's edge.
    void ScrollToBarOffset(bool vertical, float offset);

    static int& SelectionActionUsers();
    /// While in front: the places of what it shows on the screen have changed.
    void AnnounceMoved();
    /// To the lazy observers of its scale: the scale or the spread shown has changed.
    void AnnounceScaled(std::initializer_list<ClassID> changes) const;
    /// Only when the zoom is no longer `before`.
    void AnnounceZoomChangedFrom(ZqReal before) const;
    void OnDocumentChanged();
    /// Tells the view's observers when the page that it shows most of is another than it was.
    void AnnounceShownPage();
    /// Whether the spread is one of the shown document's, or one of its master spreads.
    [[nodiscard]] bool IsSpreadOfDocument(const UIDRef& spread) const;
    void Attach();
    void Detach();
    void StartSelection(IDataBase* dataBase);
    void StopSelection();
    /// While the view's selection is started; it may outlive the document until the view lets it go.
    [[nodiscard]] InterfacePtr<ISelectionManager> SelectionManager() const;
    /// A right click: selects the frame under it, unless it is selected already, or deselects on nothing, and opens
    /// the menu that the selection's context-menu suite names.
    void OpenContextMenu(const UIDRef& item, lumoui::PointF local);

    /// The document may close under the view, which then shows the empty ground.
    std::weak_ptr<IDataBase> dataBase_;
    UIDRef spread_;
    /// Where the shown spread stood among the document's: when it goes, the spread there now is shown.
    int32_t spreadIndex_ = 0;
    UID shownPage_ = kInvalidUID;
    bool preview_ = false;
    LayoutViewport viewport_;
    InterfacePtr<LayoutViewObserver> observer_;
    lumoui::IntrusivePtr<PopupMenuNode> contextMenu_;
    InterfacePtr<ITracker> tracker_;
    /// Where the mouse was last seen over the view, or while it held the mouse.
    lumoui::PointF mouse_;
    std::optional<ZqRect> outline_;
    InterfacePtr<ISprite> sprite_;
    struct Feedback {
        ZqPoint pointer;
        FeedbackKind kind = FeedbackKind::kSize;
        InterfacePtr<IControlView> fields;
    };
    std::optional<Feedback> feedback_;
    /// Where the readout was drawn last, in the view's units.
    std::optional<ZqRect> readoutBox_;
    /// The readout's font, found once.
    std::optional<FeedbackFont> feedbackFont_;
    InterfacePtr<ICursorProvider> cursorProvider_;
    /// Until the user zooms or scrolls, the pages are fitted again whenever the view's size changes, as when the
    /// documents are tiled or floated.
    bool keepFitted_ = false;
    bool handScrolling_ = false;
    int32_t changes_ = 0;
    /// The spread's items as of the spread and the change count in `itemsOf_`; gathered again after any change.
    std::vector<LayoutPainter::Item> items_;
    std::optional<std::pair<UIDRef, int32_t>> itemsOf_;
    /// The generated pictures its frames show, decoded; pruned with each new gathering of the items.
    DecodedPictures generatedPictures_;
    std::function<void()> activate_;
    /// While a bar's thumb is dragged: whether it is the vertical one.
    std::optional<bool> thumbVertical_;
    lumoui::controls::ScrollThumbDrag thumbDrag_;
};
