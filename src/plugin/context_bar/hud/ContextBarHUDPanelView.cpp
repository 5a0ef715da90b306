// The view of the bar's main panel: the bar's rounded ground, in the theme's colours of the moment, under the ribbon's
// widgets.
#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/CControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <memory>

namespace {

/// The interface colours of the ground: a control's fill, its outline, and the edge of a panel under the mouse or
/// pressed, which the bar's panel never shows differently.
constexpr std::int32_t kFillColor = 3;
constexpr std::int32_t kOutlineColor = 57;
constexpr std::int32_t kPanelEdgeColor = 12;
constexpr float kCornerRadius = 3;
constexpr float kLineWidth = 1;

// A null service yields a default-constructed colour, so Draw can pass its session pointer on
// unchecked.
ZqRGBColor InterfaceColor(IInterfaceColors* colors, std::int32_t number)
{
    ZqRGBColor color;
    if (colors)
        colors->GetInterfaceColor(number, color);
    return color;
}

// Paints through a draw function installed on its node, not through an override of its own.
class ContextBarHUDPanelView final : public CControlView {
public:
    using CControlView::CControlView;

    // Without a node or the hosted interface nothing is installed, and the node keeps its own
    // drawing.
    void DoPostCreate() override
    {
        auto* node = Get_UI_Node();
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        if (!node || !hosted)
            return;
        // The node may outlive the view.
        node->UI_SetCustomDrawFunction(std::make_shared<lumoui::ui::UI_Node::CustomDrawFunction>(
            [view = static_cast<const IControlView*>(this), alive = hosted->WatchLifetime()](const lumoui::ui::UI_Node&,
                                                                                             lumoui::Scrivet& context) {
                // The captured view is a raw pointer, so the lifetime token must be tested before
                // the view is dereferenced.
                if (!alive.expired())
                    Draw(*view, context);
                return true;
            }));
    }

private:
    // Colours are fetched on every paint rather than cached, so a changed theme shows at the next
    // one.
    static void Draw(const IControlView& view, lumoui::Scrivet& context)
    {
        // Held in a named local so that what Save returns lives until Draw ends, past both
        // painting steps.
        const auto saved = context.Save();
        const auto colors = FromSession<IInterfaceColors>();
        const Utils<IWidgetUtils> widgets;
        if (!widgets)
            return;
        // One colour serves both hover and press, and the two flags below switch those states off.
        const ZqRGBColor edge = InterfaceColor(colors.get(), kPanelEdgeColor);
        widgets->PaintBackground(context, {.view = &view,
                                           .inset = 0.5,
                                           .cornerRadius = kCornerRadius,
                                           .lineWidth = kLineWidth,
                                           .outline = InterfaceColor(colors.get(), kOutlineColor),
                                           .fill = InterfaceColor(colors.get(), kFillColor),
                                           .showsHover = false,
                                           .showsPress = false,
                                           .hoverFill = edge,
                                           .pressedFill = edge,
                                           .smooth = true,
                                           .outlineOnly = false});
        // Must follow PaintBackground: it paints over the right-hand rounded corners that the
        // ground has just drawn.
        SquareRightCorners(view, context, InterfaceColor(colors.get(), kFillColor),
                           InterfaceColor(colors.get(), kOutlineColor));
    }

    /// The bar's window is square on its right: rounded corners there would leave the window's own dark showing.
    static void SquareRightCorners(const IControlView& view, lumoui::Scrivet& context, const ZqRGBColor& fill,
                                   const ZqRGBColor& outline)
    {
        // The cast serves only the interface query; the node is then read through a pointer to
        // const.
        const InterfacePtr<IHostedWidgetNode> hosted(const_cast<IControlView*>(&view));
        const auto* node = hosted ? hosted->GetNode() : nullptr;
        if (!node)
            return;
        const lumoui::RectF bounds = node->GetLocalBounds();
        // The strip covers the corner radius and the line: 3 + 1 = 4 units. A panel 200 wide gets
        // it from 196 to 200 past its left edge; a panel 2 wide gets a strip of 2, so nothing is
        // painted beyond the left edge.
        const float strip = std::min(kCornerRadius + kLineWidth, bounds.width);
        const float left = bounds.Right() - strip;
        // The fill goes first because it also covers the outline already drawn there; the three
        // rules then put that outline back.
        context.FillRect({left, bounds.y, strip, bounds.height}, ColorOf(fill));
        const lumoui::ColorRGBA line = ColorOf(outline);
        // Top, bottom and right only: a rule at the strip's left edge would cut a line through the
        // ground.
        context.DrawRule({left, bounds.y, strip, kLineWidth}, line);
        context.DrawRule({left, bounds.Bottom() - kLineWidth, strip, kLineWidth}, line);
        context.DrawRule({bounds.Right() - kLineWidth, bounds.y, kLineWidth, bounds.height}, line);
    }

    // Channels are passed on unscaled, and alpha is 1, so the strip hides what lies beneath it.
    static lumoui::ColorRGBA ColorOf(const ZqRGBColor& color)
    {
        return {float(color.red), float(color.green), float(color.blue), 1};
    }
};

// The registration and the add-in below share this constant, which keeps the two in step.
constexpr ImplementationOf<IControlView> kContextBarHUDPanelViewImpl{137399};
REGISTER_IMPLEMENTATION(ContextBarHUDPanelView, kContextBarHUDPanelViewImpl);

// The boss is found by its name, so this string has to change along with the boss's.
const AddIn kOnBarPanel{IdFromName<ClassID>("ContextBarHUDPanelBoss"), {kContextBarHUDPanelViewImpl}};

} // namespace
