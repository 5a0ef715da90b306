#pragma once

#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_Node.h"

#include <functional>
#include <vector>

namespace lumoui::ui {

/// The top of one window's tree: it routes that window's input to its nodes, keeps track of the mouse and the
/// keyboard focus, and gathers the damage that must be painted again.
///
/// Its window host feeds it events in layout units and paints what it says is damaged; nothing here needs a window.
class UI_RootNode : public UI_Node {
public:
    using DamageListener = std::function<void(const RectF& damage)>;

    UI_RootNode();
    ~UI_RootNode() override;

    /// Pixels to the layout unit. Changing it damages everything.
    void SetScale(float scale);
    [[nodiscard]] float GetScale() const { return scale_; }

    // Input, in the root's coordinates

    /// Takes kMove, kPress, kRelease and kWheel events; the root sends enter and leave events itself.
    void DispatchMouseEvent(const MouseEvent& event);
    /// The mouse has left the window.
    void MouseLeftWindow();
    /// The window lost the mouse to another, as to an alert: no button counts as held, and no node keeps the capture.
    void CancelMouse();
    /// Answers whether a filter or a node took the event, or Tab moved the focus, or what hears the keys that are left
    /// (the node manager's unhandled-key functions) took it.
    bool DispatchKeyboardEvent(const KeyboardEvent& event);

    /// Mouse events go to the capturing node wherever the mouse is. A press captures its target until all buttons are
    /// up; a node may also capture the mouse itself.
    void SetMouseCapture(UI_Node* node);
    void ReleaseMouseCapture();
    [[nodiscard]] UI_Node* GetMouseCapture() const { return capture_.get(); }
    /// The deepest node under the mouse.
    [[nodiscard]] UI_Node* GetHoveredNode() const;

    // Focus

    [[nodiscard]] UI_Node* GetFocusedNode() const { return focused_.get(); }
    /// Null clears the focus. Answers whether the node has the focus afterwards.
    bool SetFocusedNode(UI_Node* node, FocusReason reason);
    /// Moves to the next focusable node in tree order, or the previous one, wrapping round.
    bool MoveFocus(bool forward);
    /// The nodes that can take the focus now, in the order in which Tab reaches them.
    [[nodiscard]] std::vector<UI_Node*> GetFocusChain();
    /// The focus ring shows after the keyboard has moved the focus, and hides again at the next press of the mouse.
    [[nodiscard]] bool IsFocusRingVisible() const { return focusRingVisible_; }

    // Damage

    /// Told of each damaged rectangle as it comes, as the window host that asks its window for a paint is.
    void SetDamageListener(DamageListener listener) { damageListener_ = std::move(listener); }
    [[nodiscard]] bool HasDamage() const { return !damage_.empty(); }
    /// The damage since it was last taken: rectangles that do not overlap one another.
    [[nodiscard]] std::vector<RectF> TakeDamage();

    /// Paints the window's background and the tree inside `area`, in layout units. The context's unit must be the
    /// root's.
    void Paint(Scrivet& context, const RectF& area);
    /// Paints the damage, and takes it.
    void PaintDamage(Scrivet& context);

private:
    friend class UI_Node;

    void UI_PropagateDamage(const RectF& local) override;
    UI_RootNode* AsRootNode() const override { return const_cast<UI_RootNode*>(this); }
    void UI_DrawContent(Scrivet& context) override;

    /// A node that leaves the tree, or hides, or is disabled, loses the capture, the focus and the mouse.
    void ForgetSubtree(UI_Node& node);

    void RouteMouseEvent(UI_Node& target, const MouseEvent& event);
    void DeliverMouseEvent(UI_Node& target, const MouseEvent& event);
    void UpdateHover(PointF position, const MouseEvent& cause);
    void FocusOnPress(UI_Node& target);
    void AddDamage(const RectF& rect);

    float scale_ = 1;
    WeakPtr<UI_Node> capture_;
    bool captureFromPress_ = false;
    unsigned buttons_ = 0;
    /// From the outermost node under the mouse to the deepest.
    std::vector<WeakPtr<UI_Node>> hovered_;
    PointF lastMouse_;
    WeakPtr<UI_Node> focused_;
    bool focusRingVisible_ = false;
    std::vector<RectF> damage_;
    DamageListener damageListener_;
    theme::ThemeManager::Subscription themeSubscription_;
};

} // namespace lumoui::ui
