#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <string>

/// The input that nodes take: mouse, keyboard and focus.
namespace lumoui::ui {

enum class MouseButton { kNone = 0, kLeft = 1, kRight = 2, kMiddle = 4 };

/// Held keys, as a set of bits.
enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kControl = 2, kAlt = 4 };

struct MouseEvent {
    enum class Type { kMove, kPress, kRelease, kWheel, kEnter, kLeave };

    Type type = Type::kMove;
    /// In the coordinates of the node that is given the event.
    PointF position;
    /// The button pressed or released.
    MouseButton button = MouseButton::kNone;
    /// 2 for the second press of a double click.
    int clickCount = 1;
    /// The buttons held, as bits of MouseButton, after this event.
    unsigned buttons = 0;
    unsigned modifiers = kNoModifier;
    /// In notches; positive is away from the user and to the right.
    float wheelX = 0;
    float wheelY = 0;

    [[nodiscard]] bool IsLeftButtonDoubleClick() const
    {
        return type == Type::kPress && button == MouseButton::kLeft && clickCount == 2;
    }
};

/// Keys are named by their Windows virtual-key numbers, so that the window host passes them on unchanged.
namespace keys {
inline constexpr int kBackspace = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kReturn = 0x0D;
inline constexpr int kShift = 0x10;
inline constexpr int kControl = 0x11;
inline constexpr int kAlt = 0x12;
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kInsert = 0x2D;
inline constexpr int kDelete = 0x2E;
inline constexpr int kF4 = 0x73;
} // namespace keys

struct KeyboardEvent {
    enum class Type { kKeyDown, kKeyUp, kText };

    Type type = Type::kKeyDown;
    int key = 0;
    unsigned modifiers = kNoModifier;
    bool repeat = false;
    /// What a kText event types.
    std::u16string text;

    [[nodiscard]] bool IsKeyDown(int which) const { return type == Type::kKeyDown && key == which; }
    /// Whether the event is that key, pressed or released, with exactly those modifiers, as a shortcut is.
    [[nodiscard]] bool CompareShortcut(int which, unsigned withModifiers) const
    {
        return type != Type::kText && key == which && modifiers == withModifiers;
    }
};

/// Why a node takes the keyboard focus.
enum class FocusReason { kProgram, kMouse, kTab, kBacktab };

} // namespace lumoui::ui
