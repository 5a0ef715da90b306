/*
 * Adds to the utilities boss the helpers that give the interface scale, find a widget related to
 * another, paint a widget's background and place a window frame on the screen. Painting and
 * placing go from the control view to its hosted node and give up when there is none; the search
 * needs only the panel and parent links. The class keeps no state, so each answer reflects the
 * widgets as they are at the call.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/scaling/WDPIScalingUtils.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "platform/lumo/controls/Control.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_Node.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>

namespace {

/// The widget helpers of the utilities boss.
class WidgetUtils final : public CZqUnknown<IWidgetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool GetInterfaceScale(double& scale, std::int32_t) const override
    {
        // The scale is written before it is checked, so on false the caller's variable holds the
        // rejected value.
        scale = WDPIScalingUtils::CalculateUIScaleFactor();
        return scale > 0;
    }

    // Tries the starting widget, then everything below it, then climbs one parent at a time and
    // searches all of that parent's levels. A match close by thus wins over one with the same id
    // farther up. The start must have a control view; the ancestors need not.
    [[nodiscard]] InterfacePtr<IControlView> FindRelatedWidget(const IZqUnknown* from, WidgetID widget) const override
    {
        InterfacePtr<IControlView> view(from);
        if (!view)
            return {};
        if (view->GetWidgetID() == widget)
            return view;
        // Each step up searches the widget just left a second time; a tree of widgets is shallow.
        for (const IZqUnknown* level = view.get(); level;) {
            if (const InterfacePtr<IPanelControlData> panel{level}) {
                if (auto found = panel->FindWidget(widget, kSearchAllLevels))
                    return found;
            }
            const InterfacePtr<IWidgetParent> parent(level);
            level = parent ? parent->GetParent() : nullptr;
        }
        return {};
    }

    void PaintBackground(lumoui::scrivet::Scrivet& context, const WidgetBackground& background) const override;

    [[nodiscard]] std::optional<ZqRect> ConvertWindowToScreen(const IControlView& view,
                                                              const ZqRect& inWindow) const override;
};

lumoui::ColorRGBA ToColor(const ZqRGBColor& color)
{
    return {float(color.red), float(color.green), float(color.blue), 1};
}

void WidgetUtils::PaintBackground(lumoui::scrivet::Scrivet& context, const WidgetBackground& background) const
{
    const InterfacePtr<IHostedWidgetNode> hosted(background.view);
    const lumoui::ui::UI_Node* node = hosted ? hosted->GetNode() : nullptr;
    if (!node)
        return;
    // The inset shape is where a pen draws the outline, centred on it; the framework frames inside a rectangle.
    const float inset = std::max(0.0f, float(background.inset - background.lineWidth / 2));
    // With a background inset of 3 and a line width of 2, `inset` is 2, so a 100 by 20 node is
    // painted over 96 by 16. An inset of less than half the line width counts as 0, which keeps
    // the outline within the node, and a node too small for its inset gets a size of 0, not a
    // negative one.
    lumoui::RectF rect = node->GetLocalBounds();
    rect = {rect.x + inset, rect.y + inset, std::max(0.0f, rect.width - 2 * inset),
            std::max(0.0f, rect.height - 2 * inset)};
    if (!background.smooth)
        rect = context.SnapToPixels(rect);
    ZqRGBColor fill = background.fill;
    const auto* control = dynamic_cast<const lumoui::controls::Control*>(node);
    // Pressed wins over hovered, since a pressed control is usually under the pointer too. Only a
    // `Control` can be pressed, but any node can be hovered.
    if (background.showsPress && control && control->IsPressed())
        fill = background.pressedFill;
    else if (background.showsHover && node->IsHovered())
        fill = background.hoverFill;
    // Limited by the final rectangle, after any snapping: a corner radius of 12 on 40 by 16
    // becomes 8, which rounds the short ends fully.
    const float radius = std::min({float(background.cornerRadius), rect.width / 2, rect.height / 2});
    if (!background.outlineOnly)
        context.FillRect(rect, ToColor(fill), radius);
    // Drawn after the fill, which would otherwise cover it.
    context.FrameRect(rect, ToColor(background.outline), radius, float(background.lineWidth));
}

std::optional<ZqRect> WidgetUtils::ConvertWindowToScreen(const IControlView& view, const ZqRect& inWindow) const
{
    const InterfacePtr<IHostedWidgetNode> hosted(&view);
    const lumoui::ui::UI_Node* node = hosted ? hosted->GetNode() : nullptr;
    const lumoui::ui::UI_RootNode* root = node ? node->GetRootNode() : nullptr;
    const auto* host = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr;
    // A node that is not yet in a tree, or whose tree has no window, has no place on the screen.
    if (!host || !host->GetWindow())
        return std::nullopt;
    POINT origin{0, 0};
    if (!ClientToScreen(host->GetWindow(), &origin))
        return std::nullopt;
    // A window's frames are in layout units; the screen counts pixels.
    const ZqReal scale = root->GetScale() > 0 ? root->GetScale() : 1;
    // With the client area's corner at (200, 100) and a scale of 1.5, a frame from (10, 20) to
    // (110, 60) becomes (215, 130) to (365, 190). The origin is already in pixels, so only the
    // frame is scaled.
    return ZqRect{origin.x + inWindow.left * scale, origin.y + inWindow.top * scale, origin.x + inWindow.right * scale,
                  origin.y + inWindow.bottom * scale};
}

const AddIn kOnUtils{kUtilsBoss, {Implementation<WidgetUtils>()}};

} // namespace
