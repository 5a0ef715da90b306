/*
 * Drives controls through a real root node by building the events that a keyboard or mouse would
 * cause. A padded column fills the 400 by 300 root; Add puts controls in it, and the input methods
 * hand events to the root, which passes them on by focus or by position. So a control must be laid
 * out before it is clicked, and focused before keys are meant for it.
 */
#pragma once

#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <string>

namespace lumoui::controls {

/// A window's tree without a window: controls in a column, and the user's hand on them.
class ControlHarness {
public:
    ControlHarness()
    {
        root->SetBounds({0, 0, 400, 300});
        root->AddChild(column);
        column->SetBounds(root->GetLocalBounds());
        column->SetPadding(2);
    }

    template <class T>
    IntrusivePtr<T> Add(IntrusivePtr<T> control)
    {
        column->AddChild(control);
        // Laid out at once, so the new control has its bounds when the caller aims the pointer at
        // it.
        column->Layout();
        return control;
    }

    // Sends both halves of a stroke, because a control may act on either: a button answers Space
    // only when the key comes up.
    void Key(int key, unsigned modifiers = ui::kNoModifier)
    {
        root->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyDown, .key = key, .modifiers = modifiers});
        root->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kKeyUp, .key = key, .modifiers = modifiers});
    }
    void Type(std::u16string text)
    {
        root->DispatchKeyboardEvent({.type = ui::KeyboardEvent::Type::kText, .text = std::move(text)});
    }
    void Move(PointF at) { root->DispatchMouseEvent({.type = ui::MouseEvent::Type::kMove, .position = at}); }
    void Press(PointF at, unsigned modifiers = ui::kNoModifier, int clicks = 1)
    {
        root->DispatchMouseEvent({.type = ui::MouseEvent::Type::kPress,
                                  .position = at,
                                  .button = ui::MouseButton::kLeft,
                                  .clickCount = clicks,
                                  .buttons = unsigned(ui::MouseButton::kLeft),
                                  .modifiers = modifiers});
    }
    void Release(PointF at)
    {
        root->DispatchMouseEvent(
            {.type = ui::MouseEvent::Type::kRelease, .position = at, .button = ui::MouseButton::kLeft});
    }
    void Click(const ui::UI_Node& node)
    {
        // The centre is taken in the root's coordinates, as event positions are. The move goes
        // first, so that the node is hovered before it is pressed.
        const PointF at = node.GetBoundsInRoot().Center();
        Move(at);
        Press(at);
        Release(at);
    }
    void Focus(ui::UI_Node& node) { root->SetFocusedNode(&node, ui::FocusReason::kTab); }

    IntrusivePtr<ui::UI_RootNode> root = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<Column> column = MakeRef<Column>();
};

namespace key {
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kA = 0x41;
inline constexpr int kC = 0x43;
inline constexpr int kV = 0x56;
inline constexpr int kX = 0x58;
} // namespace key

} // namespace lumoui::controls
