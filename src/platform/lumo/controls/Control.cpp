/*
 * Turns mouse, capture and disabling events into the state a control shows. The handlers change
 * that state and ask for a repaint; drawing code then reads it back through GetLook, FaceColor and
 * InkColor.
 */
#include "platform/lumo/controls/Control.h"

#include "platform/lumo/controls/popups/ToolTip.h"

namespace lumoui::controls {

using theme::ColorRole;

SizeF Control::GetPreferredSize() const
{
    // The width is the one it has now, so only the height comes from the theme.
    return {GetBounds().width, Metrics().controlHeight};
}

ControlLook Control::GetLook() const
{
    return {.enabled = IsEnabledInTree(), .hovered = IsHovered(), .pressed = pressed_, .focused = HasKeyboardFocus()};
}

void Control::UI_DoMouseEnter(const MouseEvent&)
{
    if (ShowsHover())
        Invalidate();
    if (!ToolTip::TextFor(*this).empty())
        ToolTip::ShowSoon(*this);
}

void Control::UI_DoMouseLeave()
{
    if (ShowsHover())
        Invalidate();
    if (!ToolTip::TextFor(*this).empty())
        ToolTip::HideAll();
}

void Control::UI_DoMouseCaptureLost()
{
    SetPressed(false);
}

void Control::UI_SetDisabled(bool disabled)
{
    // Cleared here so that a control enabled again later does not come back looking pressed.
    if (disabled)
        pressed_ = false;
    UI_Node::UI_SetDisabled(disabled);
    Invalidate();
}

void Control::SetPressed(bool pressed)
{
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    Invalidate();
}

ColorRGBA Control::FaceColor() const
{
    const auto look = GetLook();
    if (!look.enabled)
        return Color(ColorRole::kFill);
    // Both are needed: dragged off while the button is held, the control shows its plain fill, and
    // the pressed one again on return.
    if (look.pressed && look.hovered)
        return Color(ColorRole::kPressedFill);
    if (look.hovered)
        return Color(ColorRole::kHoverFill);
    return Color(ColorRole::kFill);
}

ColorRGBA Control::InkColor() const
{
    return Color(IsEnabledInTree() ? ColorRole::kText : ColorRole::kDisabledText);
}

} // namespace lumoui::controls
