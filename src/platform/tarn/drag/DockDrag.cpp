/*
 * Turns presses, moves and releases of the mouse into changes to a tree of docks, panes, groups
 * and palettes. A press is offered to one hit test after another, and the one that takes it either
 * acts at once or records a gesture with the state it started from. Moves and the release are
 * worked out from that start, not from the previous move, so rounding does not add up and a cancel
 * can write old values back. A dragged palette changes parent only at the drop, in the zone chosen
 * last. Areas to redraw gather until the caller takes them, and ending a gesture clears its widget
 * pointers.
 */
#include "platform/tarn/drag/DockDrag.h"

#include <algorithm>
#include <cmath>

namespace tarn {

namespace {

lumoui::PointF At(Point point)
{
    return {point.x, point.y};
}

Bounds BoundsOf(const lumoui::RectF& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// Keeps the order of the pane's children, so two neighbours in the result are the groups on either
// side of one splitter. Each has a selected palette, which HeightLimits relies on.
std::vector<Widget*> ShownGroups(const Tree& tree, const Widget& pane)
{
    std::vector<Widget*> groups;
    for (Widget* group : pane.children)
        if (!group->bounds.IsEmpty() && group->selected && tree.IsEffectivelyVisible(*group))
            groups.push_back(group);
    return groups;
}

std::vector<Widget*> ExpandedPanes(const Tree& tree)
{
    std::vector<Widget*> panes;
    for (Widget* widget : tree.Descendants(tree.Root()))
        if (widget->Is(WidgetKind::kTabPane) && widget->mode == TabPaneMode::kExpanded && !widget->bounds.IsEmpty()
            && tree.IsEffectivelyVisible(*widget))
            panes.push_back(widget);
    return panes;
}

/// The floating dock that holds nothing but `palette`: dragging the palette moves the dock's window.
Widget* SoleFloatingDock(Widget& palette)
{
    Widget* dock = Tree::Enclosing(palette, WidgetKind::kDock);
    if (!dock || dock->location != DockLocation::kFloating || dock->children.size() != 1)
        return nullptr;
    const Widget* pane = dock->children.front();
    // The tests run from the pane inward, so front() is reached only where there is exactly one
    // child. As the dock encloses the palette, the single palette found must be that one.
    return pane->children.size() == 1 && pane->children.front()->children.size() == 1 ? dock : nullptr;
}

// Writes to all the group's palettes, hidden tabs too, so the group asks for this height whichever
// tab is shown. Each palette clamps it to its own limits.
void SetPreferredHeight(Widget& group, float height)
{
    for (Widget* palette : group.children)
        palette->limits.preferred.height = palette->limits.ClampHeight(height);
}

/// Limits of a group's height below its tab strip, as its shown palette has them; a maximum of 0 is unbounded.
std::pair<float, float> HeightLimits(const Widget& group)
{
    const SizeLimits& limits = group.selected->limits;
    // A maximum below the minimum is raised to it: a minimum of 120 with a maximum of 80 gives 120
    // for both.
    const float maximum = limits.maximum.height > 0 ? std::max(limits.maximum.height, limits.minimum.height) : 0;
    return {limits.minimum.height, maximum};
}

// The minimum is applied last and wins over the maximum.
float Clamp(float value, std::pair<float, float> limits)
{
    if (limits.second > 0)
        value = std::min(value, limits.second);
    return std::max(value, limits.first);
}

} // namespace

// The tree and the view are held by reference and must outlive this object; the host's callbacks
// are moved in.
DockDrag::DockDrag(Tree& tree, const PaletteView& view, Host host)
    : tree_(tree)
    , view_(view)
    , host_(std::move(host))
{
}

bool DockDrag::Press(Point point)
{
    // A gesture still under way, such as one whose release never arrived, is put back before its
    // saved state is overwritten by the new press.
    if (IsActive())
        Cancel();
    // The first test that takes the press ends the search. Tabs come last because PressTab claims
    // a press anywhere on a strip, which would hide a button or a splitter band that overlaps it.
    return PressButtons(point) || PressSplitter(point) || PressEdge(point) || PressDockEdge(point) || PressTab(point);
}

bool DockDrag::PressButtons(Point point)
{
    if (Widget* pane = view_.CollapseButtonAt(At(point))) {
        const bool collapse = pane->mode == TabPaneMode::kExpanded;
        pane->mode = collapse ? TabPaneMode::kIconic : TabPaneMode::kExpanded;
        pane->flyout = nullptr;
        Damage(pane->bounds);
        tree_.PerformLayout();
        return true;
    }
    if (Widget* palette = view_.IconAt(At(point))) {
        ToggleIcon(*palette);
        return true;
    }
    if (Widget* group = view_.FlyoutButtonAt(At(point))) {
        // The press counts as taken even when there is no menu to open, so it does not go on to
        // the tab strip.
        if (host_.showMenu && group->selected)
            host_.showMenu(*group->selected, BoundsOf(view_.FlyoutButton(*group)));
        return true;
    }
    return false;
}

// A click on the icon of the palette already flown out closes it; a click on another icon replaces
// the one that is open.
void DockDrag::ToggleIcon(Widget& palette)
{
    Widget* pane = Tree::Enclosing(palette, WidgetKind::kTabPane);
    if (!pane)
        return;
    // The open flyout's area is noted first, since its bounds may change once it closes or gives
    // way to another.
    if (pane->flyout)
        Damage(pane->flyout->bounds);
    if (pane->flyout == &palette) {
        pane->flyout = nullptr;
        tree_.PerformLayout();
        return;
    }
    // The host is told before the palette is shown, so that its content exists by then.
    if (host_.willShow)
        host_.willShow(palette);
    tree_.Show(palette);
    Damage(palette.bounds);
}

bool DockDrag::PressSplitter(Point point)
{
    for (Widget* pane : ExpandedPanes(tree_)) {
        const std::vector<Widget*> groups = ShownGroups(tree_, *pane);
        // Starts at 1 because a splitter lies above each shown group but the first.
        for (std::size_t i = 1; i < groups.size(); ++i) {
            const Bounds& below = groups[i]->bounds;
            // The band reaches from two pixels above the lower group to three below its top: a
            // group at 300 is gripped from 298 to 303.
            const Bounds band{below.left, below.top - 2, below.width, kGripBand};
            if (!band.Contains(point))
                continue;
            // Every group asks for the height it has now, so that only the two beside the splitter change.
            heightsWas_.clear();
            // The old heights are saved before the next loop overwrites them, and for hidden tabs
            // too, because SetPreferredHeight changes those as well. Cancel writes them back.
            for (Widget* group : groups)
                for (Widget* palette : group->children)
                    heightsWas_.emplace_back(palette, palette->limits.preferred.height);
            // A group's bounds include its tab strip and a preferred height does not: 220 pixels
            // with a strip of 20 makes 200.
            for (Widget* group : groups)
                SetPreferredHeight(*group, group->bounds.height - tree_.TabHeight());
            upper_ = groups[i - 1];
            lower_ = groups[i];
            upperStart_ = upper_->bounds.height - tree_.TabHeight();
            lowerStart_ = lower_->bounds.height - tree_.TabHeight();
            pressed_ = point;
            gesture_ = Gesture::kSplitter;
            return true;
        }
    }
    return false;
}

DockDrag::Edge DockDrag::FloatingEdgeAt(const Tree& tree, Point point)
{
    const auto& docks = tree.Root().children;
    // Goes from the last child to the first, so the dock in front is met first. That dock settles
    // the answer: if the point is inside it but off its edges, the result is empty and no dock
    // behind it is tried.
    for (auto it = docks.rbegin(); it != docks.rend(); ++it) {
        Widget& dock = **it;
        if (!dock.Is(WidgetKind::kDock) || dock.location != DockLocation::kFloating || !dock.bounds.Contains(point)
            || !tree.IsEffectivelyVisible(dock))
            continue;
        // With a right edge at 400 the grip begins at 395. A point in both bands, at the lower
        // right corner, resizes both ways.
        const bool width = point.x >= dock.bounds.Right() - kGripBand;
        const bool height = point.y >= dock.bounds.Bottom() - kGripBand;
        return width || height ? Edge{&dock, width, height} : Edge{};
    }
    return {};
}

bool DockDrag::IsOnFloatingEdge(const Tree& tree, Point point)
{
    return FloatingEdgeAt(tree, point).dock != nullptr;
}

bool DockDrag::PressEdge(Point point)
{
    const Edge edge = FloatingEdgeAt(tree_, point);
    if (!edge.dock)
        return false;
    resizeWidth_ = edge.width;
    resizeHeight_ = edge.height;
    resized_ = edge.dock;
    // The same member keeps a dragged window's start; the two uses cannot meet, as only one
    // gesture runs at a time.
    ownDockWas_ = edge.dock->bounds;
    pressed_ = point;
    gesture_ = Gesture::kResizing;
    return true;
}

namespace {

/// The palettes of a side dock's expanded panes, whose widths make the dock's column.
std::vector<Widget*> ColumnPalettes(const Tree& tree, const Widget& dock)
{
    std::vector<Widget*> palettes;
    // A palette sits in a group and the group in a pane, hence the test two parents up. Palettes
    // that are not the selected tab count too, so their limits also bound the column.
    for (Widget* widget : tree.Descendants(dock))
        if (widget->Is(WidgetKind::kPalette) && widget->parent && widget->parent->parent
            && widget->parent->parent->Is(WidgetKind::kTabPane)
            && widget->parent->parent->mode == TabPaneMode::kExpanded)
            palettes.push_back(widget);
    return palettes;
}

/// A palette whose panel takes one width only.
bool FixedWidth(const Widget& palette)
{
    // A maximum of 0 means no maximum, so such a palette is never fixed; a minimum and a maximum
    // of 200 both make it so.
    return palette.limits.maximum.width > 0 && palette.limits.maximum.width <= palette.limits.minimum.width;
}

} // namespace

Widget* DockDrag::DockEdgeAt(const Tree& tree, Point point)
{
    for (const DockLocation side : {DockLocation::kLeft, DockLocation::kRight}) {
        Widget* dock = tree.FindDock(side);
        if (!dock || dock->bounds.IsEmpty() || !tree.IsEffectivelyVisible(*dock) || ColumnPalettes(tree, *dock).empty())
            continue;
        const Bounds& at = dock->bounds;
        // Just inside the dock, where no document's view lies over the frame.
        const float edge = side == DockLocation::kRight ? at.left : at.Right() - kGripBand;
        // A left dock from 0 to 250 is gripped from 245 to 250, a right dock that begins at 1000
        // from 1000 to 1005.
        const Bounds band{edge, at.top, kGripBand, at.height};
        if (band.Contains(point))
            return dock;
    }
    return nullptr;
}

bool DockDrag::PressDockEdge(Point point)
{
    Widget* dock = DockEdgeAt(tree_, point);
    if (!dock)
        return false;
    widthsWas_.clear();
    for (Widget* palette : ColumnPalettes(tree_, *dock))
        widthsWas_.emplace_back(palette, palette->limits.preferred.width);
    resized_ = dock;
    widthStart_ = dock->bounds.width;
    pressed_ = point;
    gesture_ = Gesture::kDockWidth;
    return true;
}

void DockDrag::WidenTo(Point point)
{
    Widget& dock = *resized_;
    const float moved = point.x - pressed_.x;
    // A right dock grows as the mouse goes left: from 1000 to 980 moved is -20, and the column
    // becomes 20 wider.
    float width = widthStart_ + (dock.location == DockLocation::kRight ? -moved : moved);
    // The column is never narrower than the largest minimum of its palettes, so that none is cut off. A palette of
    // one fixed width keeps it in a wider column; the others take the width, up to the smallest of their maximums.
    float least = 0, most = 0;
    bool resizable = false;
    for (const auto& [palette, was] : widthsWas_) {
        // The minimum counts for fixed palettes too, but the maximum only for the others. In most,
        // 0 stands for no maximum found yet: minimums of 150 and 200 with maximums of 0 and 400
        // give 200 and 400.
        least = std::max(least, palette->limits.minimum.width);
        if (FixedWidth(*palette))
            continue;
        resizable = true;
        if (palette->limits.maximum.width > 0)
            most = most > 0 ? std::min(most, palette->limits.maximum.width) : palette->limits.maximum.width;
    }
    // Never wider than leaves the documents nothing.
    const float room = tree_.DocumentArea().width + dock.bounds.width;
    most = most > 0 ? std::min(most, room) : room;
    // With nothing but fixed palettes the column cannot follow the mouse and takes the largest
    // minimum.
    if (!resizable)
        most = least;
    // The minimum wins where the two conflict: a least of 300 and a most of 250 give 300.
    width = std::max(least, std::min(width, std::max(least, most)));
    for (const auto& [palette, was] : widthsWas_)
        if (!FixedWidth(*palette))
            palette->limits.preferred.width = width;
    Damage(tree_.Frame());
    tree_.PerformLayout();
}

bool DockDrag::PressTab(Point point)
{
    Widget* palette = view_.AnyTabAt(At(point));
    // The empty part of a floating palette's strip moves the palette too.
    if (!palette)
        if (Widget* group = view_.StripAt(At(point)); group && group->selected && SoleFloatingDock(*group->selected))
            palette = group->selected;
    // A press on the empty part of a strip is taken but starts no gesture, so it does not pass to
    // whatever lies beneath.
    if (!palette)
        return view_.StripAt(At(point)) != nullptr;
    if (palette->parent && palette->parent->selected != palette) {
        if (host_.willShow)
            host_.willShow(*palette);
        tree_.Select(*palette);
        Damage(palette->parent->bounds);
    }
    // Nothing is dragged yet. Move starts the drag once the mouse has gone far enough, and a
    // release before that leaves a plain click.
    palette_ = palette;
    pressed_ = point;
    gesture_ = Gesture::kPressedTab;
    return true;
}

// The host may destroy widgets while the mouse works (a panel closed by a shortcut): a gesture whose widgets are
// gone ends, and touches nothing.
bool DockDrag::WidgetsLive() const
{
    // Members the current gesture does not use are null and are passed over, so one check serves
    // whichever gesture is running.
    for (const Widget* widget : {palette_, ownDock_, upper_, lower_, resized_})
        if (widget && !tree_.Contains(widget))
            return false;
    for (const auto& [palette, width] : widthsWas_)
        if (!tree_.Contains(palette))
            return false;
    return true;
}

bool DockDrag::Move(Point point)
{
    if (!WidgetsLive()) {
        Reset();
        return true;
    }
    switch (gesture_) {
    case Gesture::kPressedTab:
        // The distance is measured in a straight line: 3 across and 2 down is about 3.6 and still
        // a click, 3 and 3 is about 4.2 and starts the drag.
        if (std::hypot(point.x - pressed_.x, point.y - pressed_.y) < kDragThreshold)
            return false;
        BeginDragging(point);
        DragTo(point);
        return true;
    case Gesture::kDraggingPalette:
        DragTo(point);
        return true;
    case Gesture::kSplitter:
        SplitTo(point);
        return true;
    case Gesture::kResizing:
        ResizeTo(point);
        return true;
    case Gesture::kDockWidth:
        WidenTo(point);
        return true;
    case Gesture::kNone:
        return false;
    }
    return false;
}

void DockDrag::BeginDragging(Point point)
{
    gesture_ = Gesture::kDraggingPalette;
    ownDock_ = SoleFloatingDock(*palette_);
    if (ownDock_) {
        ownDockWas_ = ownDock_->bounds;
        // Taken from the press, not from the present point, so the window does not lag behind by
        // the distance it took to start the drag.
        grab_ = {pressed_.x - ownDock_->bounds.left, pressed_.y - ownDock_->bounds.top};
        return;
    }
    wantedHeight_ = host_.wantedHeight ? host_.wantedHeight(*palette_) : std::nullopt;
    // Where the palette's strip would begin, should it float.
    const Bounds strip = palette_->parent ? palette_->parent->bounds : palette_->bounds;
    // Holds the grip near the start of the strip, so a palette taken by a tab far along a wide
    // group still floats under the mouse: a press 250 pixels in counts as 60.
    grab_ = {std::clamp(pressed_.x - strip.left, 0.0f, 60.0f), std::clamp(pressed_.y - strip.top, 0.0f, 20.0f)};
    (void)point;
}

void DockDrag::DragTo(Point point)
{
    // The old mark is noted before the zone is replaced, the new one at the end, so both get drawn
    // again.
    Damage(zone_.highlight);
    zone_ = ChooseDropZone(tree_, point, grab_, *palette_, host_.acceptsDrop, wantedHeight_);
    if (ownDock_) {
        // The palette's own window follows the mouse; only other zones are marked.
        Damage(ownDock_->bounds);
        ownDock_->bounds.left = point.x - grab_.x;
        ownDock_->bounds.top = point.y - grab_.y;
        Damage(ownDock_->bounds);
        // Only the mark is cleared. The kind stays, and Drop still sees that the window is to
        // float.
        if (zone_.kind == DropZone::Kind::kFloat)
            zone_.highlight = {};
        tree_.PerformLayout();
    }
    Damage(zone_.highlight);
}

// The last point is applied before the gesture ends, since the mouse may have come up where no
// move was reported. A pressed tab that was never dragged has nothing left to do.
bool DockDrag::Release(Point point)
{
    if (gesture_ == Gesture::kNone)
        return false;
    if (!WidgetsLive()) {
        Reset();
        return true;
    }
    if (gesture_ == Gesture::kDraggingPalette) {
        DragTo(point);
        Drop(point);
    } else if (gesture_ == Gesture::kSplitter) {
        SplitTo(point);
    } else if (gesture_ == Gesture::kResizing) {
        ResizeTo(point);
    } else if (gesture_ == Gesture::kDockWidth) {
        WidenTo(point);
    }
    Reset();
    return true;
}

void DockDrag::Drop(Point point)
{
    Damage(zone_.highlight);
    switch (zone_.kind) {
    case DropZone::Kind::kGroup:
        DropInto(*zone_.group);
        return;
    case DropZone::Kind::kEdge:
        DropAtEdge(zone_.edge);
        return;
    case DropZone::Kind::kNewGroup:
        DropIntoNewGroup(*zone_.pane, zone_.group);
        return;
    case DropZone::Kind::kFloat:
        if (!ownDock_) {
            DropFloating();
            return;
        }
        // Its window followed the mouse, which may have taken its lower part past the frame's bottom.
        Damage(ownDock_->bounds);
        ownDock_->bounds = KeptAboveFrameBottom(tree_, point, ownDock_->bounds);
        Damage(ownDock_->bounds);
        tree_.PerformLayout();
        return;
    case DropZone::Kind::kNone:
        // Dropped where it was: a palette's own window goes back too.
        if (ownDock_) {
            ownDock_->bounds = ownDockWas_;
            tree_.PerformLayout();
        }
        return;
    }
}

void DockDrag::DropInto(Widget& group)
{
    // Layout is held back until the palette is both moved and selected. A refused move leaves the
    // selection alone.
    tree_.SuspendLayout();
    if (tree_.Move(*palette_, group))
        tree_.Select(*palette_);
    tree_.ResumeLayout();
}

void DockDrag::DropIntoNewGroup(Widget& pane, Widget* before)
{
    // The zone holds plain pointers, so the pane must still be in the tree, and the group to
    // insert before must still be its child.
    if (!tree_.Contains(&pane) || (before && (!tree_.Contains(before) || before->parent != &pane)))
        return;
    tree_.SuspendLayout();
    if (Widget* group = tree_.Create(WidgetKind::kTabGroup, pane, before)) {
        // When the move is refused the new group is destroyed, so that no empty one stays in the
        // pane.
        if (tree_.Move(*palette_, *group))
            tree_.Show(*palette_);
        else
            tree_.Destroy(*group);
    }
    tree_.ResumeLayout();
}

bool DockDrag::DropAsControlBar()
{
    Widget* bar = host_.intoControlBar ? host_.intoControlBar(*palette_) : nullptr;
    // Without a live control bar from the host the answer is false, and DropAtEdge docks the
    // palette as it is.
    if (!bar || !tree_.Contains(bar) || !bar->Is(WidgetKind::kControlBar))
        return false;
    tree_.SuspendLayout();
    Widget* dock = tree_.CreateDock(DockLocation::kTop, 3);
    Widget* row = nullptr;
    for (Widget* child : dock->children)
        if (child->Is(WidgetKind::kControlBarPane))
            row = child;
    if (!row)
        row = tree_.Create(WidgetKind::kControlBarPane, *dock);
    // A bar that is already in the row keeps its place there.
    if (row && bar->parent != row)
        tree_.Move(*bar, *row);
    tree_.ResumeLayout();
    return true;
}

void DockDrag::DropAtEdge(DockLocation edge)
{
    if (edge == DockLocation::kTop && DropAsControlBar())
        return;
    tree_.SuspendLayout();
    Widget* dock = tree_.FindDock(edge);
    if (!dock)
        dock = tree_.CreateDock(edge, 3);
    Widget* pane = nullptr;
    // The first tab pane of the dock is used again, and the palette gets a new group in it, not a
    // tab in an existing group.
    for (Widget* child : dock->children)
        if (child->Is(WidgetKind::kTabPane)) {
            pane = child;
            break;
        }
    if (!pane)
        pane = tree_.Create(WidgetKind::kTabPane, *dock);
    // A closed dock or pane opens again to show what was dropped there.
    tree_.ChangeIsClosed(*dock, false);
    if (Widget* group = pane ? tree_.Create(WidgetKind::kTabGroup, *pane) : nullptr) {
        tree_.Move(*palette_, *group);
        tree_.Show(*palette_);
    }
    tree_.ResumeLayout();
}

void DockDrag::DropFloating()
{
    tree_.SuspendLayout();
    Widget* dock = tree_.CreateDock(DockLocation::kFloating, 3);
    // For a palette that leaves its dock, the highlight drawn during the drag is the window it
    // gets.
    dock->bounds = zone_.highlight;
    Widget* pane = tree_.Create(WidgetKind::kTabPane, *dock);
    Widget* group = pane ? tree_.Create(WidgetKind::kTabGroup, *pane) : nullptr;
    // On failure the new dock goes as a whole, with whatever pane and group it got, and the
    // palette stays where it was.
    if (!group || !tree_.Move(*palette_, *group))
        tree_.Destroy(*dock);
    tree_.ResumeLayout();
}

// The two heights always add up to what they were at the press, so the groups beyond them do not
// shift.
void DockDrag::SplitTo(Point point)
{
    const float total = upperStart_ + lowerStart_;
    const auto upperLimits = HeightLimits(*upper_);
    const auto lowerLimits = HeightLimits(*lower_);
    float upper = Clamp(upperStart_ + point.y - pressed_.y, upperLimits);
    const float lower = Clamp(total - upper, lowerLimits);
    // The upper height is worked out again because the lower limit may have changed the share.
    // From 200 and 100, 50 pixels down asks for 250 and 50; a lower minimum of 80 makes that 80,
    // and the upper becomes 220. With maximums of 150 and 100 the sum is 250, not 300, and the
    // move is ignored.
    upper = Clamp(total - lower, upperLimits);
    // Neither limit can be kept: the splitter stays.
    if (std::abs(upper + lower - total) > 0.5f)
        return;
    SetPreferredHeight(*upper_, upper);
    SetPreferredHeight(*lower_, lower);
    // Only the pane that holds both groups is laid out again, and the area this returns is what
    // needs drawing.
    Damage(tree_.PerformPaneLayout(*upper_->parent));
}

void DockDrag::ResizeTo(Point point)
{
    Widget& dock = *resized_;
    const float tab = tree_.TabHeight();
    // Limits and the host speak of the content without its tab strip, so the strip is taken off
    // here and added back at the end. A window 220 high with a strip of 20 has 200; 30 pixels down
    // makes 230, and the window 250.
    Size content{ownDockWas_.width, ownDockWas_.height - tab};
    if (resizeWidth_)
        content.width += point.x - pressed_.x;
    if (resizeHeight_)
        content.height += point.y - pressed_.y;
    // Dragging past the opposite edge would give a negative size, so the content keeps at least
    // one pixel each way before the host sees it.
    content = {std::max(content.width, 1.0f), std::max(content.height, 1.0f)};
    Widget* palette = nullptr;
    // The first group with a selected palette decides the size for the whole dock.
    for (Widget* widget : tree_.Descendants(dock))
        if (widget->Is(WidgetKind::kTabGroup) && widget->selected) {
            palette = widget->selected;
            break;
        }
    if (palette) {
        // The height leads only when the bottom edge alone is dragged; at the corner the width
        // does. The limits are applied after the host's answer and so have the last word.
        if (host_.normalizeSize)
            content = host_.normalizeSize(*palette, content, resizeHeight_ && !resizeWidth_);
        content = palette->limits.Clamp(content);
    }
    Damage(dock.bounds);
    dock.bounds.width = content.width;
    dock.bounds.height = content.height + tab;
    Damage(dock.bounds);
    tree_.PerformLayout();
}

bool DockDrag::Cancel()
{
    if (gesture_ == Gesture::kNone)
        return false;
    if (!WidgetsLive()) {
        Reset();
        return true;
    }
    Damage(zone_.highlight);
    // A palette dragged out of a shared dock needs nothing here, as the tree is not changed before
    // the drop.
    if (gesture_ == Gesture::kDraggingPalette && ownDock_) {
        Damage(ownDock_->bounds);
        ownDock_->bounds = ownDockWas_;
        tree_.PerformLayout();
    } else if (gesture_ == Gesture::kSplitter) {
        for (const auto& [palette, height] : heightsWas_)
            palette->limits.preferred.height = height;
        Damage(tree_.PerformPaneLayout(*upper_->parent));
    } else if (gesture_ == Gesture::kResizing) {
        // The resized bounds are noted before they are replaced, so that the part the window gives
        // up is drawn again.
        Damage(resized_->bounds);
        resized_->bounds = ownDockWas_;
        tree_.PerformLayout();
    } else if (gesture_ == Gesture::kDockWidth) {
        for (const auto& [palette, width] : widthsWas_)
            palette->limits.preferred.width = width;
        Damage(tree_.Frame());
        tree_.PerformLayout();
    }
    Reset();
    return true;
}

Bounds DockDrag::TakeDamage()
{
    const Bounds damage = damage_;
    damage_ = {};
    return damage;
}

// The damage is left alone, so the caller can still collect it once the gesture is over. The saved
// lists must be emptied, since WidgetsLive checks the widths whichever gesture runs.
void DockDrag::Reset()
{
    gesture_ = Gesture::kNone;
    palette_ = nullptr;
    ownDock_ = nullptr;
    wantedHeight_.reset();
    zone_ = {};
    upper_ = lower_ = nullptr;
    resized_ = nullptr;
    heightsWas_.clear();
    widthsWas_.clear();
}

} // namespace tarn
