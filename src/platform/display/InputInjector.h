#pragma once

#include "platform/display/Display.h"

namespace display {

/// A user's hands, on any display: it queues the events that the devices and the window manager would, so title bars
/// can be dragged and their close buttons clicked. The program sees them when it next looks for messages.
class InputInjector {
public:
    explicit InputInjector(Display& display)
        : display_(display)
    {
    }

    void MoveMouse(Point position);
    void PressButton(MouseButton button = MouseButton::Left);
    void ReleaseButton(MouseButton button = MouseButton::Left);
    /// Two clicks on one spot are a double click unless the clock moves half a second between them.
    void Click(Point position, MouseButton button = MouseButton::Left);
    /// In notches; positive is away from the user and to the right.
    void TurnWheel(double vertical, double horizontal = 0);

    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// Presses the keys in order and releases them in reverse.
    void PressChord(const KeyChord& chord);
    void Type(std::u16string_view text);

    void DropFiles(Point position, std::vector<std::filesystem::path> files);

private:
    struct TitleBarDrag {
        SurfaceId surface;
        Point grip; ///< From the surface's origin to the mouse.
    };

    [[nodiscard]] SurfaceId SurfaceUnderMouse() const;
    /// What a window manager does with a press on a title bar; false if there is none under the mouse.
    bool PressTitleBar();
    /// Clicking a surface gives it the keyboard, unless it is a pop-up.
    void FocusUnderMouse();
    [[nodiscard]] bool IsHeld(Key key) const;

    Display& display_;
    Point position_;
    std::optional<TitleBarDrag> drag_;
    std::optional<SurfaceId> closing_; ///< Pressed on its close button, which closes it when released there.
    std::vector<Key> heldKeys_;
};

} // namespace display
