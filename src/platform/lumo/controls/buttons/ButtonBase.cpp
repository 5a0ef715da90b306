/*
 * Turns mouse and key events into a single activation that derived buttons answer. A left press or
 * Space sets a held flag, and the matching release runs Activate, which calls UI_Activated, asks
 * for a redraw and then tells the listener. Losing the mouse capture clears the mouse's flag and
 * losing the focus clears that of Space, so a later release activates nothing.
 */
#include "platform/lumo/controls/buttons/ButtonBase.h"

#include "platform/lumo/scrivet/Scrivet.h"

#include <optional>

namespace lumoui::controls {

namespace keys = ui::keys;

ButtonBase::ButtonBase()
{
    SetFocusable(true);
}

void ButtonBase::Activate()
{
    // Returns before UI_Activated, so a disabled check box keeps its state even when a program
    // calls this.
    if (!IsEnabledInTree())
        return;
    UI_Activated();
    Invalidate();
    // The listener may close the window that holds the control.
    const IntrusivePtr<ButtonBase> keep(this);
    if (onActivate_)
        onActivate_();
}

bool ButtonBase::UI_DoMouseDown(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft)
        return false;
    mouseHeld_ = true;
    SetPressed(true);
    return true;
}

bool ButtonBase::UI_DoMouseMove(UI_Node&, const MouseEvent& event)
{
    // Pressed shows only while the mouse is over the control, as releasing it there is what activates it.
    if (mouseHeld_)
        SetPressed(GetLocalBounds().Contains(event.position));
    return mouseHeld_;
}

bool ButtonBase::UI_DoMouseUp(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft || !mouseHeld_)
        return false;
    // The flag and the pressed look go before Activate, so the listener finds no press under way.
    mouseHeld_ = false;
    SetPressed(false);
    if (GetLocalBounds().Contains(event.position))
        Activate();
    // A release outside is consumed too, as it ends a press that began here.
    return true;
}

bool ButtonBase::UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent& event)
{
    if (event.modifiers & (ui::kControl | ui::kAlt))
        return false;
    if (event.IsKeyDown(keys::kSpace)) {
        // The repeats of a held Space are consumed without starting the press again.
        if (!event.repeat) {
            spaceHeld_ = true;
            SetPressed(true);
        }
        return true;
    }
    if (event.type == KeyboardEvent::Type::kKeyUp && event.key == keys::kSpace && spaceHeld_) {
        spaceHeld_ = false;
        SetPressed(false);
        Activate();
        return true;
    }
    if (event.IsKeyDown(keys::kReturn)) {
        Activate();
        return true;
    }
    return false;
}

void ButtonBase::UI_DoMouseCaptureLost()
{
    mouseHeld_ = false;
    Control::UI_DoMouseCaptureLost();
}

void ButtonBase::UI_DoFocusChanged(bool focused)
{
    // Space released after the focus moved on presses nothing.
    if (!focused && spaceHeld_) {
        spaceHeld_ = false;
        SetPressed(false);
    }
    Control::UI_DoFocusChanged(focused);
}

void ButtonBase::DrawFlatFace(Scrivet& context, bool on) const
{
    const auto look = GetLook();
    // The first match wins: a control that is both on and hovered gets the checked fill, and one
    // at rest gets none.
    const auto role = on             ? theme::ColorRole::kCheckedFill
                      : look.pressed ? theme::ColorRole::kPressedFill
                      : look.hovered ? theme::ColorRole::kHoverFill
                                     : std::optional<theme::ColorRole>{};
    if (role)
        context.FillRect(GetLocalBounds(), Color(*role), Metrics().cornerRadius);
}

} // namespace lumoui::controls
