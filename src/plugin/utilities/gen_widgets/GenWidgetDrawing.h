#pragma once

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_Node.h"

#include <cstdint>
#include <string>

// What the generative widgets share of their drawing: the interface colours by number, rounded shapes whose corners
// are rounded one by one, and the index that a tile or a row carries in its node id.

namespace GenWidgetDrawing {

using lumoui::ColorRGBA;
using lumoui::RectF;
using lumoui::Scrivet;

/// What a widget draws in when the interface has no colour for it: plainly wrong, so that it is seen and mended.
inline constexpr ColorRGBA kMissingColor{1, 0, 0, 1};

/// Interface colour `number` from the session's colours, opaque; `kMissingColor` when there is none.
[[nodiscard]] ColorRGBA InterfaceColor(int32_t number);
/// The same through the colours' 16-bit channels.
[[nodiscard]] ColorRGBA InterfaceColor16(int32_t number);

/// Which corners are rounded, in the order top left, bottom left, top right, bottom right.
struct Corners {
    bool topLeft = true;
    bool bottomLeft = true;
    bool topRight = true;
    bool bottomRight = true;
};
inline constexpr Corners kAllCorners{};

void DrawRoundedFill(Scrivet& context, const RectF& rect, ColorRGBA color, float radius, Corners corners = kAllCorners);
/// The line lies inside the rectangle.
void DrawOutline(Scrivet& context, const RectF& rect, ColorRGBA color, float radius, Corners corners, float lineWidth);

/// Makes a widget's node as large as `size`, drawn by `draw` in place of its own look. The function must ask nothing
/// of the widget's view, which its node may outlive.
void DrawWidgetItself(lumoui::ui::UI_Node* node, lumoui::SizeF size, lumoui::ui::UI_Node::CustomDrawFunction draw);

/// Saves the drawing state and draws smoothly until it goes, as the widgets that draw themselves do.
class SmoothDrawing {
public:
    explicit SmoothDrawing(Scrivet& context);

private:
    lumoui::scrivet::SavedState saved_;
};

/// The number after the first "_" of a node id; throws `std::invalid_argument` when there is none, and
/// `std::out_of_range` when it does not fit.
[[nodiscard]] int32_t IndexFromNodeId(const std::string& id);

} // namespace GenWidgetDrawing
