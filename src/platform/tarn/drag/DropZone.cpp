#include "platform/tarn/drag/DropZone.h"

#include "platform/tarn/tree/Layout.h"

#include <algorithm>

namespace tarn {

namespace {

constexpr float kDefaultThickness = 240;

/// The size the dragged palette takes with its tab strip: as wide as it is, as high as it asks to be, and at least of
/// a size whose strip can be taken, as far as its limits let.
Size DraggedSize(const Tree& tree, const Widget& palette, std::optional<float> wantedHeight = {})
{
    // A docked palette may fill its dock's height; floating, it takes the height it asks for.
    const Size preferred = palette.limits.Preferred();
    const float height = wantedHeight && *wantedHeight > 0 ? *wantedHeight : preferred.height;
    const Size size{palette.bounds.width > 0 ? palette.bounds.width : preferred.width,
                    height > 0 ? height : palette.bounds.height};
    const Size within = palette.limits.Clamp({std::max(size.width, 120.0f), std::max(size.height, 80.0f)});
    return {within.width, within.height + tree.TabHeight()};
}

/// The floating dock that holds nothing but `palette`, which moves with it rather than being a place to drop.
const Widget* OwnFloatingDock(const Widget& palette)
{
    const Widget* dock = Tree::Enclosing(palette, WidgetKind::kDock);
    if (!dock || dock->location != DockLocation::kFloating)
        return nullptr;
    const Widget* group = palette.parent;
    return group && group->children.size() == 1 && group->parent && group->parent->children.size() == 1
                   && dock->children.size() == 1
               ? dock
               : nullptr;
}

/// Along the document area's sides, where it meets the side docks or the frame: the palette joins the dock on that
/// side, or makes one there.
DropZone DocumentEdgeZone(const Tree& tree, Point point, const Widget& dragged)
{
    const Bounds area = tree.DocumentArea();
    const float band = kDockEdgeBand * tree.Scale();
    if (area.IsEmpty() || !area.Contains(point) || area.width < 4 * band)
        return {};
    const Size size = DraggedSize(tree, dragged);
    const float across = std::min(size.width > 0 ? size.width : kDefaultThickness, area.width / 2);
    DropZone zone;
    zone.kind = DropZone::Kind::kEdge;
    if (point.x < area.left + band) {
        zone.edge = DockLocation::kLeft;
        zone.highlight = {area.left, area.top, across, area.height};
    } else if (point.x >= area.Right() - band) {
        zone.edge = DockLocation::kRight;
        zone.highlight = {area.Right() - across, area.top, across, area.height};
    } else {
        return {};
    }
    return zone;
}

DropZone EdgeZone(const Tree& tree, Point point, const Widget& dragged)
{
    const Bounds frame = tree.Frame();
    if (!frame.Contains(point))
        return {};
    const Size size = DraggedSize(tree, dragged);
    const float across = std::min(size.width > 0 ? size.width : kDefaultThickness, frame.width / 2);
    const float down = std::min(size.height, frame.height / 2);
    DropZone zone;
    zone.kind = DropZone::Kind::kEdge;
    if (point.x < frame.left + kDockEdgeBand) {
        zone.edge = DockLocation::kLeft;
        zone.highlight = {frame.left, frame.top, across, frame.height};
    } else if (point.x >= frame.Right() - kDockEdgeBand) {
        zone.edge = DockLocation::kRight;
        zone.highlight = {frame.Right() - across, frame.top, across, frame.height};
    } else if (point.y < frame.top + kDockEdgeBand) {
        zone.edge = DockLocation::kTop;
        zone.highlight = {frame.left, frame.top, frame.width, down};
    } else if (point.y >= frame.Bottom() - kDockEdgeBand) {
        zone.edge = DockLocation::kBottom;
        zone.highlight = {frame.left, frame.Bottom() - down, frame.width, down};
    } else {
        return DocumentEdgeZone(tree, point, dragged);
    }
    return zone;
}

bool IsDropGroup(const Tree& tree, const Widget& group, const Widget* ownDock)
{
    if (!group.Is(WidgetKind::kTabGroup) || group.bounds.IsEmpty() || !tree.IsEffectivelyVisible(group))
        return false;
    const Widget* pane = group.parent;
    if (!pane || !pane->Is(WidgetKind::kTabPane) || pane->mode != TabPaneMode::kExpanded)
        return false;
    return !ownDock || Tree::Enclosing(group, WidgetKind::kDock) != ownDock;
}

/// The group under the point; floating palettes lie above the docks, the last made on top.
Widget* GroupAt(const Tree& tree, Point point, const Widget* ownDock)
{
    const auto& docks = tree.Root().children;
    for (auto it = docks.rbegin(); it != docks.rend(); ++it) {
        if (!(*it)->Is(WidgetKind::kDock) || (*it)->location != DockLocation::kFloating)
            continue;
        for (Widget* widget : tree.Descendants(**it))
            if (IsDropGroup(tree, *widget, ownDock) && widget->bounds.Contains(point))
                return widget;
    }
    for (Widget* dock : docks) {
        if (!dock->Is(WidgetKind::kDock) || dock->location == DockLocation::kFloating)
            continue;
        for (Widget* widget : tree.Descendants(*dock))
            if (IsDropGroup(tree, *widget, ownDock) && widget->bounds.Contains(point))
                return widget;
    }
    return nullptr;
}

/// Over the lower part of a docked group the palette goes in a group of its own, below that group. Where short groups
/// leave a dock empty below them, nothing docks. A floating palette's own groups take no new one.
DropZone NewGroupZone(const Tree& tree, Point point, const Widget& dragged)
{
    const float band = kNewGroupBand * tree.Scale();
    for (Widget* dock : tree.Root().children) {
        if (!dock->Is(WidgetKind::kDock) || dock->location == DockLocation::kFloating || !dock->bounds.Contains(point))
            continue;
        for (Widget* pane : dock->children) {
            if (!pane->Is(WidgetKind::kTabPane) || pane->mode != TabPaneMode::kExpanded || !pane->bounds.Contains(point)
                || !tree.IsEffectivelyVisible(*pane))
                continue;
            for (std::size_t i = 0; i < pane->children.size(); ++i) {
                Widget* group = pane->children[i];
                if (!IsDropGroup(tree, *group, nullptr))
                    continue;
                const Bounds& at = group->bounds;
                // The lower quarter of a group, and never less than a band at its foot.
                const float foot = std::max(band, (at.height - tree.TabHeight()) / 4);
                if (!at.Contains(point) || point.y < at.Bottom() - foot)
                    continue;
                // Taken from a group of its own, a palette put back below it stays where it is.
                if (dragged.parent == group && group->children.size() == 1)
                    return {};
                DropZone zone;
                zone.kind = DropZone::Kind::kNewGroup;
                zone.pane = pane;
                zone.group = i + 1 < pane->children.size() ? pane->children[i + 1] : nullptr;
                zone.highlight = {at.left, at.Bottom() - foot, at.width, foot};
                return zone;
            }
        }
    }
    return {};
}

} // namespace

DropZone ChooseDropZone(const Tree& tree, Point point, Point grab, const Widget& dragged, const AcceptsDrop& accepts,
                        std::optional<float> wantedHeight)
{
    if (DropZone edge = EdgeZone(tree, point, dragged); edge.kind != DropZone::Kind::kNone)
        return edge;
    if (DropZone below = NewGroupZone(tree, point, dragged); below.kind != DropZone::Kind::kNone)
        return below;
    if (Widget* group = GroupAt(tree, point, OwnFloatingDock(dragged))) {
        // Over its own group the palette stays where it is.
        if (group == dragged.parent)
            return {};
        Widget* shown = group->selected;
        if (shown && (!accepts || accepts(*shown, const_cast<Widget&>(dragged)))) {
            DropZone zone;
            zone.kind = DropZone::Kind::kGroup;
            zone.group = group;
            zone.highlight = group->bounds;
            return zone;
        }
    }
    // A palette that asks for more than the frame's height floats no taller than the frame, as far as its limits let.
    // Floating, the palette keeps its size inside the window's frame.
    const float edge = Layout::FloatingFrame(tree.Scale());
    Size size = DraggedSize(tree, dragged, wantedHeight);
    size = {size.width + 2 * edge, size.height + edge};
    const Bounds frame = tree.Frame();
    if (frame.height > 0 && size.height > frame.height)
        size.height = std::max(frame.height, dragged.limits.minimum.height + tree.TabHeight() + edge);
    DropZone zone;
    zone.kind = DropZone::Kind::kFloat;
    zone.highlight = Layout::BelowFrameTop(
        KeptAboveFrameBottom(tree, point, {point.x - grab.x, point.y - grab.y, size.width, size.height}),
        tree.FloatingFrame());
    return zone;
}

Bounds KeptAboveFrameBottom(const Tree& tree, Point point, Bounds bounds)
{
    const Bounds frame = tree.Frame();
    const float overflow = bounds.Bottom() - frame.Bottom();
    if (frame.Contains(point) && overflow > 0)
        bounds.top = std::max(frame.top, bounds.top - overflow);
    return bounds;
}

} // namespace tarn
