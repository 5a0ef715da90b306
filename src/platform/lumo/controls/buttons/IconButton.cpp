#include "platform/lumo/controls/buttons/IconButton.h"

#include "platform/lumo/scrivet/Scrivet.h"

namespace lumoui::controls {

using theme::ColorRole;

IconButton::IconButton(ControlIcon icon)
    : icon_(icon)
{
}

void IconButton::SetOn(bool on)
{
    on_ = on;
    Invalidate();
}

SizeF IconButton::GetPreferredSize() const
{
    return {Metrics().controlHeight, Metrics().controlHeight};
}

void IconButton::UI_Activated()
{
    if (toggle_)
        on_ = !on_;
}

void IconButton::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    const RectF face = GetLocalBounds();
    // At rest an icon button is only its icon, as in a tool bar; the face shows under the mouse or when on.
    if (on_)
        context.FillRect(face, Color(ColorRole::kCheckedFill), Metrics().cornerRadius);
    else if (look.enabled && look.hovered)
        context.FillRect(face, FaceColor(), Metrics().cornerRadius);
    const float icon = Metrics().Spacing(4);
    DrawControlIcon(context, icon_, face.Centered({icon, icon}), InkColor());
}

} // namespace lumoui::controls
