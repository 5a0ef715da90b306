/*
 * Keeps the widget hierarchy and every change to it: making, moving, closing, selecting and
 * destroying widgets. A structural change checks its arguments, relinks parent and child through
 * Detach and Attach, lets RemoveEmptyContainers clear what was left empty, and ends in
 * PerformLayout. That pass refreshes suppression, has Layout set the bounds, then tells the
 * listener which bounds and visibilities changed. While layout is suspended a pass is only marked
 * as pending, and the last ResumeLayout runs it. The set of live addresses decides whether a
 * pointer still names a widget, so public operations ask Contains first.
 */
#include "platform/tarn/tree/Tree.h"

#include "platform/tarn/tree/Layout.h"

#include <algorithm>

namespace tarn {

namespace {

// Counts a widget as inside itself, which Move relies on to refuse a widget as its own parent.
bool IsInside(const Widget& widget, const Widget& ancestor)
{
    for (const Widget* at = &widget; at; at = at->parent)
        if (at == &ancestor)
            return true;
    return false;
}

} // namespace

Tree::Tree()
{
    // Each widget is allocated on its own, so root_ and other raw pointers stay good when owned_
    // grows.
    owned_.push_back(std::make_unique<Widget>());
    root_ = owned_.back().get();
    live_.insert(root_);
}

Tree::~Tree() = default;

// Compares the address only and never reads through it, so a handle to a destroyed widget may be
// passed.
bool Tree::Contains(const void* widget) const
{
    return widget && live_.contains(widget);
}

bool Tree::CanHold(WidgetKind parent, WidgetKind child)
{
    switch (parent) {
    case WidgetKind::kWorkspace:
        // Tab groups straight in the workspace hold the documents that share the document area.
        return child == WidgetKind::kDock || child == WidgetKind::kDocument || child == WidgetKind::kTabGroup;
    case WidgetKind::kDock:
        return child == WidgetKind::kTabPane || child == WidgetKind::kControlBarPane || child == WidgetKind::kToolbar
               || child == WidgetKind::kControlBar;
    case WidgetKind::kTabPane:
        return child == WidgetKind::kTabGroup;
    case WidgetKind::kControlBarPane:
        return child == WidgetKind::kControlBar || child == WidgetKind::kToolbar;
    case WidgetKind::kTabGroup:
        return child == WidgetKind::kPalette || child == WidgetKind::kDocument;
    // Palettes, documents and bars are leaves: nothing can be placed in them.
    default:
        return false;
    }
}

Widget* Tree::Create(WidgetKind kind, Widget& parent, Widget* sibling)
{
    if (!Contains(&parent) || !CanHold(parent.kind, kind))
        return nullptr;
    // A null sibling appends; otherwise the new widget goes in front of the sibling, which must
    // already be a child of this parent.
    if (sibling && sibling->parent != &parent)
        return nullptr;
    owned_.push_back(std::make_unique<Widget>());
    Widget& widget = *owned_.back();
    widget.kind = kind;
    widget.serial = ++made_;
    live_.insert(&widget);
    Attach(widget, parent, sibling);
    // The listener hears of the widget once it is in its place but before layout has given it
    // bounds.
    Notify(TreeEventKind::kAdded, &widget);
    PerformLayout();
    return &widget;
}

// Makes a live widget with no parent. Layout walks from the root and does not reach it, so no pass
// is run; Move places it later.
Widget* Tree::CreateDetached(WidgetKind kind)
{
    if (kind == WidgetKind::kWorkspace)
        return nullptr;
    owned_.push_back(std::make_unique<Widget>());
    Widget& widget = *owned_.back();
    widget.kind = kind;
    widget.serial = ++made_;
    live_.insert(&widget);
    Notify(TreeEventKind::kAdded, &widget);
    return &widget;
}

bool Tree::IsPlaced(const Widget& widget) const
{
    return Contains(&widget) && IsInside(widget, *root_);
}

Widget* Tree::CreateDock(DockLocation location, int content)
{
    // Each edge has at most one dock: a second request gets the first one back, and its content
    // value is ignored. Every floating request makes a new dock.
    if (location != DockLocation::kFloating)
        if (Widget* existing = FindDock(location))
            return existing;
    owned_.push_back(std::make_unique<Widget>());
    Widget& dock = *owned_.back();
    dock.kind = WidgetKind::kDock;
    dock.serial = ++made_;
    dock.location = location;
    dock.content = content;
    live_.insert(&dock);
    Attach(dock, *root_, nullptr);
    Notify(TreeEventKind::kAdded, &dock);
    PerformLayout();
    return &dock;
}

Widget* Tree::FindDock(DockLocation location) const
{
    for (Widget* child : root_->children)
        if (child->Is(WidgetKind::kDock) && child->location == location)
            return child;
    return nullptr;
}

bool Tree::Move(Widget& widget, Widget& parent, Widget* sibling)
{
    if (!Contains(&widget) || !Contains(&parent) || &widget == root_ || !CanHold(parent.kind, widget.kind))
        return false;
    // A parent inside the moved widget would close the hierarchy into a loop. The widget cannot be
    // its own sibling either, because Detach takes it out of the list before Attach looks for the
    // sibling.
    if (IsInside(parent, widget) || (sibling && (sibling->parent != &parent || sibling == &widget)))
        return false;
    Widget* oldParent = widget.parent;
    Detach(widget);
    Attach(widget, parent, sibling);
    // Tidying waits until the widget is attached again. When a group's only tab is moved within
    // that same group, the group is empty for a moment and would otherwise be destroyed.
    RemoveEmptyContainers(oldParent);
    PerformLayout();
    return true;
}

void Tree::Destroy(Widget& widget)
{
    if (!Contains(&widget) || &widget == root_)
        return;
    // Descendants lists parents before children, so the reversed walk announces the deepest first:
    // palette, then group, then pane. All are still linked and live when the listener hears of
    // them.
    std::vector<Widget*> doomed = Descendants(widget);
    doomed.insert(doomed.begin(), &widget);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        Notify(TreeEventKind::kDestroying, *it);
    Widget* oldParent = widget.parent;
    Detach(widget);
    // Retire collects whatever is missing from live_, so the addresses must be erased before it
    // runs.
    for (Widget* gone : doomed)
        live_.erase(gone);
    Retire();
    RemoveEmptyContainers(oldParent);
    PerformLayout();
}

void Tree::ChangeIsClosed(Widget& widget, bool closed)
{
    if (!Contains(&widget) || widget.closed == closed)
        return;
    // Set before SelectOpenSibling runs, which would otherwise take this widget for an open tab
    // and select it again.
    widget.closed = closed;
    if (closed)
        SelectOpenSibling(widget);
    Notify(TreeEventKind::kClosedChanged, &widget);
    PerformLayout();
}

// Changes the selection only; a closed palette stays closed. Show is the call that also opens it
// and its ancestors.
void Tree::Select(Widget& palette)
{
    if (!Contains(&palette) || !palette.parent || !palette.parent->Is(WidgetKind::kTabGroup))
        return;
    palette.parent->selected = &palette;
    PerformLayout();
}

void Tree::Show(Widget& widget)
{
    if (!Contains(&widget))
        return;
    // ChangeIsClosed asks for a layout at each level; suspending turns these into one pass at the
    // end.
    SuspendLayout();
    for (Widget* at = &widget; at && at != root_; at = at->parent) {
        ChangeIsClosed(*at, false);
        if (at->parent && at->parent->Is(WidgetKind::kTabGroup))
            at->parent->selected = at;
    }
    // An iconic pane shows a palette only as its flyout. Enclosing searches upward, so showing a
    // group or the pane itself clears the flyout.
    if (Widget* pane = Enclosing(widget, WidgetKind::kTabPane); pane && pane->mode == TabPaneMode::kIconic)
        pane->flyout = Enclosing(widget, WidgetKind::kPalette);
    // Marks a layout as pending even when nothing was closed, since a new selection or flyout does
    // not request one by itself.
    PerformLayout();
    ResumeLayout();
}

// Judges the widget's own state and its tab selection, not its ancestors; IsEffectivelyVisible
// applies it at each level.
bool Tree::IsLatentlyVisible(const Widget& widget)
{
    if (widget.IsHidden())
        return false;
    const Widget* group = widget.parent;
    return !group || !group->Is(WidgetKind::kTabGroup) || group->selected == &widget;
}

bool Tree::IsEffectivelyVisible(const Widget& widget) const
{
    if (!IsPlaced(widget))
        return false;
    if (const Widget* full = FullScreenDocument())
        return &widget == full;
    for (const Widget* at = &widget; at; at = at->parent) {
        // A closed workspace closes its palettes; its documents stay in view.
        if (at == root_ && !IsInPaletteDock(widget))
            break;
        if (!IsLatentlyVisible(*at))
            return false;
    }
    const Widget* pane = Enclosing(widget, WidgetKind::kTabPane);
    // The iconic pane itself is in view, but of its contents only the flyout palette is; its tab
    // groups count as not visible.
    if (!pane || pane->mode == TabPaneMode::kExpanded || &widget == pane)
        return true;
    const Widget* palette = Enclosing(widget, WidgetKind::kPalette);
    return palette && pane->flyout == palette;
}

void Tree::SetFullScreenDocument(Widget* document)
{
    // Anything but a live document is treated as null, which ends full screen.
    Widget* wanted = document && Contains(document) && document->Is(WidgetKind::kDocument) ? document : nullptr;
    if (wanted == FullScreenDocument())
        return;
    fullScreen_ = wanted;
    PerformLayout();
}

bool Tree::HoldsDocuments(const Widget& widget)
{
    if (widget.Is(WidgetKind::kDocument))
        return true;
    return std::any_of(widget.children.begin(), widget.children.end(),
                       [](const Widget* child) { return child->Is(WidgetKind::kDocument); });
}

bool Tree::IsInPaletteDock(const Widget& widget)
{
    const Widget* dock = Enclosing(widget, WidgetKind::kDock);
    return dock && dock->content != kDocumentDockContent;
}

// The search starts at the widget itself, so a dock is its own enclosing dock.
Widget* Tree::Enclosing(const Widget& widget, WidgetKind kind)
{
    for (Widget* at = const_cast<Widget*>(&widget); at; at = at->parent)
        if (at->Is(kind))
            return at;
    return nullptr;
}

std::vector<Widget*> Tree::Descendants(const Widget& from) const
{
    std::vector<Widget*> found;
    // Children are pushed in reverse so that the first is popped first. If the children are 1 and
    // 2, and 1 holds 3, the result is 1, 3, 2.
    std::vector<Widget*> pending(from.children.rbegin(), from.children.rend());
    while (!pending.empty()) {
        Widget* next = pending.back();
        pending.pop_back();
        found.push_back(next);
        pending.insert(pending.end(), next->children.rbegin(), next->children.rend());
    }
    return found;
}

void Tree::ResumeLayout()
{
    if (suspended_ == 0)
        return;
    // Suspensions nest, and only the last resume lays out, with the latest frame even if that
    // arrived while suspended.
    if (--suspended_ == 0 && layoutPending_)
        PerformLayout(frame_);
}

void Tree::PerformLayout(Bounds frame)
{
    frame_ = frame;
    if (IsLayoutSuspended()) {
        layoutPending_ = true;
        return;
    }
    layoutPending_ = false;
    ApplySuppression();
    // Layout may zero a widget's bounds and then set them again in the same pass. Comparing with
    // the bounds from before reports only net changes, once each.
    std::vector<std::pair<Widget*, Bounds>> before;
    for (Widget* widget : Descendants(*root_))
        before.emplace_back(widget, widget->bounds);
    documentArea_ = Layout::Perform(*this, frame);
    for (const auto& [widget, bounds] : before)
        if (widget->bounds != bounds)
            Notify(TreeEventKind::kBoundsChanged, widget);
    ReportVisibilityChanges();
    Notify(TreeEventKind::kLayoutCompleted, nullptr);
}

// Lays out a single expanded pane and answers the area to redraw, empty when nothing moved. In
// other cases it asks for a full layout and answers the whole frame.
Bounds Tree::PerformPaneLayout(Widget& pane)
{
    if (!Contains(&pane) || !pane.Is(WidgetKind::kTabPane) || pane.mode != TabPaneMode::kExpanded
        || IsLayoutSuspended()) {
        PerformLayout();
        return frame_;
    }
    std::vector<std::pair<Widget*, Bounds>> before;
    for (Widget* widget : Descendants(pane))
        before.emplace_back(widget, widget->bounds);
    Layout::PerformPane(pane, LayoutMetrics{TabHeight(), Scale()});
    Bounds damage;
    for (const auto& [widget, bounds] : before) {
        if (widget->bounds == bounds)
            continue;
        // Old and new places both need redrawing: a group 50 high that moves from top 100 to 120
        // damages 100 to 170.
        damage = damage.United(bounds).United(widget->bounds);
        Notify(TreeEventKind::kBoundsChanged, widget);
    }
    return damage;
}

void Tree::SuppressKind(WidgetKind kind, bool inDocks, bool floating)
{
    // The first flag covers docked widgets, the second floating ones: true and false for palettes
    // suppresses the docked and leaves the floating.
    suppressedKinds_[kind] = {inDocks, floating};
    PerformLayout();
}

void Tree::ApplySuppression()
{
    for (Widget* widget : Descendants(*root_)) {
        const auto found = suppressedKinds_.find(widget->kind);
        if (found == suppressedKinds_.end()) {
            widget->suppressed = false;
            continue;
        }
        // Putting the palettes away leaves the documents where they are, tabs and floating windows alike.
        if (HoldsDocuments(*widget)) {
            widget->suppressed = false;
            continue;
        }
        const Widget* dock = Enclosing(*widget, WidgetKind::kDock);
        const bool floating = dock && dock->location == DockLocation::kFloating;
        widget->suppressed = floating ? found->second.second : found->second.first;
    }
}

void Tree::ReportVisibilityChanges()
{
    for (Widget* widget : Descendants(*root_)) {
        const bool shown = IsEffectivelyVisible(*widget);
        if (shown == widget->shownBefore)
            continue;
        // Recorded before the notice, so a listener that triggers another layout does not get the
        // same change twice.
        widget->shownBefore = shown;
        Notify(TreeEventKind::kVisibilityChanged, widget);
    }
}

// A tab group shows an open tab when it has one, so closing the selected tab moves the selection on.
void Tree::SelectOpenSibling(Widget& closed)
{
    Widget* group = closed.parent;
    if (!group || !group->Is(WidgetKind::kTabGroup) || group->selected != &closed)
        return;
    // When every sibling is closed too, the selection stays on the closed tab.
    for (Widget* sibling : group->children)
        if (!sibling->closed) {
            group->selected = sibling;
            return;
        }
}

// Callers hold a widget's address as its handle, and may keep it past the widget. Were the allocator free to hand
// that address to a widget made later, the old handle would name the newcomer, and a bar restored from a workspace
// could take a dock for itself. So what goes keeps its storage, emptied, for as long as the tree lives.
void Tree::Retire()
{
    for (auto& owned : owned_) {
        if (live_.contains(owned.get()))
            continue;
        *owned = Widget{};
        // Moving the pointer keeps the widget's address; the null left in owned_ is erased after
        // the loop.
        retired_.push_back(std::move(owned));
    }
    std::erase(owned_, nullptr);
}

void Tree::Notify(TreeEventKind kind, Widget* widget)
{
    if (listener_)
        listener_({kind, widget});
}

void Tree::Detach(Widget& widget)
{
    Widget* parent = widget.parent;
    if (!parent)
        return;
    std::erase(parent->children, &widget);
    if (parent->selected == &widget) {
        // The group shows another tab, an open one where it has one, as when the selected tab is closed.
        parent->selected = parent->children.empty() ? nullptr : parent->children.front();
        for (Widget* sibling : parent->children)
            if (!sibling->closed) {
                parent->selected = sibling;
                break;
            }
    }
    // An ancestor pane must not keep as its flyout a palette that leaves with this widget.
    for (Widget* at = parent; at; at = at->parent)
        if (at->flyout && IsInside(*at->flyout, widget))
            at->flyout = nullptr;
    widget.parent = nullptr;
}

void Tree::Attach(Widget& widget, Widget& parent, Widget* sibling)
{
    // The list holds no null, so a null sibling is not found and the widget goes to the end.
    auto at = std::find(parent.children.begin(), parent.children.end(), sibling);
    parent.children.insert(at, &widget);
    widget.parent = &parent;
    if (parent.Is(WidgetKind::kTabGroup) && !parent.selected)
        parent.selected = &widget;
}

// What a drag or move leaves behind is tidied as the user expects: an empty tab group goes, and so does a floating
// dock with nothing left to show. Edge docks stay, empty, where the application made them.
void Tree::RemoveEmptyContainers(Widget* from)
{
    if (!from || !Contains(from) || !from->children.empty())
        return;
    const bool floatingPart = from->Is(WidgetKind::kTabPane) || from->Is(WidgetKind::kControlBarPane)
                                  ? Enclosing(*from, WidgetKind::kDock)->location == DockLocation::kFloating
                                  : from->Is(WidgetKind::kDock) && from->location == DockLocation::kFloating;
    // Destroy calls back here with the next parent, so emptiness climbs. Losing its last palette
    // takes a floating dock's group, pane and dock in turn; in an edge dock only the group goes.
    if (from->Is(WidgetKind::kTabGroup) || floatingPart)
        Destroy(*from);
}

} // namespace tarn
