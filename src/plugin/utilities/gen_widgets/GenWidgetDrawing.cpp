#include "plugin/utilities/gen_widgets/GenWidgetDrawing.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Surface.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace GenWidgetDrawing {

namespace {

/// Of a quarter circle drawn as one cubic curve.
constexpr float kKappa = 0.5522847f;

lumoui::scrivet::Path RoundedPath(const RectF& rect, float radius, Corners corners)
{
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    const float left = rect.x;
    const float top = rect.y;
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    const float k = r * kKappa;
    const float tl = corners.topLeft ? r : 0;
    const float tr = corners.topRight ? r : 0;
    const float br = corners.bottomRight ? r : 0;
    const float bl = corners.bottomLeft ? r : 0;
    const auto kk = [k](float corner) { return corner > 0 ? k : 0; };

    lumoui::scrivet::Path path;
    path.MoveTo({left + tl, top});
    path.LineTo({right - tr, top});
    path.CurveTo({right - tr + kk(tr), top}, {right, top + tr - kk(tr)}, {right, top + tr});
    path.LineTo({right, bottom - br});
    path.CurveTo({right, bottom - br + kk(br)}, {right - br + kk(br), bottom}, {right - br, bottom});
    path.LineTo({left + bl, bottom});
    path.CurveTo({left + bl - kk(bl), bottom}, {left, bottom - bl + kk(bl)}, {left, bottom - bl});
    path.LineTo({left, top + tl});
    path.CurveTo({left, top + tl - kk(tl)}, {left + tl - kk(tl), top}, {left + tl, top});
    path.Close();
    return path;
}

} // namespace

ColorRGBA InterfaceColor(int32_t number)
{
    const InterfacePtr<IInterfaceColors> colors{GetExecutionContextSession()};
    ZqRGBColor color;
    if (!colors || !colors->GetInterfaceColor(number, color))
        return kMissingColor;
    return {float(color.red), float(color.green), float(color.blue), 1};
}

ColorRGBA InterfaceColor16(int32_t number)
{
    const InterfacePtr<IInterfaceColors> colors{GetExecutionContextSession()};
    ZqRGBColor16 color;
    if (!colors || !colors->GetInterfaceColor16(number, color))
        return kMissingColor;
    constexpr float kChannel = 1.0f / 65535;
    return {color.red * kChannel, color.green * kChannel, color.blue * kChannel, 1};
}

void DrawWidgetItself(lumoui::ui::UI_Node* node, lumoui::SizeF size, lumoui::ui::UI_Node::CustomDrawFunction draw)
{
    if (!node)
        return;
    if (auto* control = dynamic_cast<lumoui::controls::Control*>(node))
        control->SetFixedSize(size);
    node->UI_SetCustomDrawFunction(std::make_shared<lumoui::ui::UI_Node::CustomDrawFunction>(std::move(draw)));
}

void DrawRoundedFill(Scrivet& context, const RectF& rect, ColorRGBA color, float radius, Corners corners)
{
    context.FillPath(RoundedPath(rect, radius, corners), color);
}

void DrawOutline(Scrivet& context, const RectF& rect, ColorRGBA color, float radius, Corners corners, float lineWidth)
{
    // Inside the rectangle, as a control's edge is.
    const float inset = lineWidth / 2;
    const RectF inner{rect.x + inset, rect.y + inset, rect.width - lineWidth, rect.height - lineWidth};
    context.StrokePath(RoundedPath(inner, radius, corners), lumoui::scrivet::Pen{.color = color, .width = lineWidth});
}

SmoothDrawing::SmoothDrawing(Scrivet& context)
    : saved_(context.Save())
{
    if (auto* surface = context.GetSurface())
        surface->SetSmoothing(lumoui::scrivet::Smoothing::kBest);
}

int32_t IndexFromNodeId(const std::string& id)
{
    const auto underscore = id.find('_');
    const std::string number = underscore == std::string::npos ? std::string() : id.substr(underscore + 1);
    return std::stoi(number);
}

} // namespace GenWidgetDrawing
