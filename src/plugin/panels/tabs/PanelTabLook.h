#pragma once

// The interface's colours and fonts by their numbers, as the panel tabs and their tab area draw in them, and whether
// large panel tabs are in use.

#include "platform/lumo/scrivet/Font.h"
#include "platform/lumo/scrivet/Types.h"
#include "plugin/panels/tabs/PanelTabMetrics.h"

#include <cstdint>

namespace panel_tab_look {

[[nodiscard]] lumoui::ColorRGBA ColorOf(std::int32_t colorNumber);
[[nodiscard]] inline lumoui::ColorRGBA ColorOf(panel_tab::Colour colour)
{
    return ColorOf(static_cast<std::int32_t>(colour));
}
[[nodiscard]] lumoui::scrivet::Font FontOf(panel_tab::Font font);
/// As the interface preferences say; small tabs while they cannot be read.
[[nodiscard]] bool LargeTabs();

} // namespace panel_tab_look
