/*
 * Rearranges the open documents by moving them between tab groups under the root and floating
 * docks of their own. The operations on all documents start from one list in serial order, so the
 * result does not depend on where each document was before. Changes to the tree's structure run
 * under a suspended layout, which resumes when the operation's scope ends. Floating goes through
 * one helper that builds a dock, pane and group, while a document already alone in such a dock
 * keeps it and at most has its bounds changed.
 */
#include "platform/tarn/tree/DocumentArrangement.h"

#include "platform/tarn/tree/DocumentCells.h"

#include <algorithm>

namespace tarn {

namespace {

constexpr float kCascadeStep = 30;
/// A cascaded window takes this share of the document area, so that the next ones still show their tabs.
constexpr float kCascadeShare = 0.7f;

/// Suspends the tree's layout for the life of the object, so that many moves lay out once.
class SuspendedLayout {
public:
    explicit SuspendedLayout(Tree& tree)
        : tree_(tree)
    {
        tree_.SuspendLayout();
    }
    ~SuspendedLayout() { tree_.ResumeLayout(); }
    SuspendedLayout(const SuspendedLayout&) = delete;
    SuspendedLayout& operator=(const SuspendedLayout&) = delete;

private:
    Tree& tree_;
};

bool IsFloatingDock(const Widget* dock)
{
    return dock && dock->Is(WidgetKind::kDock) && dock->location == DockLocation::kFloating;
}

} // namespace

std::vector<Widget*> DocumentArrangement::Documents() const
{
    std::vector<Widget*> documents;
    for (Widget* widget : tree_.Descendants(tree_.Root()))
        if (widget->Is(WidgetKind::kDocument))
            documents.push_back(widget);
    // The tree's own order shifts as documents move between groups; serials give the same order
    // wherever the documents are.
    std::ranges::sort(documents, {}, &Widget::serial);
    return documents;
}

// Takes the first tab group directly under the root and makes one there when none exists, so
// calling this can change the tree.
Widget& DocumentArrangement::DocumentGroup()
{
    for (Widget* child : tree_.Root().children)
        if (child->Is(WidgetKind::kTabGroup))
            return *child;
    return *tree_.Create(WidgetKind::kTabGroup, tree_.Root());
}

void DocumentArrangement::ConsolidateAll()
{
    const std::vector<Widget*> documents = Documents();
    // Leaves before `DocumentGroup` could create a group with nothing to put in it.
    if (documents.empty())
        return;
    SuspendedLayout suspended(tree_);
    Widget& group = DocumentGroup();
    // Noted before the moves and put back after them, so the group goes on showing the document it
    // showed.
    Widget* shown = group.selected;
    for (Widget* document : documents)
        if (document->parent != &group)
            tree_.Move(*document, group);
    if (shown)
        group.selected = shown;
    tree_.SetDocumentLayout(DocumentCells::kTabbed);
}

void DocumentArrangement::FloatAll()
{
    SuspendedLayout suspended(tree_);
    // New windows continue the cascade after the floating document docks already there: with two
    // of them, the first document floated here gets index 2.
    int placed = FloatingCount();
    for (Widget* document : Documents())
        if (!FloatsAlone(*document))
            Float(*document, CascadeBounds(placed++));
}

std::vector<Widget*> DocumentArrangement::Cascade(const Widget* front)
{
    std::vector<Widget*> documents = Documents();
    // Puts `front` last, so it takes the final cascade step, and keeps the others in serial order.
    // With a null `front` the order is unchanged.
    std::stable_partition(documents.begin(), documents.end(),
                          [front](const Widget* document) { return document != front; });
    SuspendedLayout suspended(tree_);
    int index = 0;
    for (Widget* document : documents) {
        if (!FloatsAlone(*document)) {
            Float(*document, CascadeBounds(index++));
            continue;
        }
        Widget* dock = Tree::Enclosing(*document, WidgetKind::kDock);
        // A document that already floats alone keeps its dock and only gets new bounds, but still
        // uses up a cascade step.
        dock->bounds = CascadeBounds(index++);
    }
    return documents;
}

bool DocumentArrangement::ApplyLayout(std::int32_t layout)
{
    // An unknown layout is refused before anything in the tree changes.
    if (!DocumentCells::IsKnown(layout))
        return false;
    const std::vector<Widget*> documents = Documents();
    SuspendedLayout suspended(tree_);
    const int wanted = DocumentCells::CellCountOf(layout);
    // A count of zero or less means one cell per document. Otherwise there are never more cells
    // than documents, so no new group stays empty: four wanted cells with two documents give two.
    const int cells =
        wanted > 0 ? std::min<int>(wanted, static_cast<int>(documents.size())) : static_cast<int>(documents.size());
    std::vector<Widget*> groups;
    groups.reserve(cells);
    for (int i = 0; i < cells; ++i)
        groups.push_back(tree_.Create(WidgetKind::kTabGroup, tree_.Root()));
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // The last group takes the surplus: with two cells and five documents, the first goes into
        // group 0 and the other four into group 1. Without documents the loop never runs, so
        // `groups.size() - 1` is not reached with no groups.
        Widget& group = *groups[std::min<std::size_t>(i, groups.size() - 1)];
        tree_.Move(*documents[i], group);
    }
    tree_.SetDocumentLayout(layout);
    return true;
}

void DocumentArrangement::FloatInOwnDock(Widget& document)
{
    if (!document.Is(WidgetKind::kDocument) || FloatsAlone(document))
        return;
    SuspendedLayout suspended(tree_);
    Float(document, CascadeBounds(FloatingCount()));
}

void DocumentArrangement::FloatAt(Widget& document, Bounds bounds)
{
    if (!document.Is(WidgetKind::kDocument))
        return;
    if (FloatsAlone(document)) {
        Tree::Enclosing(document, WidgetKind::kDock)->bounds = bounds;
        // Nothing is suspended on this path, so the new bounds need a layout asked for directly.
        tree_.PerformLayout();
        return;
    }
    SuspendedLayout suspended(tree_);
    Float(document, bounds);
}

bool DocumentArrangement::FloatsAlone(const Widget& document) const
{
    const Widget* group = document.parent;
    const Widget* pane = group ? group->parent : nullptr;
    const Widget* dock = pane ? pane->parent : nullptr;
    // A dock found here implies that group and pane are not null, so `IsFloatingDock` must be
    // tested first.
    return IsFloatingDock(dock) && group->children.size() == 1 && pane->children.size() == 1
           && dock->children.size() == 1;
}

// A floating document window: a dock of document content with one expanded pane and one group, which asks for the
// whole of the bounds it is given.
void DocumentArrangement::Float(Widget& document, Bounds bounds)
{
    Widget* dock = tree_.CreateDock(DockLocation::kFloating, kDocumentContent);
    Widget* pane = tree_.Create(WidgetKind::kTabPane, *dock);
    Widget* group = tree_.Create(WidgetKind::kTabGroup, *pane);
    dock->bounds = bounds;
    // The preferred height leaves out the tab strip: bounds 600 high with a strip of 20 ask for
    // 580. Bounds lower than the strip give zero rather than a negative height.
    document.limits.preferred = {bounds.width, std::max(0.f, bounds.height - tree_.TabHeight())};
    tree_.Move(document, *group);
}

Bounds DocumentArrangement::CascadeBounds(int index) const
{
    // With no document area to measure, the cascade is laid over the whole frame.
    const Bounds area = tree_.DocumentArea().IsEmpty() ? tree_.Frame() : tree_.DocumentArea();
    // Steps in points, so that each title strip stays in view at any scale.
    const float scale = tree_.Scale();
    // The steps start over after ten windows: at scale 2, index 3 is shifted by 180 right and
    // down, and index 10 lies at the area's corner again.
    const float step = kCascadeStep * scale * static_cast<float>(index % 10);
    return {area.left + step, area.top + step, std::max(200.f * scale, area.width * kCascadeShare),
            std::max(150.f * scale, area.height * kCascadeShare)};
}

int DocumentArrangement::FloatingCount() const
{
    int count = 0;
    // Counts docks, not documents, so a floating dock holding several documents adds one.
    for (const Widget* child : tree_.Root().children)
        if (IsFloatingDock(child) && child->content == kDocumentContent)
            ++count;
    return count;
}

} // namespace tarn
