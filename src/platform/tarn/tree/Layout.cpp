#include "platform/tarn/tree/Layout.h"

#include "platform/tarn/tree/DocumentCells.h"
#include "platform/tarn/tree/Tree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarn {

namespace {

constexpr float kWideToolbar = 53;
constexpr float kNarrowToolbar = 30;
constexpr float kHorizontalToolbar = 36;
constexpr float kFloatingOffset = 40;

bool IsSideDock(const Widget& dock)
{
    return dock.location == DockLocation::kLeft || dock.location == DockLocation::kRight
           || dock.location == DockLocation::kFloating;
}

/// The palette a tab group shows, or null when it shows none.
Widget* Shown(const Widget& group)
{
    if (group.IsHidden() || !group.selected || group.selected->IsHidden())
        return nullptr;
    return group.selected;
}

std::vector<Widget*> ShownGroups(const Widget& pane)
{
    std::vector<Widget*> groups;
    for (Widget* group : pane.children)
        if (Shown(*group))
            groups.push_back(group);
    return groups;
}

float ToolbarThickness(const Widget& toolbar, bool vertical)
{
    if (!vertical)
        return kHorizontalToolbar;
    if (toolbar.limits.preferred.width > 0)
        return toolbar.limits.Preferred().width;
    return toolbar.variant == ToolbarVariant::kVerticalNarrow ? kNarrowToolbar : kWideToolbar;
}

struct Column {
    std::vector<float> minimum, wanted, maximum;
};

Column GroupHeights(const std::vector<Widget*>& groups, const LayoutMetrics& metrics)
{
    Column column;
    for (const Widget* group : groups) {
        const SizeLimits& limits = Shown(*group)->limits;
        column.minimum.push_back(metrics.tabHeight + limits.minimum.height);
        column.wanted.push_back(metrics.tabHeight + limits.Preferred().height);
        column.maximum.push_back(
            limits.maximum.height > 0 ? metrics.tabHeight + limits.ClampHeight(limits.maximum.height) : 0);
    }
    return column;
}

void Hide(Widget& widget, float left, float top)
{
    widget.bounds = {left, top, 0, 0};
    for (Widget* child : widget.children)
        Hide(*child, left, top);
}

void LayExpandedPane(Widget& pane, const LayoutMetrics& metrics)
{
    const std::vector<Widget*> groups = ShownGroups(pane);
    const Column column = GroupHeights(groups, metrics);
    const std::vector<float> heights = Layout::Share(pane.bounds.height, column.minimum, column.wanted, column.maximum);
    float top = pane.bounds.top;
    for (Widget* group : pane.children)
        Hide(*group, pane.bounds.left, top);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Widget& group = *groups[i];
        group.bounds = {pane.bounds.left, top, pane.bounds.width, heights[i]};
        for (Widget* palette : group.children) {
            if (palette->IsHidden())
                continue;
            palette->bounds = {group.bounds.left, top + metrics.tabHeight,
                               palette->limits.ClampWidth(group.bounds.width),
                               palette->limits.ClampHeight(heights[i] - metrics.tabHeight)};
        }
        top += heights[i];
    }
}

// An iconic pane shows one square button for each open palette; the palette asked for appears beside the pane,
// on the side that faces the documents.
void LayIconicPane(Widget& pane, const Widget& dock, const LayoutMetrics& metrics)
{
    // The first cell holds the button that expands the pane again.
    const float length = pane.iconicLength * metrics.scale;
    float top = pane.bounds.top + length;
    for (Widget* group : pane.children) {
        Hide(*group, pane.bounds.left, top);
        for (Widget* palette : group->children) {
            if (palette->IsHidden())
                continue;
            palette->bounds = {pane.bounds.left, top, length, length};
            top += length;
        }
    }
    if (!pane.flyout)
        return;
    const Size size = pane.flyout->limits.Preferred();
    const float left = dock.location == DockLocation::kLeft ? pane.bounds.Right() : pane.bounds.left - size.width;
    pane.flyout->bounds = {left, pane.bounds.top, size.width, size.height};
}

void LayRow(Widget& pane, bool vertical)
{
    std::vector<Widget*> bars;
    Column row;
    for (Widget* bar : pane.children) {
        if (bar->IsHidden()) {
            Hide(*bar, pane.bounds.left, pane.bounds.top);
            continue;
        }
        bars.push_back(bar);
        const Size preferred = bar->limits.Preferred();
        row.minimum.push_back(vertical ? bar->limits.minimum.height : bar->limits.minimum.width);
        row.wanted.push_back(vertical ? preferred.height : preferred.width);
        // Bars keep their preferred length when there is room to spare; only a short row squeezes them.
        row.maximum.push_back(row.wanted.back());
    }
    const float length = vertical ? pane.bounds.height : pane.bounds.width;
    const std::vector<float> lengths = Layout::Share(length, row.minimum, row.wanted, row.maximum);
    float at = vertical ? pane.bounds.top : pane.bounds.left;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        Widget& bar = *bars[i];
        if (vertical)
            bar.bounds = {pane.bounds.left, at, bar.limits.ClampWidth(pane.bounds.width), lengths[i]};
        else
            bar.bounds = {at, pane.bounds.top, lengths[i], bar.limits.ClampHeight(pane.bounds.height)};
        at += lengths[i];
    }
}

void LayChild(Widget& child, const Widget& dock, bool vertical, const LayoutMetrics& metrics)
{
    switch (child.kind) {
    case WidgetKind::kTabPane:
        if (child.mode == TabPaneMode::kIconic)
            LayIconicPane(child, dock, metrics);
        else
            LayExpandedPane(child, metrics);
        return;
    case WidgetKind::kControlBarPane:
        LayRow(child, vertical);
        return;
    case WidgetKind::kToolbar:
    case WidgetKind::kControlBar: {
        // A bar placed straight in a dock runs along it, as long as its limits let it.
        const Size preferred = child.limits.Preferred();
        if (vertical && preferred.height > 0)
            child.bounds.height = std::min(child.bounds.height, preferred.height);
        if (!vertical && preferred.width > 0)
            child.bounds.width = std::min(child.bounds.width, preferred.width);
        return;
    }
    default:
        return;
    }
}

/// A floating palette's frame is drawn by its window, below the host's views of its palettes: they stand inside it.
/// The top is the tab strip's, which the window draws itself. A floating document keeps the whole of its bounds.
Bounds InsideFrame(const Widget& dock, Bounds bounds, const LayoutMetrics& metrics)
{
    if (dock.location != DockLocation::kFloating || dock.content == kDocumentDockContent)
        return bounds;
    const float frame = Layout::FloatingFrame(metrics.scale);
    return {bounds.left + frame, bounds.top, std::max(0.f, bounds.width - 2 * frame),
            std::max(0.f, bounds.height - frame)};
}

void LayDock(Widget& dock, Bounds outer, const LayoutMetrics& metrics)
{
    dock.bounds = outer;
    const Bounds bounds = InsideFrame(dock, outer, metrics);
    const bool vertical = IsSideDock(dock);
    float at = vertical ? bounds.left : bounds.top;
    const float end = vertical ? bounds.Right() : bounds.Bottom();
    const bool floating = dock.location == DockLocation::kFloating;
    for (Widget* child : dock.children) {
        float thickness = Layout::Thickness(*child, vertical, metrics);
        // A floating palette's content fills the size the user gave it.
        if (floating && thickness > 0 && child == dock.children.back())
            thickness = std::max(thickness, end - at);
        if (thickness <= 0) {
            Hide(*child, bounds.left, bounds.top);
            continue;
        }
        child->bounds = vertical ? Bounds{at, bounds.top, thickness, bounds.height}
                                 : Bounds{bounds.left, at, bounds.width, thickness};
        LayChild(*child, dock, vertical, metrics);
        at += thickness;
    }
}

float DockThickness(const Widget& dock, bool vertical, const LayoutMetrics& metrics)
{
    if (dock.IsHidden())
        return 0;
    float sum = 0;
    for (const Widget* child : dock.children)
        sum += Layout::Thickness(*child, vertical, metrics);
    return sum;
}

/// An edge dock takes no room while the workspace has its palettes closed.
float EdgeDockThickness(const Tree& tree, const Widget& dock, bool vertical, const LayoutMetrics& metrics)
{
    return tree.ArePalettesClosed() ? 0 : DockThickness(dock, vertical, metrics);
}

// A floating dock that was never given bounds opens at the size its content asks for, in the top right corner of the
// document area, beside the right dock: there it stands over no docked palette's controls.
void LayFloatingDock(Widget& dock, Bounds frame, Bounds below, Bounds documents, Bounds workArea, float title,
                     const LayoutMetrics& metrics)
{
    if (dock.IsHidden()) {
        Hide(dock, dock.bounds.left, dock.bounds.top);
        return;
    }
    Bounds bounds = dock.bounds;
    if (bounds.IsEmpty()) {
        float height = 0;
        for (const Widget* pane : dock.children)
            if (pane->Is(WidgetKind::kTabPane)) {
                const Column column = GroupHeights(ShownGroups(*pane), metrics);
                height = std::max(height, std::accumulate(column.wanted.begin(), column.wanted.end(), 0.0f));
            }
        // Room for the frame around what the content asks for.
        const float edge = dock.content == kDocumentDockContent ? 0 : Layout::FloatingFrame(metrics.scale);
        const float content = DockThickness(dock, true, metrics);
        const float width = content > 0 ? content + 2 * edge : 0;
        if (height > 0)
            height += edge;
        const float offset = kFloatingOffset * metrics.scale;
        bounds = {std::max(frame.left, documents.Right() - width - offset), documents.top + offset, width, height};
    }
    // Dropped or restored over the frame's bars, a window comes down below them, with its title bar.
    bounds = Layout::BelowFrameTop(bounds, below);
    // Dropped near the screen's edge or restored on a smaller screen, it stays where its title bar can be reached.
    bounds = Layout::KeptInArea(bounds, workArea, title);
    LayDock(dock, bounds, metrics);
}

/// A tab group of documents in the document area: its strip of tabs along the top, the document shown below it.
void LayDocumentGroup(Widget& group, Bounds cell, float tabHeight)
{
    group.bounds = cell;
    const float strip = std::min(tabHeight, cell.height);
    for (Widget* document : group.children) {
        if (document == Shown(group))
            document->bounds = {cell.left, cell.top + strip, cell.width, cell.height - strip};
        else
            Hide(*document, cell.left, cell.top);
    }
}

void LayDocumentArea(Tree& tree, Bounds area)
{
    std::vector<Widget*> groups;
    for (Widget* child : tree.Root().children) {
        if (child->Is(WidgetKind::kDocument))
            child->bounds = area;
        else if (child->Is(WidgetKind::kTabGroup) && Shown(*child))
            groups.push_back(child);
        else if (child->Is(WidgetKind::kTabGroup))
            Hide(*child, area.left, area.top);
    }
    const std::vector<Bounds> cells = DocumentCells::Cut(tree.DocumentLayout(), static_cast<int>(groups.size()), area);
    for (std::size_t i = 0; i < groups.size(); ++i)
        LayDocumentGroup(*groups[i], cells[i], tree.DocumentTabHeight());
}

} // namespace

void Layout::PerformPane(Widget& pane, const LayoutMetrics& metrics)
{
    LayExpandedPane(pane, metrics);
}

float Layout::FloatingFrame(float scale)
{
    return std::max(1.f, std::round(scale));
}

float Layout::Thickness(const Widget& widget, bool vertical, const LayoutMetrics& metrics)
{
    if (widget.IsHidden())
        return 0;
    switch (widget.kind) {
    case WidgetKind::kTabPane: {
        const std::vector<Widget*> groups = ShownGroups(widget);
        if (groups.empty())
            return 0;
        if (widget.mode == TabPaneMode::kIconic)
            return widget.iconicLength * metrics.scale;
        // Every open tab counts, so that choosing another tab does not resize the dock.
        float thickness = 0;
        for (const Widget* group : groups)
            for (const Widget* palette : group->children) {
                if (palette->IsHidden())
                    continue;
                const Size preferred = palette->limits.Preferred();
                thickness = std::max(thickness, vertical ? preferred.width : preferred.height + metrics.tabHeight);
            }
        return thickness;
    }
    case WidgetKind::kControlBarPane: {
        float thickness = 0;
        for (const Widget* bar : widget.children)
            thickness = std::max(thickness, Thickness(*bar, vertical, metrics));
        return thickness;
    }
    case WidgetKind::kToolbar:
        return ToolbarThickness(widget, vertical);
    case WidgetKind::kControlBar: {
        const Size preferred = widget.limits.Preferred();
        return vertical ? preferred.width : preferred.height;
    }
    default:
        return 0;
    }
}

std::vector<float> Layout::Share(float available, const std::vector<float>& minimum, const std::vector<float>& wanted,
                                 const std::vector<float>& maximum)
{
    std::vector<float> sizes(wanted.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        sizes[i] = maximum[i] > 0 ? std::min(wanted[i], std::max(maximum[i], minimum[i])) : wanted[i];
        sizes[i] = std::max(sizes[i], minimum[i]);
    }
    const float total = std::accumulate(sizes.begin(), sizes.end(), 0.0f);
    if (total > available) {
        // Every part gives up the same share of what it has above its minimum; below the minimums nothing shrinks.
        float slack = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            slack += sizes[i] - minimum[i];
        const float fraction = slack > 0 ? std::min(1.0f, (total - available) / slack) : 0;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            sizes[i] -= (sizes[i] - minimum[i]) * fraction;
        return sizes;
    }
    // Room left over goes to the last parts first, as far as their maximums let them grow.
    float extra = available - total;
    for (std::size_t i = sizes.size(); i-- > 0 && extra > 0;) {
        const float room = maximum[i] > 0 ? std::max(0.0f, maximum[i] - sizes[i]) : extra;
        const float grow = std::min(room, extra);
        sizes[i] += grow;
        extra -= grow;
    }
    return sizes;
}

/// A document full screen takes the whole frame: no dock, no tab strip and no other document is shown.
Bounds LayFullScreen(Tree& tree, Widget& document, Bounds frame)
{
    for (Widget* child : tree.Root().children)
        if (!(child->Is(WidgetKind::kDock) && child->location == DockLocation::kFloating))
            Hide(*child, frame.left, frame.top);
    document.bounds = frame;
    return frame;
}

Bounds Layout::BelowFrameTop(Bounds bounds, Bounds frame)
{
    const bool across = bounds.left < frame.Right() && bounds.Right() > frame.left;
    if (!frame.IsEmpty() && !bounds.IsEmpty() && across && bounds.top < frame.top)
        bounds.top = frame.top;
    return bounds;
}

Bounds Layout::KeptInArea(Bounds bounds, Bounds area, float title)
{
    if (area.IsEmpty() || bounds.IsEmpty())
        return bounds;
    const float top = area.top + std::min(title, area.height);
    bounds.left = std::max(area.left, std::min(bounds.left, area.Right() - bounds.width));
    bounds.top = std::max(top, std::min(bounds.top, area.Bottom() - bounds.height));
    return bounds;
}

Bounds Layout::Perform(Tree& tree, Bounds frame)
{
    if (Widget* full = tree.FullScreenDocument())
        return LayFullScreen(tree, *full, frame);
    Bounds rest = frame;
    const LayoutMetrics tab{tree.TabHeight(), tree.Scale()};
    if (Widget* top = tree.FindDock(DockLocation::kTop)) {
        const float height = std::min(EdgeDockThickness(tree, *top, false, tab), rest.height);
        LayDock(*top, {rest.left, rest.top, rest.width, height}, tab);
        rest.top += height;
        rest.height -= height;
    }
    if (Widget* bottom = tree.FindDock(DockLocation::kBottom)) {
        const float height = std::min(EdgeDockThickness(tree, *bottom, false, tab), rest.height);
        LayDock(*bottom, {rest.left, rest.Bottom() - height, rest.width, height}, tab);
        rest.height -= height;
    }
    if (Widget* left = tree.FindDock(DockLocation::kLeft)) {
        const float width = std::min(EdgeDockThickness(tree, *left, true, tab), rest.width);
        LayDock(*left, {rest.left, rest.top, width, rest.height}, tab);
        rest.left += width;
        rest.width -= width;
    }
    if (Widget* right = tree.FindDock(DockLocation::kRight)) {
        const float width = std::min(EdgeDockThickness(tree, *right, true, tab), rest.width);
        LayDock(*right, {rest.Right() - width, rest.top, width, rest.height}, tab);
        rest.width -= width;
    }
    for (Widget* child : tree.Root().children)
        if (child->Is(WidgetKind::kDock) && child->location == DockLocation::kFloating)
            LayFloatingDock(*child, frame, tree.FloatingFrame(), rest, tree.WorkArea(), tree.FloatingTitleHeight(),
                            tab);
    LayDocumentArea(tree, rest);
    return rest;
}

} // namespace tarn
