#include "platform/lumo/controls/buttons/Button.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;

namespace {
// Buttons are never narrower than this many grid steps, so that "OK" is as easy to hit as "Cancel".
constexpr float kMinimumWidthSteps = 18;
constexpr float kSideSteps = 3;
} // namespace

Button::Button(std::u16string title)
    : title_(std::move(title))
{
}

void Button::SetTitle(std::u16string title)
{
    title_ = std::move(title);
    Invalidate();
}

void Button::SetDefault(bool isDefault)
{
    default_ = isDefault;
    Invalidate();
}

bool Button::LooksDefault() const
{
    if (HasKeyboardFocus())
        return true;
    if (!default_)
        return false;
    const auto* root = GetRootNode();
    return !root || !dynamic_cast<const Button*>(root->GetFocusedNode());
}

namespace {

/// The default buttons' look follows the focus as it moves between push buttons.
void InvalidateDefaultButtons(ui::UI_Node& node)
{
    if (auto* button = dynamic_cast<Button*>(&node); button && button->IsDefault())
        button->Invalidate();
    for (const auto& child : node.GetChildren())
        InvalidateDefaultButtons(*child);
}

} // namespace

void Button::UI_DoFocusChanged(bool focused)
{
    if (auto* root = GetRootNode())
        InvalidateDefaultButtons(*root);
    ButtonBase::UI_DoFocusChanged(focused);
}

SizeF Button::GetPreferredSize() const
{
    const float text = std::ceil(scrivet::MeasureText(title_, BodyFont()).width);
    const float width = std::max(Metrics().Spacing(kMinimumWidthSteps), text + 2 * Metrics().Spacing(kSideSteps));
    return {width, Metrics().controlHeight};
}

void Button::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    const RectF face = GetLocalBounds();
    const float radius = Metrics().cornerRadius;
    ColorRGBA ink = InkColor();
    if (LooksDefault() && look.enabled) {
        const ColorRGBA accent = Color(ColorRole::kAccent);
        context.FillRect(face, look.pressed && look.hovered ? accent.Faded(0.8f) : accent, radius);
        if (look.hovered && !look.pressed)
            context.FillRect(face, kWhite.Faded(0.12f), radius);
        ink = kWhite;
    } else {
        context.FillRect(face, FaceColor(), radius);
        context.FrameRect(face, Color(ColorRole::kOutline), radius);
    }
    scrivet::TextFormat format{.alignment = scrivet::TextAlignment::kCenter};
    context.DrawText(title_, face.Inset({Metrics().Spacing(1), 0, Metrics().Spacing(1), 0}), BodyFont(), ink, format);
}

} // namespace lumoui::controls
