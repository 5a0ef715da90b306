/*
 * Keeps a tree of interface rectangles and does the work that every node shares: placing, hit
 * testing, damage and drawing. Children are held by reference and point back at their parent with
 * a plain pointer, so linking and unlinking go through InsertChild and Detach, which keep both
 * sides in step. Damage climbs from a node to the root, clipped at each step, while drawing and
 * hit tests go down, shifting by each child's origin. Focus, capture and hover belong to the root,
 * which is told to forget a subtree when it is removed, hidden or disabled.
 */
#include "platform/lumo/ui/UI_Node.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <algorithm>

namespace lumoui::ui {

UI_Node::~UI_Node()
{
    // A child that someone else still holds outlives this node, so its parent pointer must not be
    // left pointing here.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void UI_Node::AddChild(IntrusivePtr<UI_Node> child)
{
    // When the child is already in this list, detaching it leaves this index one too high, and
    // InsertChild clamps it to the end.
    InsertChild(children_.size(), std::move(child));
}

void UI_Node::InsertChild(std::size_t index, IntrusivePtr<UI_Node> child)
{
    // IsAncestorOf is true for the node itself, so this one test refuses both cases. A cycle would
    // make every walk up parent_ endless.
    if (!child || child->IsAncestorOf(*this)) {
        ASSERT_FAIL("A node cannot hold itself or one of its ancestors");
        return;
    }
    if (child->parent_ == this) {
        // Restacked among its siblings, it keeps the focus and the mouse.
        Detach(*child);
    } else if (child->parent_) {
        // Leaving another parent damages the old place and drops focus, capture and hover there,
        // which the plain Detach above does not do.
        child->RemoveFromParent();
    }
    // The index counts in the list without the child. With A, B, C, moving A to 1 gives B, A, C;
    // moving it to 3 is clamped to 2 and gives B, C, A.
    index = std::min(index, children_.size());
    child->parent_ = this;
    // Taken before the move below empties the pointer.
    UI_Node& inserted = *child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    inserted.Invalidate();
}

void UI_Node::RemoveChild(UI_Node& child)
{
    if (child.parent_ != this) {
        ASSERT_FAIL("Removing a node that is not a child");
        return;
    }
    // Damage and the search for the root both travel along parent_, so they must come before
    // Detach clears it.
    child.Invalidate();
    if (auto* root = GetRootNode())
        root->ForgetSubtree(child);
    Detach(child);
}

void UI_Node::RemoveFromParent()
{
    if (parent_)
        parent_->RemoveChild(*this);
}

void UI_Node::Detach(UI_Node& child)
{
    // The child may have no other holder: it must not die while it is still being looked at.
    const auto keep = KeepAlive(&child);
    // Only the links are cut here; repainting and the root's state are left to the caller.
    child.parent_ = nullptr;
    std::erase_if(children_, [&](const auto& held) { return held.get() == &child; });
}

UI_RootNode* UI_Node::GetRootNode() const
{
    const UI_Node* top = this;
    while (top->parent_)
        top = top->parent_;
    // Null when the topmost node is a plain one, as in a tree that is not yet attached to a root.
    return top->AsRootNode();
}

bool UI_Node::IsAncestorOf(const UI_Node& node) const
{
    // Walks up from the other node, so the cost is its depth and not the size of this subtree.
    for (const UI_Node* walk = &node; walk; walk = walk->parent_) {
        if (walk == this)
            return true;
    }
    return false;
}

UI_Node* UI_Node::FindNode(std::string_view id)
{
    // Depth first, each node before its children. An empty id matches the first node that has none
    // set.
    if (id_ == id)
        return this;
    for (const auto& child : children_) {
        if (auto* found = child->FindNode(id))
            return found;
    }
    return nullptr;
}

void UI_Node::SetBounds(const RectF& bounds)
{
    if (bounds == bounds_)
        return;
    // Damages the old rectangle while bounds_ still holds it; the second call damages the new one.
    // Without the first, a moved node would leave its old picture behind.
    Invalidate();
    bounds_ = bounds;
    Invalidate();
    UI_DoBoundsChanged();
}

PointF UI_Node::ConvertToRoot(PointF local) const
{
    // The topmost node's own origin is not added. For a node at (5, 5) in a parent at (10, 20)
    // under the root, (1, 1) becomes (16, 26).
    for (const UI_Node* walk = this; walk->parent_; walk = walk->parent_)
        local = local + walk->bounds_.Origin();
    return local;
}

PointF UI_Node::ConvertFromRoot(PointF inRoot) const
{
    // Nodes are only shifted against each other, never scaled, so subtracting the node's origin
    // undoes ConvertToRoot.
    return inRoot - ConvertToRoot({});
}

RectF UI_Node::GetBoundsInRoot() const
{
    return RectF::At(ConvertToRoot({}), bounds_.Size());
}

void UI_Node::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    // Damage while visible: hidden nodes pass none.
    if (!visible)
        Invalidate();
    visible_ = visible;
    if (visible)
        Invalidate();
    // Comes after visible_ has changed: a callback that tries to give the focus back to this
    // subtree is then refused by SetFocusedNode.
    if (auto* root = GetRootNode(); root && !visible)
        root->ForgetSubtree(*this);
}

bool UI_Node::IsVisibleInTree() const
{
    for (const UI_Node* walk = this; walk; walk = walk->parent_) {
        if (!walk->visible_)
            return false;
    }
    return true;
}

void UI_Node::UI_SetDisabled(bool disabled)
{
    if (disabled == !enabled_)
        return;
    enabled_ = !disabled;
    Invalidate();
    // As when hiding, the state changes first, so that the subtree cannot take the focus again
    // from within the callbacks.
    if (auto* root = GetRootNode(); root && disabled)
        root->ForgetSubtree(*this);
}

void UI_Node::UI_SetThemeID(int theme)
{
    // Only 0 to 127 fit the stored byte; other values, such as -1 or 128, clear the node's own
    // theme and let it inherit.
    const auto id = static_cast<std::int8_t>(theme >= 0 && theme <= 127 ? theme : -1);
    if (id == themeId_)
        return;
    themeId_ = id;
    Invalidate();
}

std::optional<int> UI_Node::UI_GetOwnThemeID() const
{
    return themeId_ >= 0 ? std::optional<int>(themeId_) : std::nullopt;
}

int UI_Node::UI_GetThemeID() const
{
    for (const UI_Node* node = this; node; node = node->parent_)
        if (node->themeId_ >= 0)
            return node->themeId_;
    return 0;
}

bool UI_Node::IsEnabledInTree() const
{
    for (const UI_Node* walk = this; walk; walk = walk->parent_) {
        if (!walk->enabled_)
            return false;
    }
    return true;
}

UI_Node* UI_Node::HitTest(PointF local)
{
    if (!visible_ || !GetLocalBounds().Contains(local))
        return nullptr;
    // Back to front in the list, since the last child is drawn on top. Disabled nodes are hit too,
    // and so shield what lies behind them.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (!(*child)->visible_ || !(*child)->bounds_.Contains(local))
            continue;
        // The child may go while it is asked, as a view that reshapes itself would.
        const IntrusivePtr<UI_Node> held = *child;
        // A point (30, 12) is (10, 2) to a child at (20, 10). A child that answers null lets the
        // siblings behind it be tried.
        if (auto* hit = held->HitTest(local - held->bounds_.Origin()))
            return hit;
    }
    return UI_HitTestSelf(local) ? this : nullptr;
}

bool UI_Node::UI_HitTestSelf(PointF local) const
{
    return GetLocalBounds().Contains(local);
}

void UI_Node::Invalidate()
{
    Invalidate(GetLocalBounds());
}

void UI_Node::Invalidate(const RectF& local)
{
    if (!visible_)
        return;
    // Each ancestor clips again on the way up, so a part scrolled out of a parent costs no
    // repaint, and a hidden ancestor stops the damage.
    const RectF clipped = local.Intersected(GetLocalBounds());
    if (clipped.IsEmpty())
        return;
    UI_PropagateDamage(clipped);
}

void UI_Node::UI_PropagateDamage(const RectF& local)
{
    // Without a parent the damage ends here; the root overrides this to collect it.
    if (parent_)
        parent_->Invalidate(local.Translated(bounds_.Origin()));
}

void UI_Node::UI_Draw(Scrivet& context)
{
    // The copied pointer keeps the function alive should it replace itself while drawing.
    const auto draw = hooks_ ? hooks_->draw : nullptr;
    if (!(draw && *draw && (*draw)(*this, context)))
        UI_DrawContent(context);
    DrawChildren(context);
    const auto* root = GetRootNode();
    // Drawn last, so that the children do not cover the ring.
    if (HasKeyboardFocus() && root && root->IsFocusRingVisible())
        UI_DrawFocusRing(context);
}

void UI_Node::UI_DrawContent(Scrivet&) { }

UI_Node::Hooks& UI_Node::GetHooks()
{
    if (!hooks_)
        hooks_ = std::make_unique<Hooks>();
    return *hooks_;
}

void UI_Node::UI_SetCustomDrawFunction(std::shared_ptr<CustomDrawFunction> draw)
{
    // A null pointer, or one to an empty function, brings back the node's own drawing.
    GetHooks().draw = std::move(draw);
    Invalidate();
}

bool UI_Node::HasCustomDrawFunction() const
{
    return hooks_ && hooks_->draw && *hooks_->draw;
}

void UI_Node::UI_SetMouseHandler(MouseHandler handler)
{
    GetHooks().mouse = std::move(handler);
}

bool UI_Node::UI_OfferMouseHandler(UI_Node& target, const MouseEvent& event)
{
    if (!hooks_ || !hooks_->mouse)
        return false;
    // A copy: the handler may replace itself, as a click that rebuilds the widget does.
    const MouseHandler handler = hooks_->mouse;
    return handler(target, event);
}

void UI_Node::UI_SetKeyboardHandler(KeyboardHandler handler)
{
    GetHooks().keyboard = std::move(handler);
}

bool UI_Node::UI_OfferKeyboardHandler(UI_Node& target, const KeyboardEvent& event)
{
    if (!hooks_ || !hooks_->keyboard)
        return false;
    const KeyboardHandler handler = hooks_->keyboard;
    return handler(target, event);
}

void UI_Node::UI_DrawFocusRing(Scrivet& context)
{
    const auto& theme = theme::CurrentTheme();
    const auto& metrics = theme.GetMetrics();
    context.FrameRect(GetLocalBounds(), theme.Color(theme::ColorRole::kFocusRing), metrics.cornerRadius,
                      metrics.focusRingWidth);
}

void UI_Node::DrawChildren(Scrivet& context)
{
    // Of thousands of children, most lie outside what is painted: they cost one comparison each.
    const RectF clip = context.GetClipBounds();
    std::vector<IntrusivePtr<UI_Node>> shown;
    for (const auto& child : children_) {
        if (child->visible_ && child->bounds_.Intersects(clip))
            shown.push_back(child);
    }
    // Held, since a child that is drawn may change the list, as a view that lays itself out while drawing would.
    for (const auto& child : shown) {
        const auto saved = context.Save();
        // Shift first, then clip: the clip is given in the child's coordinates. The saved state
        // keeps both from reaching the next sibling.
        context.Translate(child->bounds_.Origin());
        context.ClipToRect(child->GetLocalBounds());
        child->UI_Draw(context);
    }
}

bool UI_Node::UI_GainKeyboardFocus(FocusReason reason)
{
    auto* root = GetRootNode();
    // The root decides, and may refuse; a node outside a root's tree gets false.
    return root && root->SetFocusedNode(this, reason);
}

bool UI_Node::HasKeyboardFocus() const
{
    const auto* root = GetRootNode();
    return root && root->GetFocusedNode() == this;
}

bool UI_Node::UI_DoMouseDown(UI_Node&, const MouseEvent&)
{
    // False lets the event go on to the parent, so a subclass overrides only what it handles.
    return false;
}

bool UI_Node::UI_DoMouseUp(UI_Node&, const MouseEvent&)
{
    return false;
}

bool UI_Node::UI_DoMouseMove(UI_Node&, const MouseEvent&)
{
    return false;
}

bool UI_Node::UI_DoMouseWheel(UI_Node&, const MouseEvent&)
{
    return false;
}

bool UI_Node::UI_DoMouseDoubleClick(UI_Node&, const MouseEvent&)
{
    return false;
}

void UI_Node::UI_DoMouseEnter(const MouseEvent&) { }

void UI_Node::UI_DoMouseLeave() { }

bool UI_Node::UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent&)
{
    return false;
}

void UI_Node::UI_DoFocusChanged(bool)
{
    // The focus ring comes or goes.
    Invalidate();
}

bool UI_Node::UI_DoPreMouseEvent(UI_Node&, const MouseEvent&)
{
    return false;
}

bool UI_Node::UI_DoPreKeyboardEvent(UI_Node&, const KeyboardEvent&)
{
    return false;
}

} // namespace lumoui::ui
