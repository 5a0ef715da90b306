/*
 * Draws and measures the controls that a layout description needs beyond the ready-made ones.
 * PlimBox paints a frame for groups and nothing for other kinds, and TitleHeight ties the room for
 * its title to where the frame starts. PlimIconButton chooses between a picture and its title, and
 * HasPicture settles that choice for both its size and its drawing.
 */
#include "libs/torv_layout/PlimControls.h"

#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"

#include <cmath>

namespace lumotorvplim {

using lumoui::PointF;
using lumoui::RectF;
using lumoui::SizeF;
using lumoui::theme::ColorRole;

std::optional<lumoui::controls::ControlIcon> FindControlIcon(std::string_view name)
{
    using lumoui::controls::ControlIcon;
    // An icon that is not in this list cannot be found by name.
    for (const ControlIcon icon :
         {ControlIcon::kCheck, ControlIcon::kMixed, ControlIcon::kRadioDot, ControlIcon::kChevronDown,
          ControlIcon::kChevronRight, ControlIcon::kChevronUp, ControlIcon::kGear}) {
        if (lumoui::controls::ControlIconName(icon) == name)
            return icon;
    }
    return std::nullopt;
}

PlimBox::PlimBox(PlimNodeKind kind, std::u16string title)
    : kind_(kind)
    , title_(std::move(title))
{
}

float PlimBox::TitleHeight() const
{
    return kind_ == PlimNodeKind::kGroup && !title_.empty() ? Metrics().controlHeight : 0;
}

void PlimBox::UI_DrawContent(lumoui::Scrivet& context)
{
    if (kind_ != PlimNodeKind::kGroup)
        return;
    const RectF bounds = GetLocalBounds();
    const float title = TitleHeight();
    const float line = context.SnapLineWidth(1);
    // The sides and the bottom are half a line inside the bounds, which keeps a stroke centred on
    // the frame from being cut off. The top runs through the middle of the title: for a height of
    // 80, a title of 20 and a line of 1, the frame goes from 10 to 79.5.
    const RectF frame{bounds.x + line / 2, bounds.y + title / 2, bounds.width - line,
                      bounds.height - title / 2 - line / 2};
    lumoui::scrivet::Path outline;
    outline.AddRoundedRect(frame, Metrics().cornerRadius);
    context.StrokePath(outline, lumoui::scrivet::Pen{.color = Color(ColorRole::kOutline), .width = line});
    if (title_.empty())
        return;
    const SizeF text = lumoui::scrivet::MeasureText(title_, BodyFont());
    const float inset = Metrics().padding;
    const RectF box{bounds.x + inset, bounds.y, std::ceil(text.width) + Metrics().Spacing(2), title};
    // Covers the piece of the frame behind the title, so it has to come after the stroke and
    // before the text.
    context.FillRect(box, Color(ColorRole::kBackground));
    context.DrawText(title_, box.Inset(lumoui::InsetsF{0, Metrics().Spacing(1), 0, Metrics().Spacing(1)}), BodyFont(),
                     IsEnabledInTree() ? Color(ColorRole::kText) : Color(ColorRole::kDisabledText));
}

bool PlimBox::UI_HitTestSelf(PointF) const
{
    // The empty parts of a row let the click through to what is behind, as a bar's background should.
    return false;
}

PlimIconButton::PlimIconButton(std::optional<lumoui::controls::ControlIcon> builtIn,
                               IntrusivePtr<lumoui::scrivet::ImageInterface> image, std::u16string title)
    : builtIn_(builtIn)
    , image_(std::move(image))
    , title_(std::move(title))
{
}

void PlimIconButton::SetOn(bool on)
{
    // Setting the same state again causes no redraw.
    if (on_ == on)
        return;
    on_ = on;
    Invalidate();
}

SizeF PlimIconButton::GetPreferredSize() const
{
    const float side = Metrics().controlHeight;
    // A button with neither picture nor title is square too. Otherwise the title sets the width: a
    // text 30.2 wide with a padding of 8 gives 31 + 16 = 47.
    if (HasPicture() || title_.empty())
        return {side, side};
    const SizeF text = lumoui::scrivet::MeasureText(title_, BodyFont());
    return {std::ceil(text.width) + 2 * Metrics().padding, side};
}

void PlimIconButton::UI_DrawContent(lumoui::Scrivet& context)
{
    const lumoui::controls::ControlLook look = GetLook();
    const RectF bounds = GetLocalBounds();
    const float radius = Metrics().cornerRadius;
    // Being on goes before being pressed: a pressed button that is on keeps its checked or hover
    // fill.
    if (on_)
        context.FillRect(bounds, Color(look.hovered ? ColorRole::kHoverFill : ColorRole::kCheckedFill), radius);
    else if (look.pressed || look.hovered)
        context.FillRect(bounds, FaceColor(), radius);

    // A disabled button gets the ordinary ink even when it is on.
    const lumoui::ColorRGBA ink = on_ && look.enabled ? Color(ColorRole::kAccent) : InkColor();
    if (!HasPicture()) {
        lumoui::scrivet::TextFormat format;
        format.alignment = lumoui::scrivet::TextAlignment::kCenter;
        context.DrawText(title_, bounds, BodyFont(), ink, format);
        return;
    }
    // The shorter side decides, so the picture stays square and centred in a stretched button.
    const float side = std::min(bounds.width, bounds.height) - Metrics().Spacing(2);
    const RectF icon = bounds.Centered({side, side});
    // A built-in icon wins over an image. The other branch may dereference the image because
    // HasPicture was true and there is no built-in icon.
    if (builtIn_)
        lumoui::controls::DrawControlIcon(context, *builtIn_, icon, ink);
    else
        context.DrawTintedImage(*image_, icon, ink);
}

} // namespace lumotorvplim
