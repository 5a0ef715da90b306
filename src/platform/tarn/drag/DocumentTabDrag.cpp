#include "platform/tarn/drag/DocumentTabDrag.h"

#include "platform/tarn/tree/DocumentArrangement.h"
#include "platform/tarn/view/DocumentTabsView.h"

#include <algorithm>
#include <cmath>

namespace tarn {

namespace {

/// The smallest window a document floats in, in points, as a cascade makes them.
constexpr float kMinimumWidth = 200;
constexpr float kMinimumHeight = 150;
/// How wide the bar between two tabs is drawn, in points.
constexpr float kInsertionBar = 3;
/// A floated document's window is this share of its view, as Float in Window makes it.
constexpr float kFloatingShare = 0.7f;
/// How much of a floated window's strip stays in the frame, in points.
constexpr float kKeptInFrame = 100;

bool FloatsAlone(const Widget& document)
{
    const Widget* group = document.parent;
    const Widget* pane = group ? group->parent : nullptr;
    const Widget* dock = pane ? pane->parent : nullptr;
    return dock && dock->Is(WidgetKind::kDock) && dock->location == DockLocation::kFloating
           && group->children.size() == 1 && pane->children.size() == 1 && dock->children.size() == 1;
}

bool IsInFloatingDock(const Widget& widget)
{
    const Widget* dock = Tree::Enclosing(widget, WidgetKind::kDock);
    return dock && dock->location == DockLocation::kFloating;
}

} // namespace

DocumentTabDrag::DocumentTabDrag(Tree& tree, const lumoui::theme::Theme& theme, Host host)
    : tree_(tree)
    , theme_(theme)
    , host_(std::move(host))
{
}

void DocumentTabDrag::Press(Widget& document, Bounds tab, Point point)
{
    Reset();
    if (!tree_.Contains(&document) || !document.Is(WidgetKind::kDocument))
        return;
    document_ = &document;
    pressed_ = point;
    tab_ = tab;
    grab_ = {point.x - tab.left, point.y - tab.top};
    if (FloatsAlone(document)) {
        ownDock_ = Tree::Enclosing(document, WidgetKind::kDock);
        ownDockWas_ = ownDock_->bounds;
    }
}

bool DocumentTabDrag::Move(Point point)
{
    if (!IsActive() || !tree_.Contains(document_)) {
        Reset();
        return false;
    }
    if (!dragging_) {
        if (std::hypot(point.x - pressed_.x, point.y - pressed_.y) < kDragThreshold)
            return false;
        dragging_ = true;
    }
    bool changed = false;
    if (ownDock_ && tree_.Contains(ownDock_)) {
        Damage(ownDock_->bounds);
        ownDock_->bounds.left = ownDockWas_.left + point.x - pressed_.x;
        ownDock_->bounds.top = ownDockWas_.top + point.y - pressed_.y;
        Damage(ownDock_->bounds);
        tree_.PerformLayout();
        changed = true;
    }
    const Drop drop = ChooseDrop(point);
    if (drop == drop_)
        return changed;
    Damage(drop_.mark);
    Damage(drop.mark);
    drop_ = drop;
    return true;
}

bool DocumentTabDrag::Release(Point point)
{
    if (!IsActive())
        return false;
    if (dragging_ && tree_.Contains(document_)) {
        Move(point);
        Damage(drop_.mark);
        Apply(drop_);
    }
    Reset();
    return true;
}

bool DocumentTabDrag::Cancel()
{
    if (!IsActive())
        return false;
    if (ownDock_ && tree_.Contains(ownDock_) && ownDock_->bounds != ownDockWas_) {
        Damage(ownDock_->bounds);
        ownDock_->bounds = ownDockWas_;
        Damage(ownDockWas_);
        tree_.PerformLayout();
    }
    Damage(drop_.mark);
    Reset();
    return true;
}

Bounds DocumentTabDrag::TakeDamage()
{
    const Bounds damage = damage_;
    damage_ = {};
    return damage;
}

DocumentTabDrag::Drop DocumentTabDrag::ChooseDrop(Point point) const
{
    // Without a host, only the document area is there to drop on.
    const std::optional<const Widget*> surface =
        host_.surfaceAt ? host_.surfaceAt(point, ownDock_) : std::optional<const Widget*>(nullptr);
    if (surface) {
        if (auto insert = InsertAt(point, *surface))
            return *insert;
        if (!*surface)
            if (auto first = IntoEmptyDocumentArea(point))
                return *first;
    }
    if (ownDock_)
        return {Drop::Kind::kFloat, nullptr, nullptr, {}};
    return {Drop::Kind::kFloat, nullptr, nullptr, FloatingBounds(point)};
}

// Before the first tab whose middle lies right of the mouse, or after the last.
std::optional<DocumentTabDrag::Drop> DocumentTabDrag::InsertAt(Point point, const Widget* surface) const
{
    const DocumentTabsView view(tree_, theme_, nullptr, surface);
    Widget* group = view.GroupAt({point.x, point.y});
    if (!group)
        return std::nullopt;
    const lumoui::RectF strip = view.Strip(*group);
    float barAt = strip.x;
    Widget* before = nullptr;
    for (const DocumentTabsView::Tab& tab : view.Tabs()) {
        if (tab.document->parent != group)
            continue;
        if (point.x < tab.tab.x + tab.tab.width / 2) {
            before = tab.document;
            barAt = tab.tab.x;
            break;
        }
        barAt = tab.tab.Right();
    }
    const float bar = kInsertionBar * tree_.Scale();
    return Drop{Drop::Kind::kInsert, group, before, {barAt - bar / 2, strip.y, bar, strip.height}};
}

// Where the strip of the document area's group would be, when the area has none: the documents all float.
std::optional<DocumentTabDrag::Drop> DocumentTabDrag::IntoEmptyDocumentArea(Point point) const
{
    if (std::ranges::any_of(tree_.Root().children,
                            [](const Widget* child) { return child->Is(WidgetKind::kTabGroup); }))
        return std::nullopt;
    const Bounds area = tree_.DocumentArea();
    const Bounds strip{area.left, area.top, area.width, tree_.TabHeight()};
    if (area.IsEmpty() || !strip.Contains(point))
        return std::nullopt;
    const float bar = kInsertionBar * tree_.Scale();
    return Drop{Drop::Kind::kDocumentArea, nullptr, nullptr, {strip.left, strip.top, bar, strip.height}};
}

// The window takes the share of the document's cell that a window floated from the menu takes, its tab where the
// tab was let go, but no further off the frame than leaves its strip to take hold of again.
Bounds DocumentTabDrag::FloatingBounds(Point point) const
{
    const float scale = tree_.Scale();
    // The group's bounds, as the document may not be the one shown in it.
    const Bounds view = document_->parent ? document_->parent->bounds : document_->bounds;
    const float width = std::max(kMinimumWidth * scale, view.width * kFloatingShare);
    const float height = std::max(kMinimumHeight * scale, view.height * kFloatingShare);
    Bounds bounds{point.x - grab_.x, point.y - grab_.y, width, height};
    const Bounds frame = tree_.Frame();
    if (frame.IsEmpty())
        return bounds;
    const float hold = kKeptInFrame * scale;
    bounds.left = std::clamp(bounds.left, frame.left - width + hold, std::max(frame.left, frame.Right() - hold));
    bounds.top = std::clamp(bounds.top, frame.top, std::max(frame.top, frame.Bottom() - tree_.TabHeight()));
    return bounds;
}

Bounds DocumentTabDrag::FloatingTab() const
{
    if (!dragging_ || ownDock_ || drop_.kind != Drop::Kind::kFloat)
        return {};
    return {drop_.mark.left, drop_.mark.top, tab_.width, tab_.height};
}

bool DocumentTabDrag::IsNoChange(const Drop& drop) const
{
    if (drop.kind != Drop::Kind::kInsert || drop.group != document_->parent)
        return drop.kind == Drop::Kind::kNone;
    const auto& siblings = drop.group->children;
    const auto at = std::ranges::find(siblings, document_);
    const Widget* next = at + 1 < siblings.end() ? *(at + 1) : nullptr;
    return drop.before == document_ || drop.before == next;
}

// The dragged tab is shown where it lands, as a click on it would show it.
void DocumentTabDrag::Apply(const Drop& drop)
{
    Widget& document = *document_;
    if (!IsNoChange(drop) && !Place(document, drop))
        return;
    tree_.Show(document);
}

bool DocumentTabDrag::Place(Widget& document, const Drop& drop)
{
    switch (drop.kind) {
    case Drop::Kind::kInsert:
        if (!tree_.Contains(drop.group))
            return false;
        // A floating window is as large as its documents ask to be: the newcomer asks for the size it has now.
        if (const Widget* shown = drop.group->selected; shown && IsInFloatingDock(*drop.group))
            document.limits.preferred = shown->limits.preferred;
        return tree_.Move(document, *drop.group, drop.before);
    case Drop::Kind::kDocumentArea:
        return tree_.Move(document, DocumentArrangement(tree_).DocumentGroup());
    case Drop::Kind::kFloat:
        // A window that followed the mouse is where it was let go already.
        if (!ownDock_)
            DocumentArrangement(tree_).FloatAt(document, drop.mark);
        return true;
    case Drop::Kind::kNone:
        break;
    }
    return false;
}

void DocumentTabDrag::Reset()
{
    document_ = nullptr;
    ownDock_ = nullptr;
    ownDockWas_ = {};
    tab_ = {};
    dragging_ = false;
    drop_ = {};
}

} // namespace tarn
