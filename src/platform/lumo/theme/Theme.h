#pragma once

#include "platform/lumo/scrivet/Font.h"
#include "platform/lumo/scrivet/Types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// The look of the interface: colours, fonts and measures, in a dark and a light variant.
namespace lumoui::theme {

enum class ThemeKind { kDark = 0, kLight = 1 };

/// What a colour is for. Controls ask by role, never by value, so that a change of theme reaches them all.
enum class ColorRole {
    kBackground,   ///< Behind everything in a window.
    kFill,         ///< A control at rest.
    kHoverFill,    ///< A control under the mouse.
    kPressedFill,  ///< A control being pressed.
    kCheckedFill,  ///< A control that is on.
    kOutline,      ///< The edge of a control or a field.
    kText,         ///< Text and icons.
    kDisabledText, ///< Text and icons of a control that takes no input.
    kAccent,       ///< The one control that matters most, and what is on.
    kFocusRing,    ///< Around the control that has the keyboard, after keyboard use.
    kSelection,    ///< Behind selected text and rows.
    kRecessedFill, ///< Set back behind what is in front: a tab at rest, the grip dots on a bar.
    kFloatingEdge, ///< Around a palette that floats over the documents, whose pages may be as light as its fill.
};
inline constexpr std::size_t kColorRoleCount = 13;

/// The themes that parts of the interface take (`UI_Node::UI_SetThemeID`). Each is the current look, dark or light,
/// with some colour roles answered by others, so that a part matches what it sits in.
enum ThemeID : int {
    kApplicationTheme = 0,
    kPanelTheme = 1,
    kDocumentWindowTheme = 2,
    /// A container of the touch window: its ground is a bar's, not a window's.
    kTouchContainerTheme = 3,
    /// A panel of the host's shown in a touch bar or a touch palette: it lies on the container's ground.
    kTouchPanelTheme = 4,
};

/// The role whose colour `role` takes in the theme; the role itself in a theme that answers it as it is, and in one
/// that is not known.
[[nodiscard]] ColorRole RoleInTheme(int theme, ColorRole role);

enum class FontRole { kSmall = 0, kBody = 1, kHeading = 2 };
inline constexpr std::size_t kFontRoleCount = 3;

/// Every length is a whole number of grid steps, so that controls line up wherever they are placed.
struct Metrics {
    float grid = 4;
    float controlHeight = 24;
    float cornerRadius = 4;
    float padding = 8;
    float focusRingWidth = 2;

    /// `steps` of the grid.
    [[nodiscard]] constexpr float Spacing(float steps) const { return steps * grid; }
};

/// One complete look. Themes are values: the current one is chosen through the ThemeManager.
class Theme {
public:
    [[nodiscard]] static const Theme& Dark();
    [[nodiscard]] static const Theme& Light();
    [[nodiscard]] static const Theme& Of(ThemeKind kind);

    [[nodiscard]] ThemeKind Kind() const { return kind_; }
    [[nodiscard]] std::string_view Name() const { return name_; }
    [[nodiscard]] ColorRGBA Color(ColorRole role) const { return colors_[static_cast<std::size_t>(role)]; }
    /// The colour of the role in a part of the interface that takes that theme (`ThemeID`).
    [[nodiscard]] ColorRGBA ColorFor(int theme, ColorRole role) const { return Color(RoleInTheme(theme, role)); }
    [[nodiscard]] const scrivet::Font& FontFor(FontRole role) const { return fonts_[static_cast<std::size_t>(role)]; }
    /// The same face a step smaller, for secondary text where space is short.
    [[nodiscard]] const scrivet::Font& CompactFontFor(FontRole role) const
    {
        return compactFonts_[static_cast<std::size_t>(role)];
    }
    [[nodiscard]] const Metrics& GetMetrics() const { return metrics_; }

    /// Host widgets name their colours by interface-colour number; the numbers with a role here are answered.
    [[nodiscard]] std::optional<ColorRGBA> ColorByNumber(std::int64_t number) const;

private:
    Theme(ThemeKind kind, std::string_view name, const std::array<ColorRGBA, kColorRoleCount>& colors);

    ThemeKind kind_;
    std::string_view name_;
    std::array<ColorRGBA, kColorRoleCount> colors_;
    std::array<scrivet::Font, kFontRoleCount> fonts_;
    std::array<scrivet::Font, kFontRoleCount> compactFonts_;
    Metrics metrics_;
};

} // namespace lumoui::theme
