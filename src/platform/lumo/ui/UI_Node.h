#pragma once

#include "platform/lumo/core/RefCounted.h"
#include "platform/lumo/scrivet/Types.h"
#include "platform/lumo/ui/Events.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumoui::ui {

class UI_RootNode;

/// A rectangle of the interface in a tree of them: it draws itself, takes input and holds the nodes in front of it.
///
/// Bounds are in layout units, in the coordinates of the parent. Children are drawn in order, each in front of the
/// one before and clipped to its own bounds; the last child is the first to be hit. A node holds its children; a
/// child knows its parent without holding it.
class UI_Node : public lumocore::utility::RefCountedObject {
public:
    UI_Node() = default;
    ~UI_Node() override;

    // The tree

    /// In front of the other children. A node that has a parent is moved.
    void AddChild(IntrusivePtr<UI_Node> child);
    void InsertChild(std::size_t index, IntrusivePtr<UI_Node> child);
    void RemoveChild(UI_Node& child);
    void RemoveFromParent();
    [[nodiscard]] UI_Node* GetParent() const { return parent_; }
    [[nodiscard]] const std::vector<IntrusivePtr<UI_Node>>& GetChildren() const { return children_; }
    /// The root of the tree, when it is the tree of a window.
    [[nodiscard]] UI_RootNode* GetRootNode() const;
    /// True for the node itself too.
    [[nodiscard]] bool IsAncestorOf(const UI_Node& node) const;

    void SetNodeId(std::string id) { id_ = std::move(id); }
    [[nodiscard]] const std::string& GetNodeId() const { return id_; }
    /// This node or the first below it, in tree order, with that id.
    [[nodiscard]] UI_Node* FindNode(std::string_view id);

    // Geometry

    void SetBounds(const RectF& bounds);
    [[nodiscard]] const RectF& GetBounds() const { return bounds_; }
    /// The bounds in the node's own coordinates: at (0, 0).
    [[nodiscard]] RectF GetLocalBounds() const { return {0, 0, bounds_.width, bounds_.height}; }
    [[nodiscard]] PointF ConvertToRoot(PointF local) const;
    [[nodiscard]] PointF ConvertFromRoot(PointF inRoot) const;
    [[nodiscard]] RectF GetBoundsInRoot() const;

    // State

    void SetVisible(bool visible);
    [[nodiscard]] bool IsVisible() const { return visible_; }
    /// It and all its ancestors are visible.
    [[nodiscard]] bool IsVisibleInTree() const;
    /// A disabled node, and all below it, take no mouse or keyboard input.
    virtual void UI_SetDisabled(bool disabled);
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    [[nodiscard]] bool IsEnabledInTree() const;
    /// The theme of the node and of those below it that set none of their own: which colours of the current look
    /// each colour role takes there (`theme::ThemeID`). Where no node up to the root sets one, the application's (0).
    void UI_SetThemeID(int theme);
    [[nodiscard]] std::optional<int> UI_GetOwnThemeID() const;
    [[nodiscard]] int UI_GetThemeID() const;
    void SetFocusable(bool focusable) { focusable_ = focusable; }
    [[nodiscard]] bool IsFocusable() const { return focusable_; }
    /// Whether a press on it moves the keyboard focus to it; one that answers false leaves the choice to its
    /// ancestors, as a button of a tool bar leaves the focus with the document.
    [[nodiscard]] virtual bool ChangesFocusOnClick() const { return true; }
    /// The mouse is over it or over a node below it.
    [[nodiscard]] bool IsHovered() const { return hovered_; }

    /// The deepest visible node at a point of this node's coordinates, or null outside it.
    [[nodiscard]] UI_Node* HitTest(PointF local);

    /// Asks for the node, or a part of it in its own coordinates, to be drawn again.
    void Invalidate();
    void Invalidate(const RectF& local);

    /// Draws the node and its children, in the node's coordinates, with its bounds as the clip.
    virtual void UI_Draw(Scrivet& context);

    /// Draws in place of the node's own drawing, behind its children, as a widget that draws itself does; answering
    /// false draws the node's own as well. Shared, so that whoever installs it may keep it too.
    using CustomDrawFunction = std::function<bool(const UI_Node& node, Scrivet& context)>;
    void UI_SetCustomDrawFunction(std::shared_ptr<CustomDrawFunction> draw);
    [[nodiscard]] bool HasCustomDrawFunction() const;

    // Focus

    /// Answers whether the node now has the keyboard focus. Only a focusable node that is visible and enabled in a
    /// window's tree can take it.
    virtual bool UI_GainKeyboardFocus(FocusReason reason);
    [[nodiscard]] bool HasKeyboardFocus() const;

    // Input. Positions are in the coordinates of the node that is called; `target` is the node the event is for. An
    // event goes to its target first and then to each ancestor, until one answers that it handled it.

    virtual bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event);
    virtual bool UI_DoMouseUp(UI_Node& target, const MouseEvent& event);
    virtual bool UI_DoMouseMove(UI_Node& target, const MouseEvent& event);
    virtual bool UI_DoMouseWheel(UI_Node& target, const MouseEvent& event);
    /// Offered before the press that it comes with.
    virtual bool UI_DoMouseDoubleClick(UI_Node& target, const MouseEvent& event);
    /// Not passed on: each node that the mouse enters or leaves is told.
    virtual void UI_DoMouseEnter(const MouseEvent& event);
    virtual void UI_DoMouseLeave();
    /// The node had the mouse captured and lost it before the buttons came up.
    virtual void UI_DoMouseCaptureLost() { }
    virtual bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event);
    virtual void UI_DoFocusChanged(bool focused);

    /// Offered the mouse's presses, releases and moves before the node's own handling, as a widget's event handler
    /// is; answering true handles the event there. Positions are in the node's coordinates.
    using MouseHandler = std::function<bool(UI_Node& target, const MouseEvent& event)>;
    void UI_SetMouseHandler(MouseHandler handler);
    /// Whether the handler took the event.
    bool UI_OfferMouseHandler(UI_Node& target, const MouseEvent& event);
    /// The same for the keyboard: offered each key that reaches the node, before the node's own handling.
    using KeyboardHandler = std::function<bool(UI_Node& target, const KeyboardEvent& event)>;
    void UI_SetKeyboardHandler(KeyboardHandler handler);
    bool UI_OfferKeyboardHandler(UI_Node& target, const KeyboardEvent& event);

    /// A node registered as an event filter with the UI_NodeManager sees input before its target does. Answering true
    /// stops the event there. Positions are in the window's coordinates.
    virtual bool UI_DoPreMouseEvent(UI_Node& target, const MouseEvent& event);
    virtual bool UI_DoPreKeyboardEvent(UI_Node& target, const KeyboardEvent& event);

protected:
    /// The node's own drawing, behind its children.
    virtual void UI_DrawContent(Scrivet& context);
    virtual void UI_DrawFocusRing(Scrivet& context);
    void DrawChildren(Scrivet& context);
    /// Whether a point of the node's coordinates hits the node itself; its children are asked apart.
    [[nodiscard]] virtual bool UI_HitTestSelf(PointF local) const;
    virtual void UI_DoBoundsChanged() { }

    /// Passes damage in this node's coordinates towards the root.
    virtual void UI_PropagateDamage(const RectF& local);
    [[nodiscard]] virtual UI_RootNode* AsRootNode() const { return nullptr; }

private:
    friend class UI_RootNode;

    void Detach(UI_Node& child);

    /// What a few nodes are given from outside; most nodes have none of it.
    struct Hooks {
        std::shared_ptr<CustomDrawFunction> draw;
        MouseHandler mouse;
        KeyboardHandler keyboard;
    };
    Hooks& GetHooks();

    UI_Node* parent_ = nullptr;
    std::vector<IntrusivePtr<UI_Node>> children_;
    RectF bounds_;
    std::string id_;
    bool visible_ = true;
    bool enabled_ = true;
    /// None while negative.
    std::int8_t themeId_ = -1;
    bool focusable_ = false;
    bool hovered_ = false;
    std::unique_ptr<Hooks> hooks_;
};

} // namespace lumoui::ui
