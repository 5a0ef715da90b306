/*
 * Draws one square icon button and keeps its picture in step with its state. The constructor and
 * later SetIcon calls both load the SVG named after the icon's number, and Hilite only flips a
 * flag; each real change invalidates the button, so that UI_DrawContent paints the new state.
 */
#include "plugin/context_bar/on_canvas/OnCanvasOptionButton.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/graphics/ResourceImage.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsIds.h"

using namespace lumoui;
using theme::ColorRole;

namespace {

// The icon's side in grid steps, within a face of seven: 18 units in 28 at scale 1, which leaves 5
// on each side.
constexpr float kIconSteps = 4.5f;

/// Our own icon of that number; empty when the build lost its file.
IntrusivePtr<scrivet::SVGImage> LoadIcon(ResourceID icon)
{
    return LoadResourceSVG(OnCanvasOptions::kResourceFolder, std::to_string(ToNumber(icon)) + ".svg");
}

} // namespace

OnCanvasOptionButton::OnCanvasOptionButton(WidgetID widget, ResourceID icon, std::string name, const ZqString& tip)
    : widget_(widget)
{
    SetFocusable(false);
    SetNodeId(std::move(name));
    SetToolTip(tip.Translated().GetWideString());
    SetIcon(icon);
}

OnCanvasOptionButton::~OnCanvasOptionButton() = default;

void OnCanvasOptionButton::SetIcon(ResourceID icon)
{
    // Without an image the load goes ahead even for the same number, so an icon that came back
    // empty is tried again.
    if (icon == icon_ && image_)
        return;
    icon_ = icon;
    image_ = LoadIcon(icon);
    Invalidate();
}

void OnCanvasOptionButton::Hilite(bool hilite)
{
    if (hilite == hilited_)
        return;
    hilited_ = hilite;
    Invalidate();
}

SizeF OnCanvasOptionButton::GetPreferredSize() const
{
    const float side = Metrics().Spacing(kSizeSteps);
    return {side, side};
}

void OnCanvasOptionButton::UI_DrawContent(Scrivet& context)
{
    const RectF face = GetLocalBounds();
    DrawFlatFace(context, hilited_);
    if (image_) {
        const float size = Metrics().Spacing(kIconSteps);
        context.DrawTintedImage(*image_, face.Centered({size, size}),
                                hilited_ ? Color(ColorRole::kAccent) : InkColor());
    }
}
