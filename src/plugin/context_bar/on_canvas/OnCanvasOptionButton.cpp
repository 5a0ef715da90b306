#include "plugin/context_bar/on_canvas/OnCanvasOptionButton.h"

#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqString.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsIds.h"

#include <fstream>
#include <sstream>

using namespace lumoui;
using theme::ColorRole;

namespace {

constexpr float kIconSteps = 4.5f;

/// Our own icon of that number; empty when the build lost its file.
IntrusivePtr<scrivet::SVGImage> LoadIcon(ResourceID icon)
{
    const auto file = Resources::Find(OnCanvasOptions::kResourceFolder, std::to_string(ToNumber(icon)) + ".svg");
    if (!file)
        return {};
    std::ifstream input(file->GetPath());
    std::stringstream text;
    text << input.rdbuf();
    return MakeRef<scrivet::SVGImage>(text.str());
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
