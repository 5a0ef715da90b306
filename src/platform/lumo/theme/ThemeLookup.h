#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <array>
#include <cstdint>
#include <string>

/// The current theme as code outside the framework asks for it: colours by interface-colour number, and the fonts
/// of each font role by number.
namespace lm_utils {

/// The colour that the current theme gives the number; a number without a colour is answered with opaque black.
[[nodiscard]] lumoui::ColorRGBA GetThemeColor(std::int64_t colorNumber);

/// The two faces of one font role: index 0 is the role's own, index 1 its compact form.
class ThemeFonts {
public:
    ThemeFonts() = default;
    ThemeFonts(std::string name, float size, std::string compactName, float compactSize);

    /// Empty for an index other than 0 or 1.
    [[nodiscard]] const std::string& GetFontName(int index) const;
    /// 0 for an index other than 0 or 1.
    [[nodiscard]] float GetFontSize(int index) const;

private:
    std::array<std::string, 2> names_;
    std::array<float, 2> sizes_{};
};

/// The fonts of font role `theme` (0 small, 1 body, 2 heading) in the current theme, with the style numbers of its
/// plain and its emphasised text (0 normal, 1 bold, 2 italic, 3 bold italic). False for a role the theme lacks.
bool GetThemeData(int theme, ThemeFonts& fonts, std::int16_t& plainStyle, std::int16_t& emphasisStyle);

} // namespace lm_utils
