#include "hostlib/menus/MenuColors.h"

#include <array>

namespace menucolors {

std::optional<lumoui::scrivet::ColorRGBA> Tint(std::uint32_t index)
{
    // Strong enough to tell apart on the dark theme and the light one, faint enough to keep the text readable.
    static constexpr std::array<std::uint32_t, kCount> kColors{0x3D7BE0, 0x8A8F98, 0x3FA65A, 0xE08A2E,
                                                               0xD94B4B, 0x9B5BD6, 0xD9B52B};
    if (index >= kCount)
        return std::nullopt;
    return lumoui::scrivet::ColorRGBA::FromHex(kColors[index], 0.45F);
}

} // namespace menucolors
