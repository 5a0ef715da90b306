#include "platform/lumo/theme/Theme.h"

#include <utility>

namespace lumoui::theme {

namespace {

using Palette = std::array<ColorRGBA, kColorRoleCount>;

// In the order of ColorRole. Calm and low in contrast between surfaces, high between text and its ground.
constexpr Palette kDarkPalette{
    ColorRGBA::FromHex(0x1E1F22), ColorRGBA::FromHex(0x2B2D31), ColorRGBA::FromHex(0x35373C),
    ColorRGBA::FromHex(0x404249), ColorRGBA::FromHex(0x32415E), ColorRGBA::FromHex(0x4A4D55),
    ColorRGBA::FromHex(0xE3E5E8), ColorRGBA::FromHex(0x7A7E87), ColorRGBA::FromHex(0x4C8DFF),
    ColorRGBA::FromHex(0x6FA8FF), ColorRGBA::FromHex(0x2F5AA8), ColorRGBA::FromHex(0x18191C),
    ColorRGBA::FromHex(0x4A4D55),
};

constexpr Palette kLightPalette{
    ColorRGBA::FromHex(0xF3F4F6), ColorRGBA::FromHex(0xFFFFFF), ColorRGBA::FromHex(0xEAECEF),
    ColorRGBA::FromHex(0xDDE0E5), ColorRGBA::FromHex(0xD6E4FF), ColorRGBA::FromHex(0xC4C8CF),
    ColorRGBA::FromHex(0x1F2328), ColorRGBA::FromHex(0x9AA0A8), ColorRGBA::FromHex(0x2F6FEB),
    ColorRGBA::FromHex(0x2F6FEB), ColorRGBA::FromHex(0xB9D1FF), ColorRGBA::FromHex(0xCDD1D7),
    ColorRGBA::FromHex(0xA3A8B0),
};

// The interface-colour numbers that custom-drawn host controls use.
constexpr std::pair<std::int64_t, ColorRole> kNumberedColors[] = {
    {3, ColorRole::kFill},
    {77, ColorRole::kHoverFill},
    {78, ColorRole::kCheckedFill},
    {57, ColorRole::kOutline},
    {55, ColorRole::kText},
    {63, ColorRole::kRecessedFill},
    // A tab strip's ground, a tab's outline, and a tab under the mouse.
    {2, ColorRole::kBackground},
    {12, ColorRole::kOutline},
    {16, ColorRole::kHoverFill},
};

/// The roles that a theme answers with another. The touch workspace's bars and palettes are drawn on the control
/// ground, so what sits in them and asks for a window's ground gets theirs.
struct RoleInstead {
    int theme;
    ColorRole role;
    ColorRole instead;
};
constexpr RoleInstead kRolesInstead[] = {
    {kTouchContainerTheme, ColorRole::kBackground, ColorRole::kFill},
    {kTouchPanelTheme, ColorRole::kBackground, ColorRole::kFill},
};

} // namespace

ColorRole RoleInTheme(int theme, ColorRole role)
{
    for (const RoleInstead& entry : kRolesInstead)
        if (entry.theme == theme && entry.role == role)
            return entry.instead;
    return role;
}

Theme::Theme(ThemeKind kind, std::string_view name, const Palette& colors)
    : kind_(kind)
    , name_(name)
    , colors_(colors)
{
    fonts_[static_cast<std::size_t>(FontRole::kSmall)] = {.size = 10};
    fonts_[static_cast<std::size_t>(FontRole::kBody)] = {.size = 12};
    fonts_[static_cast<std::size_t>(FontRole::kHeading)] = {.size = 15, .weight = scrivet::FontWeight::kSemiBold};
    compactFonts_[static_cast<std::size_t>(FontRole::kSmall)] = {.size = 9};
    compactFonts_[static_cast<std::size_t>(FontRole::kBody)] = {.size = 10};
    compactFonts_[static_cast<std::size_t>(FontRole::kHeading)] = {.size = 12,
                                                                   .weight = scrivet::FontWeight::kSemiBold};
}

const Theme& Theme::Dark()
{
    static const Theme theme(ThemeKind::kDark, "dark", kDarkPalette);
    return theme;
}

const Theme& Theme::Light()
{
    static const Theme theme(ThemeKind::kLight, "light", kLightPalette);
    return theme;
}

const Theme& Theme::Of(ThemeKind kind)
{
    return kind == ThemeKind::kLight ? Light() : Dark();
}

std::optional<ColorRGBA> Theme::ColorByNumber(std::int64_t number) const
{
    for (const auto& [known, role] : kNumberedColors) {
        if (known == number)
            return Color(role);
    }
    return std::nullopt;
}

} // namespace lumoui::theme
