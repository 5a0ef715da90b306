#pragma once

#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/MouseState.h"

namespace Velt {

class ElementBase;

/// Turns a key event of a platform widget into a dispatched KeyboardEvent: capturing, bubbling and cancelable, with
/// the target as its view. Nothing is dispatched to a target that is null or no longer alive, or for a key state
/// that is neither down nor up.
class KeyboardEventNotifier {
public:
    KeyboardEventNotifier(const KeyState& keyState, ElementBase* target);

    /// Whether a listener prevented the default action; false when nothing was dispatched.
    [[nodiscard]] bool defaultPrevented() const { return defaultPrevented_; }

private:
    bool defaultPrevented_ = false;
};

/// Turns a mouse event into a dispatched MouseEvent to the element under the pointer: capturing and bubbling, and
/// cancelable unless the pointer only moved.
class MouseEventNotifier {
public:
    MouseEventNotifier(const MouseState& mouseState, const KeyModifierState& modifiers, const KeyModeState& modes);

    [[nodiscard]] bool defaultPrevented() const { return defaultPrevented_; }

private:
    bool defaultPrevented_ = false;
};

} // namespace Velt
