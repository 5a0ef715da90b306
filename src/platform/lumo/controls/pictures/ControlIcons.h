#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <string_view>

namespace lumoui::controls {

/// The small pictures that controls are drawn with, from our own SVG files, tinted to the colour they are drawn in.
enum class ControlIcon { kCheck, kMixed, kRadioDot, kChevronDown, kChevronRight, kChevronUp, kGear };

/// The icon's file name, without its extension.
[[nodiscard]] std::string_view ControlIconName(ControlIcon icon);
/// Whether the icon's picture is built in; false only for a build that lost its file.
[[nodiscard]] bool HasControlIcon(ControlIcon icon);
/// Sharp at every scale: the picture is drawn afresh for each size of pixels.
void DrawControlIcon(Scrivet& context, ControlIcon icon, const RectF& box, ColorRGBA color);

} // namespace lumoui::controls
