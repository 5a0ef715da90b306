/*
 * Turns the path, image, text and focus ring calls of a custom element's script into drawing on
 * the platform context that its node is painting with. The node's paint method binds the context
 * to the surface, runs the element's graphics object, which draws back through that surface, and
 * then unbinds it. Coordinates of paths are moved to whole device pixels on the way; those of
 * images and text pass through as given. The node also keeps the pressed state from mouse down to
 * mouse up, which the next paint hands to the script.
 */
#include "host/scripting/VeltCustomView.h"

#include "host/scripting/VeltControlWidget.h"
#include "host/scripting/VeltDrawingResources.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/UIGraphics.h"

#include "platform/lumo/scrivet/Path.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <cmath>

namespace {

using lumoui::PointF;
using lumoui::RectF;
using lumoui::scrivet::Path;
using lumoui::scrivet::Scrivet;
using lumoui::theme::ColorRole;

/// A point on the pixel grid of `scale`, moved by `offset` pixels: half a pixel puts an odd line on pixel centres.
float Snapped(double value, float scale, float offset)
{
    // Rounding happens in device pixels, then the result goes back to drawing units. At scale 1.5
    // the value 3 is pixel 4.5, rounds to 5 and returns as 3.33; with an offset of 0.5 it returns
    // as 5.5 / 1.5 = 3.67.
    return (std::round(float(value) * scale) + offset) / scale;
}

/// The path of a script's elements, with every point on the pixel grid.
Path PathOf(const JqCore::SimpleArray& elements, float scale, float offset)
{
    // Each word of the array is the address of a path element, so the elements must stay alive
    // until the path is built. An element of an unknown kind is passed over.
    Path path;
    const auto point = [&](const Velt::PathElement& e) {
        return PointF{Snapped(e.values[0], scale, offset), Snapped(e.values[1], scale, offset)};
    };
    // Both edges are snapped and the size is their difference, so boxes that touch in script units
    // still touch in pixels. At scale 1.5 a box at 0 of width 1 covers pixels 0 to 2, and its
    // neighbour at 1 covers pixels 2 to 3. Snapping the width by itself could leave gaps or
    // overlaps.
    const auto box = [&](const Velt::PathElement& e) {
        const float left = Snapped(e.values[0], scale, offset);
        const float top = Snapped(e.values[1], scale, offset);
        return RectF{left, top, Snapped(e.values[0] + e.values[2], scale, offset) - left,
                     Snapped(e.values[1] + e.values[3], scale, offset) - top};
    };
    for (const auto word : elements) {
        const auto& element = *reinterpret_cast<const Velt::PathElement*>(word);
        switch (element.kind) {
        case Velt::kMoveToElement:
            path.MoveTo(point(element));
            break;
        case Velt::kLineToElement:
            path.LineTo(point(element));
            break;
        case Velt::kRectElement:
            path.AddRect(box(element));
            break;
        case Velt::kEllipseElement:
            path.AddEllipse(box(element));
            break;
        case Velt::kCloseElement:
            path.Close();
            break;
        default:
            break;
        }
    }
    return path;
}

// A script may draw text without a font; it then gets the body font of the current theme.
lumoui::scrivet::Font FontOf(Velt::UIFont* font)
{
    return font ? VeltDrawing::toFrameworkFont(*font)
                : lumoui::theme::CurrentTheme().FontFor(lumoui::theme::FontRole::kBody);
}

} // namespace

// --- the drawing surface ---

void VeltDrawingSurface::beginDraw()
{
    ++depth_;
}

void VeltDrawingSurface::endDraw()
{
    // A surplus call leaves the count at zero, so that the next pair still balances.
    if (depth_ > 0)
        --depth_;
}

void VeltDrawingSurface::fillPath(const JqCore::SimpleArray& elements, const Velt::BrushColorRecord& brush)
{
    if (!context_)
        return;
    // A fill has no line width to centre, so its edges go on pixel edges, with offset 0.
    context_->FillPath(PathOf(elements, context_->GetScale(), 0),
                       VeltDrawing::colorOf(brush.hasColor, brush.color, brush.themeIndex));
}

void VeltDrawingSurface::strokePath(const JqCore::SimpleArray& elements, const Velt::PenColorRecord& pen)
{
    // Written as a negation so that a width that is not a number is turned away along with zero
    // and negative ones.
    if (!context_ || !(pen.lineWidth > 0))
        return;
    // The width is snapped first, because the offset of the path depends on how many device pixels
    // the line really covers: 3 pixels give an offset of 0.5, 2 pixels give 0.
    const float scale = context_->GetScale();
    const float width = context_->SnapLineWidth(float(pen.lineWidth));
    // A line of an odd number of pixels is sharp on pixel centres, one of an even number on their edges.
    const bool odd = int(std::lround(width * scale)) % 2 == 1;
    lumoui::scrivet::Pen stroke;
    stroke.color = VeltDrawing::colorOf(pen.hasColor, pen.color, pen.themeIndex);
    stroke.width = width;
    context_->StrokePath(PathOf(elements, scale, odd ? 0.5f : 0), stroke);
}

void VeltDrawingSurface::drawImage(Velt::UIImage& image, std::uint32_t state, double x, double y, double width,
                                   double height)
{
    // Only our own image class can give a decoded picture; any other image, or a state without a
    // picture, draws nothing.
    auto* ours = dynamic_cast<VeltImage*>(&image);
    const auto picture = ours ? ours->picture(state) : nullptr;
    if (!context_ || !picture || !(width > 0) || !(height > 0))
        return;
    // The picture is stretched to the given rectangle, and drawn at half opacity while the node or
    // an ancestor is disabled.
    context_->DrawImage(*picture, RectF{float(x), float(y), float(width), float(height)},
                        node_.IsEnabledInTree() ? 1.f : 0.5f);
}

void VeltDrawingSurface::drawString(const JqCore::String& text, const Velt::PenColorRecord& pen, double x, double y,
                                    Velt::UIFont* font)
{
    if (!context_)
        return;
    const lumoui::scrivet::TextLayout layout(text.text(), FontOf(font));
    context_->DrawText(layout, PointF{float(x), float(y)},
                       VeltDrawing::colorOf(pen.hasColor, pen.color, pen.themeIndex));
}

void VeltDrawingSurface::drawMnemonicString(const JqCore::String& text, const Velt::PenColorRecord& pen, double x,
                                            double y, Velt::UIFont* font)
{
    // Our controls show no mnemonics; the mark is left out.
    drawString(Velt::stripMnemonic(text), pen, x, y, font);
}

void VeltDrawingSurface::drawFocusRing(double left, double top, double right, double bottom)
{
    if (!context_)
        return;
    const auto& theme = lumoui::theme::CurrentTheme();
    // The caller gives edges while the rectangle takes a size: left 10 and right 50 make a width
    // of 40.
    context_->FrameRect(RectF{float(left), float(top), float(right - left), float(bottom - top)},
                        theme.Color(ColorRole::kFocusRing), theme.GetMetrics().cornerRadius,
                        theme.GetMetrics().focusRingWidth);
}

void VeltDrawingSurface::drawOSControl()
{
    if (!context_)
        return;
    // The face of one of our controls in its present state.
    const auto& theme = lumoui::theme::CurrentTheme();
    // A node that is not a control has no look of its own and is drawn with the default one.
    const auto* control = dynamic_cast<const lumoui::controls::Control*>(&node_);
    const lumoui::controls::ControlLook look = control ? control->GetLook() : lumoui::controls::ControlLook{};
    // The order matters: disabled wins over pressed, and pressed over hovered, so a disabled
    // control never shows a reaction to the mouse.
    const ColorRole fill = !look.enabled  ? ColorRole::kFill
                           : look.pressed ? ColorRole::kPressedFill
                           : look.hovered ? ColorRole::kHoverFill
                                          : ColorRole::kFill;
    const float radius = theme.GetMetrics().cornerRadius;
    context_->FillRect(node_.GetLocalBounds(), theme.Color(fill), radius);
    context_->FrameRect(node_.GetLocalBounds(), theme.Color(ColorRole::kOutline), radius);
}

// --- the node ---

void VeltCustomNode::UI_DrawContent(Scrivet& context)
{
    // The widget can outlive its element, in which case there is nothing to ask for drawing.
    Velt::ElementBase* element = widget_.getElement();
    if (!element)
        return;
    JqCore::Variant graphics;
    element->getProperty(Velt::kVeProperty_Graphics, graphics);
    JqCore::LiveObject* object = graphics.getLiveObject();
    auto* drawing = object ? static_cast<Velt::UIGraphics*>(object->getAs(Velt::UIGraphics::kTag)) : nullptr;
    // The cast relies on the widget returning a drawing surface of this class for that interface
    // kind.
    auto* surface = static_cast<VeltDrawingSurface*>(widget_.getInterface(Velt::UIWidgetDrawingInterface::kKind));
    if (!drawing || !surface)
        return;
    // Without a factory or platform services the key state keeps its initial values, and drawing
    // goes on.
    Velt::KeyState keys;
    if (const Velt::Factory* factory = Velt::Factory::getFactory())
        if (const Velt::PlatformServices* services = factory->getPlatformServices())
            services->getKeyboardState(keys);
    const lumoui::controls::ControlLook look = GetLook();
    const auto saved = context.Save();
    // The surface draws only between this call and the unbinding below. The catch block lets a
    // script runtime error reach the unbinding too, so the surface does not keep a pointer to a
    // context whose paint has ended.
    surface->bind(&context);
    try {
        drawing->draw(look.hovered, look.pressed, false, false, HasKeyboardFocus(), keys.getModifiers(),
                      keys.getModes());
    } catch (const Velt::RuntimeError&) {
        // A widget without its element draws nothing.
    }
    surface->bind(nullptr);
}

bool VeltCustomNode::UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // Only a press on this node itself counts; events aimed at another node take the base class's
    // course.
    if (&target != this)
        return Control::UI_DoMouseDown(target, event);
    SetPressed(true);
    return true;
}

bool VeltCustomNode::UI_DoMouseUp(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event)
{
    // A release without a press that began here is not taken as ours, and goes to the base class.
    if (&target != this || !IsPressed())
        return Control::UI_DoMouseUp(target, event);
    SetPressed(false);
    return true;
}

// --- the title node ---

void VeltTitleNode::UI_DrawContent(Scrivet& context)
{
    widget_.drawTitle(context);
}
