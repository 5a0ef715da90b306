#pragma once

// The palette library's widget tree and its structural rules: which widget may hold which, creating, moving, closing
// and destroying widgets, selecting tabs and suspending layout. Placing widgets is `Layout`'s; drawing and dragging
// live elsewhere and only read and change the tree through this class.

#include "platform/tarn/tree/TreeEvent.h"
#include "platform/tarn/tree/Widget.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

namespace tarn {

class Tree {
public:
    using Listener = std::function<void(const TreeEvent&)>;

    Tree();
    ~Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    [[nodiscard]] Widget& Root() { return *root_; }
    [[nodiscard]] const Widget& Root() const { return *root_; }
    /// Whether `widget` is a live widget of this tree; any pointer may be asked about.
    [[nodiscard]] bool Contains(const void* widget) const;
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    [[nodiscard]] static bool CanHold(WidgetKind parent, WidgetKind child);
    /// Makes a widget in `parent` before `sibling` (null: last); null when the parent cannot hold that kind.
    Widget* Create(WidgetKind kind, Widget& parent, Widget* sibling = nullptr);
    /// Makes a widget that is not yet in the workspace, as bars are before they are placed.
    Widget* CreateDetached(WidgetKind kind);
    /// Whether `widget` lies in the workspace rather than waiting to be placed.
    [[nodiscard]] bool IsPlaced(const Widget& widget) const;
    /// An edge dock for `location`, or a new floating one.
    Widget* CreateDock(DockLocation location, int content);
    [[nodiscard]] Widget* FindDock(DockLocation location) const;
    /// Moves `widget` into `parent` before `sibling`; false when the parent cannot hold it or lies inside it.
    bool Move(Widget& widget, Widget& parent, Widget* sibling = nullptr);
    void Destroy(Widget& widget);
    void ChangeIsClosed(Widget& widget, bool closed);
    /// Selects a palette's tab in its group.
    void Select(Widget& palette);
    /// Opens `widget` and everything around it and selects it, so that it is seen.
    void Show(Widget& widget);

    /// Visible as the user sees it: nothing around it closed, its tab selected, its pane expanded or it the flyout.
    [[nodiscard]] bool IsEffectivelyVisible(const Widget& widget) const;
    /// Visible as soon as what holds it is: only its own closed flag and its tab matter.
    [[nodiscard]] static bool IsLatentlyVisible(const Widget& widget);
    [[nodiscard]] static Widget* Enclosing(const Widget& widget, WidgetKind kind);
    /// A document, or a tab group with documents in it.
    [[nodiscard]] static bool HoldsDocuments(const Widget& widget);
    /// Inside a dock of palettes or bars, rather than in the document area or a floating document window.
    [[nodiscard]] static bool IsInPaletteDock(const Widget& widget);
    /// Whether the workspace is closed: its palettes then take no room and are not shown.
    [[nodiscard]] bool ArePalettesClosed() const { return root_->closed; }
    /// The document that fills the whole frame on its own, hiding everything else, or null.
    void SetFullScreenDocument(Widget* document);
    [[nodiscard]] Widget* FullScreenDocument() const { return Contains(fullScreen_) ? fullScreen_ : nullptr; }
    /// Every widget below `from`, depth first, parents before children.
    [[nodiscard]] std::vector<Widget*> Descendants(const Widget& from) const;

    /// Hides every widget of `kind` that lies in an edge dock when `inDocks`, and in a floating dock when `floating`.
    void SuppressKind(WidgetKind kind, bool inDocks, bool floating);

    void SuspendLayout() { ++suspended_; }
    /// Ends one suspension; the last one runs the layout that was asked for meanwhile.
    void ResumeLayout();
    [[nodiscard]] bool IsLayoutSuspended() const { return suspended_ > 0; }
    /// Places everything in `frame`, or notes that it must be done once layout is resumed.
    void PerformLayout(Bounds frame);
    void PerformLayout() { PerformLayout(frame_); }
    /// Lays out only the tab groups of one expanded pane, after sizes inside it changed and nothing else did, as a
    /// splitter drag does; answers the area whose widgets moved. Anything else gets a whole layout.
    Bounds PerformPaneLayout(Widget& pane);
    [[nodiscard]] Bounds Frame() const { return frame_; }
    /// What the docks leave of the frame for documents, as of the last layout.
    [[nodiscard]] Bounds DocumentArea() const { return documentArea_; }
    /// The tab strips' height in units of the theme, which the scale turns into the screen's pixels.
    void SetTabHeight(float height) { tabHeight_ = height; }
    /// The height of the title bar that the desktop draws above a floating window, in pixels; 0 where it draws none.
    void SetFloatingTitleHeight(float height) { floatingTitleHeight_ = height > 0 ? height : 0; }
    [[nodiscard]] float FloatingTitleHeight() const { return floatingTitleHeight_; }
    /// The part of the screen that windows may take (less the desktop's own bars), in pixels; empty where there is no
    /// screen. A floating window is kept inside it, its title bar within reach.
    void SetWorkArea(Bounds area) { workArea_ = area; }
    [[nodiscard]] Bounds WorkArea() const { return workArea_; }
    /// The frame's content less the room at its top that a floating window's title bar takes: the highest a floating
    /// window may stand over the frame, so that neither it nor its title bar covers the frame's bars.
    [[nodiscard]] Bounds FloatingFrame() const
    {
        const float title = std::min(floatingTitleHeight_, frame_.height);
        return {frame_.left, frame_.top + title, frame_.width, frame_.height - title};
    }
    [[nodiscard]] float TabHeight() const { return tabHeight_ * scale_; }
    /// The screen's pixels to one unit of the library's own metrics (tab strips, text, paddings); what palettes ask
    /// for is in pixels already.
    void SetScale(float scale) { scale_ = scale > 0 ? scale : 1; }
    [[nodiscard]] float Scale() const { return scale_; }
    /// How the document area is shared among its tab groups: 0 and the tile layouts' values (`DocumentCells`).
    void SetDocumentLayout(std::int32_t layout)
    {
        documentLayout_ = layout;
        PerformLayout();
    }
    [[nodiscard]] std::int32_t DocumentLayout() const { return documentLayout_; }
    [[nodiscard]] float DocumentTabHeight() const { return (tabHeight_ + 6) * scale_; }

private:
    void Notify(TreeEventKind kind, Widget* widget);
    void Detach(Widget& widget);
    void SelectOpenSibling(Widget& closed);
    void Attach(Widget& widget, Widget& parent, Widget* sibling);
    void RemoveEmptyContainers(Widget* from);
    void Retire();
    void ReportVisibilityChanges();
    void ApplySuppression();

    std::vector<std::unique_ptr<Widget>> owned_;
    /// Destroyed widgets, emptied; kept so that no later widget is given one of their addresses.
    std::vector<std::unique_ptr<Widget>> retired_;
    std::unordered_set<const void*> live_;
    Widget* root_ = nullptr;
    Listener listener_;
    int suspended_ = 0;
    bool layoutPending_ = false;
    Bounds frame_;
    float floatingTitleHeight_ = 0;
    Bounds workArea_;
    Bounds documentArea_;
    float tabHeight_ = 20;
    float scale_ = 1;
    std::int32_t documentLayout_ = 0;
    Widget* fullScreen_ = nullptr;
    std::uint64_t made_ = 0;
    /// By kind: suppressed in edge docks, and in floating ones.
    std::map<WidgetKind, std::pair<bool, bool>> suppressedKinds_;
};

} // namespace tarn
