/*
 * Routes a window's mouse and keyboard input into its node tree and gathers the damage to be
 * repainted. An event first gets a target, from the capture, the hit test or the focus; then come
 * the shared filters, and then the chain from the target up to the root. Capture, focus and hover
 * are kept as weak references, locked while callbacks run, and are generally updated before a node
 * is told, so that a callback sees the new state. Damage that reaches the root is merged into
 * rectangles that do not overlap, which PaintDamage takes and draws.
 */
#include "platform/lumo/ui/UI_RootNode.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_NodeManager.h"

#include <algorithm>

namespace lumoui::ui {

namespace {

using Chain = std::vector<IntrusivePtr<UI_Node>>;

/// From the node to the top of its tree.
Chain ChainUpFrom(UI_Node& node)
{
    // The chain is fixed before any handler runs, and its references keep the nodes alive if a
    // handler takes them out of the tree.
    Chain chain;
    for (UI_Node* walk = &node; walk; walk = walk->GetParent())
        chain.emplace_back(walk);
    return chain;
}

void CollectFocusable(UI_Node& node, std::vector<UI_Node*>& out)
{
    // Skips the whole subtree, since nothing below a hidden or disabled node can take the focus.
    // The rest come out in tree order, parents before children.
    if (!node.IsVisible() || !node.IsEnabled())
        return;
    if (node.IsFocusable())
        out.push_back(&node);
    for (const auto& child : node.GetChildren())
        CollectFocusable(*child, out);
}

bool Contains(const std::vector<UI_Node*>& nodes, const UI_Node* node)
{
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

// Colours are looked up while drawing, so repainting everything is enough to show a new theme.
UI_RootNode::UI_RootNode()
    : themeSubscription_(theme::ThemeManager::Get().Subscribe([this](const theme::Theme&) { Invalidate(); }))
{
}

UI_RootNode::~UI_RootNode() = default;

void UI_RootNode::SetScale(float scale)
{
    // A scale of zero or less is ignored and the old one stays.
    if (scale <= 0 || scale == scale_)
        return;
    scale_ = scale;
    Invalidate();
}

UI_Node* UI_RootNode::GetHoveredNode() const
{
    // The list runs from the outermost node to the deepest, so the last one is the node directly
    // under the mouse.
    return hovered_.empty() ? nullptr : hovered_.back().get();
}

// Mouse

void UI_RootNode::DispatchMouseEvent(const MouseEvent& incoming)
{
    MouseEvent event = incoming;
    lastMouse_ = event.position;
    // Each button is one bit of the mask. With bits 1 and 2, pressing both gives 3, and releasing
    // the first leaves 2. The mask is kept even for events that a filter stops.
    const auto button = static_cast<unsigned>(event.button);
    if (event.type == MouseEvent::Type::kPress)
        buttons_ |= button;
    else if (event.type == MouseEvent::Type::kRelease)
        buttons_ &= ~button;
    event.buttons = buttons_;

    // A captured node gets the event wherever the mouse is; the root takes what hits nothing. The
    // reference holds the target through the whole dispatch.
    IntrusivePtr<UI_Node> target = capture_.lock();
    if (!target)
        target = HitTest(event.position);
    if (!target)
        target = this;

    auto* manager = UI_NodeManager::Get(false);
    // A stopped event moves neither hover nor focus and starts no capture, but the end of a
    // press's capture below is still handled.
    if (!(manager && manager->FilterMouseEvent(*target, event))) {
        // Hover stands still during a capture and is brought up to date when it ends.
        if (event.type == MouseEvent::Type::kMove && !capture_.get())
            UpdateHover(event.position, event);
        // Focus moves before the press is delivered, so a handler already finds the node focused.
        if (event.type == MouseEvent::Type::kPress)
            FocusOnPress(*target);
        // The pressed node captures the mouse, so that a drag and its release reach it even
        // outside its bounds. The flag marks this capture as one that ends with the buttons; a
        // capture set by SetMouseCapture does not.
        if (event.type == MouseEvent::Type::kPress && !capture_.get() && target->IsEnabledInTree()) {
            capture_ = target.get();
            captureFromPress_ = true;
        }
        RouteMouseEvent(*target, event);
    }

    // The buttons are up: the press's capture ends, and the mouse may be over another node by now.
    if (buttons_ == 0 && captureFromPress_) {
        capture_.reset();
        captureFromPress_ = false;
        // The mouse may have travelled during the capture without any hover change being reported.
        UpdateHover(lastMouse_, event);
    }
}

void UI_RootNode::RouteMouseEvent(UI_Node& target, const MouseEvent& event)
{
    if (!target.IsEnabledInTree())
        return;
    const Chain chain = ChainUpFrom(target);
    // Wheel events skip the installed mouse handlers and go straight to the nodes' own methods.
    const bool hooked = event.type == MouseEvent::Type::kPress || event.type == MouseEvent::Type::kRelease
                        || event.type == MouseEvent::Type::kMove;
    const auto offer = [&](auto handler) {
        for (const auto& node : chain) {
            MouseEvent local = event;
            // Each node gets the position in its own coordinates: (40, 30) in the root is (30, 10)
            // to a node whose origin there is (10, 20).
            local.position = node->ConvertFromRoot(event.position);
            if (hooked && node->UI_OfferMouseHandler(target, local))
                return true;
            if ((node.get()->*handler)(target, local))
                return true;
        }
        return false;
    };
    switch (event.type) {
    case MouseEvent::Type::kMove:
        offer(&UI_Node::UI_DoMouseMove);
        return;
    case MouseEvent::Type::kPress:
        // A double click that nobody takes goes on as an ordinary press. Only a count of exactly 2
        // qualifies, so a third quick press is a plain one.
        if (event.clickCount == 2 && offer(&UI_Node::UI_DoMouseDoubleClick))
            return;
        offer(&UI_Node::UI_DoMouseDown);
        return;
    case MouseEvent::Type::kRelease:
        offer(&UI_Node::UI_DoMouseUp);
        return;
    case MouseEvent::Type::kWheel:
        offer(&UI_Node::UI_DoMouseWheel);
        return;
    // Entering and leaving are not routed along a chain; UpdateHover and MouseLeftWindow tell the
    // nodes concerned directly.
    case MouseEvent::Type::kEnter:
    case MouseEvent::Type::kLeave:
        return;
    }
}

void UI_RootNode::UpdateHover(PointF position, const MouseEvent& cause)
{
    // The path to the node under the mouse, outermost first and without the root. An empty path
    // means that the root or nothing is hit.
    std::vector<UI_Node*> now;
    if (auto* hit = HitTest(position)) {
        for (UI_Node* walk = hit; walk && walk != this; walk = walk->GetParent())
            now.insert(now.begin(), walk);
    }
    Chain before;
    for (const auto& held : hovered_) {
        if (auto node = held.lock())
            before.push_back(std::move(node));
    }

    // The new path is stored before anyone is told. Going from A holding B to A holding C, B hears
    // that it is left and C that it is entered, while A hears nothing.
    hovered_.clear();
    for (auto* node : now)
        hovered_.emplace_back(node);

    // Leaving runs from the deepest node out, entering from the outermost in.
    for (auto node = before.rbegin(); node != before.rend(); ++node) {
        if (Contains(now, node->get()))
            continue;
        (*node)->hovered_ = false;
        (*node)->UI_DoMouseLeave();
    }
    const Chain entered(now.begin(), now.end());
    for (const auto& node : entered) {
        if (std::ranges::find(before, node) != before.end())
            continue;
        node->hovered_ = true;
        MouseEvent enter = cause;
        enter.type = MouseEvent::Type::kEnter;
        enter.position = node->ConvertFromRoot(position);
        node->UI_DoMouseEnter(enter);
    }
}

void UI_RootNode::MouseLeftWindow()
{
    // A captured node goes on receiving the mouse outside the window, so hover is left as it is.
    if (capture_.get())
        return;
    const Chain before = [this] {
        Chain live;
        for (const auto& held : hovered_) {
            if (auto node = held.lock())
                live.push_back(std::move(node));
        }
        return live;
    }();
    // Cleared first, so that GetHoveredNode already answers null in the leave callbacks.
    hovered_.clear();
    for (auto node = before.rbegin(); node != before.rend(); ++node) {
        (*node)->hovered_ = false;
        (*node)->UI_DoMouseLeave();
    }
}

void UI_RootNode::CancelMouse()
{
    buttons_ = 0;
    captureFromPress_ = false;
    if (const auto captured = capture_.lock()) {
        // Reset before the node is told, so that its handler finds the capture gone and may set
        // another.
        capture_.reset();
        captured->UI_DoMouseCaptureLost();
    }
}

void UI_RootNode::FocusOnPress(UI_Node& target)
{
    // Any press hides the ring, even one that does not move the focus, so the focused node is
    // repainted without it.
    if (focusRingVisible_) {
        focusRingVisible_ = false;
        if (auto* focused = focused_.get())
            focused->Invalidate();
    }
    if (!target.IsEnabledInTree())
        return;
    // The press gives the focus to the nearest node that takes it; a press elsewhere leaves the focus where it is.
    for (UI_Node* walk = &target; walk; walk = walk->GetParent()) {
        if (walk->IsFocusable() && walk->ChangesFocusOnClick()) {
            // Only the nearest candidate is asked; if it refuses, the search does not go further
            // up.
            walk->UI_GainKeyboardFocus(FocusReason::kMouse);
            return;
        }
    }
}

void UI_RootNode::SetMouseCapture(UI_Node* node)
{
    // A node outside this tree is ignored. Null is let through and gives up the capture, telling
    // its holder.
    if (node && !IsAncestorOf(*node))
        return;
    const auto previous = capture_.lock();
    capture_ = node;
    // Turns even a press's own capture into one that outlasts the buttons, so the caller must
    // release it.
    captureFromPress_ = false;
    if (previous && previous.get() != node)
        previous->UI_DoMouseCaptureLost();
}

void UI_RootNode::ReleaseMouseCapture()
{
    if (!capture_.get())
        return;
    // Given up by choice, so the holder gets no capture-lost call. Hover was frozen meanwhile and
    // is worked out again from the last known position.
    capture_.reset();
    captureFromPress_ = false;
    UpdateHover(lastMouse_, MouseEvent{.position = lastMouse_});
}

// Keyboard and focus

bool UI_RootNode::DispatchKeyboardEvent(const KeyboardEvent& event)
{
    IntrusivePtr<UI_Node> target = focused_.lock();
    if (!target)
        target = this;

    auto* manager = UI_NodeManager::Get(false);
    if (manager && manager->FilterKeyboardEvent(*target, event))
        return true;
    // A node's installed handler comes before its own method, and both before its parent's.
    for (const auto& node : ChainUpFrom(*target)) {
        if (node->UI_OfferKeyboardHandler(*target, event) || node->UI_DoKeyboardEvent(*target, event))
            return true;
    }
    // Nodes see Tab before it moves the focus, so a text field can keep it for itself. Control or
    // Alt with Tab is left alone, and Shift goes backwards. The functions for unhandled keys do
    // not get a Tab handled here, even if no node takes the focus.
    if (event.IsKeyDown(keys::kTab) && (event.modifiers & (kControl | kAlt)) == 0)
        return MoveFocus((event.modifiers & kShift) == 0);
    return manager && manager->OfferUnhandledKeyboardEvent(*target, event);
}

bool UI_RootNode::SetFocusedNode(UI_Node* node, FocusReason reason)
{
    // Null passes these checks and clears the focus; the answer is then false, since no node has
    // it.
    if (node && (!IsAncestorOf(*node) || !node->IsFocusable() || !node->IsVisibleInTree() || !node->IsEnabledInTree()))
        return false;

    // Tabbing shows the ring and the mouse hides it; other reasons leave it as it was.
    const bool ringWas = focusRingVisible_;
    if (reason == FocusReason::kTab || reason == FocusReason::kBacktab)
        focusRingVisible_ = true;
    else if (reason == FocusReason::kMouse)
        focusRingVisible_ = false;

    const auto previous = focused_.lock();
    if (previous.get() == node) {
        // Nothing changes hands, so no callback runs; only the ring may need to appear or go.
        if (node && ringWas != focusRingVisible_)
            node->Invalidate();
        return node != nullptr;
    }
    // Set before the previous node is told, so that HasKeyboardFocus is already false in its
    // callback.
    focused_ = node;
    if (previous)
        previous->UI_DoFocusChanged(false);
    // A node that refuses to let go, as a field holding a wrong value, has taken the focus back.
    if (focused_.get() != node)
        return false;
    if (node)
        node->UI_DoFocusChanged(true);
    // Checked again, since the node's callback may have passed the focus on to another.
    return node && focused_.get() == node;
}

std::vector<UI_Node*> UI_RootNode::GetFocusChain()
{
    std::vector<UI_Node*> chain;
    CollectFocusable(*this, chain);
    return chain;
}

bool UI_RootNode::MoveFocus(bool forward)
{
    const std::vector<UI_Node*> chain = GetFocusChain();
    const int count = static_cast<int>(chain.size());
    if (count == 0)
        return false;

    const auto found = std::ranges::find(chain, focused_.get());
    // Without a focused node in the chain, the start lies just outside it: of 4 nodes, forward
    // begins at 0 and backward at 3.
    const int current = found != chain.end() ? static_cast<int>(found - chain.begin()) : (forward ? -1 : count);
    for (int step = 1; step <= count; ++step) {
        // Wraps at both ends. Adding count again is needed because % keeps the sign: one step back
        // from 0 of 4 gives -1, then 3. The last step returns to the current node, so a lone node
        // keeps the focus.
        const int index = ((forward ? current + step : current - step) % count + count) % count;
        if (chain[index]->UI_GainKeyboardFocus(forward ? FocusReason::kTab : FocusReason::kBacktab))
            return true;
    }
    return false;
}

void UI_RootNode::ForgetSubtree(UI_Node& node)
{
    // Called while the node is still linked to its parent, since IsAncestorOf walks those links.
    // The reference keeps it alive if a callback drops it.
    const auto keep = KeepAlive(&node);
    if (auto captured = capture_.lock(); captured && node.IsAncestorOf(*captured)) {
        capture_.reset();
        captureFromPress_ = false;
        captured->UI_DoMouseCaptureLost();
    }
    if (auto focused = focused_.lock(); focused && node.IsAncestorOf(*focused)) {
        focused_.reset();
        focused->UI_DoFocusChanged(false);
    }
    // The nodes are gathered first and told after the erase, because a callback could change
    // hovered_ while it is being walked.
    Chain left;
    std::erase_if(hovered_, [&](const auto& held) {
        auto hovered = held.lock();
        if (!hovered)
            return true;
        if (!node.IsAncestorOf(*hovered))
            return false;
        left.push_back(std::move(hovered));
        return true;
    });
    for (auto gone = left.rbegin(); gone != left.rend(); ++gone) {
        (*gone)->hovered_ = false;
        (*gone)->UI_DoMouseLeave();
    }
}

// Damage and painting

void UI_RootNode::UI_PropagateDamage(const RectF& local)
{
    // The climb ends here: the root collects the damage instead of passing it on.
    AddDamage(local);
}

void UI_RootNode::AddDamage(const RectF& rect)
{
    // Already covered by a waiting rectangle, so there is nothing to add and the listener is not
    // called.
    if (std::ranges::any_of(damage_, [&](const RectF& held) { return held.Intersected(rect) == rect; }))
        return;
    // Overlapping rectangles merge, so that nothing is painted twice.
    RectF merged = rect;
    // A union can reach a rectangle that the new one missed, so the search starts over after each
    // merge. Held (0, 0, 10, 40) and (20, 30, 10, 10), a new (5, 0, 20, 10) meets only the first;
    // their union (0, 0, 25, 40) meets the second, and all become (0, 0, 30, 40).
    for (bool grew = true; grew;) {
        grew = false;
        for (auto held = damage_.begin(); held != damage_.end(); ++held) {
            if (held->Intersects(merged)) {
                merged = merged.United(*held);
                damage_.erase(held);
                grew = true;
                break;
            }
        }
    }
    damage_.push_back(merged);
    if (damageListener_)
        damageListener_(rect);
}

std::vector<RectF> UI_RootNode::TakeDamage()
{
    // Leaves the list empty, so damage raised while painting is kept for the next round.
    return std::exchange(damage_, {});
}

void UI_RootNode::UI_DrawContent(Scrivet& context)
{
    // Covers what was painted before; the clip set by Paint limits the fill to the damaged area.
    context.FillRect(GetLocalBounds(), theme::CurrentTheme().Color(theme::ColorRole::kBackground));
}

void UI_RootNode::Paint(Scrivet& context, const RectF& area)
{
    // The clip lasts only for this area; otherwise the next rectangle of PaintDamage would be cut
    // down by it.
    const auto saved = context.Save();
    context.ClipToRect(area);
    UI_Draw(context);
}

void UI_RootNode::PaintDamage(Scrivet& context)
{
    for (const auto& rect : TakeDamage())
        Paint(context, rect);
}

} // namespace lumoui::ui
