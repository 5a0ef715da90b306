/*
 * Answers colour and font questions by number from the theme that is current at the time of the
 * call. Results are copies, so a caller must ask again after the theme changes.
 */
#include "platform/lumo/theme/ThemeLookup.h"

#include "platform/lumo/theme/ThemeManager.h"

namespace lm_utils {

namespace {

constexpr std::int16_t kBoldBit = 1;
constexpr std::int16_t kItalicBit = 2;

std::int16_t StyleOf(const lumoui::scrivet::Font& font)
{
    std::int16_t style = 0;
    // Semi-bold already counts as bold, since the style number has no weight between.
    if (font.weight >= lumoui::scrivet::FontWeight::kSemiBold)
        style |= kBoldBit;
    if (font.italic)
        style |= kItalicBit;
    return style;
}

} // namespace

lumoui::ColorRGBA GetThemeColor(std::int64_t colorNumber)
{
    return lumoui::theme::CurrentTheme().ColorByNumber(colorNumber).value_or(lumoui::scrivet::kBlack);
}

ThemeFonts::ThemeFonts(std::string name, float size, std::string compactName, float compactSize)
    : names_{std::move(name), std::move(compactName)}
    , sizes_{size, compactSize}
{
}

const std::string& ThemeFonts::GetFontName(int index) const
{
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return index == 0 || index == 1 ? names_[index] : none;
}

float ThemeFonts::GetFontSize(int index) const
{
    return index == 0 || index == 1 ? sizes_[index] : 0;
}

bool GetThemeData(int theme, ThemeFonts& fonts, std::int16_t& plainStyle, std::int16_t& emphasisStyle)
{
    // Must come before the cast: the theme indexes its font arrays by role without a check. On
    // false the output arguments keep their values.
    if (theme < 0 || theme >= static_cast<int>(lumoui::theme::kFontRoleCount))
        return false;
    const auto role = static_cast<lumoui::theme::FontRole>(theme);
    const auto& current = lumoui::theme::CurrentTheme();
    const auto& font = current.FontFor(role);
    const auto& compact = current.CompactFontFor(role);
    fonts = ThemeFonts(font.family, font.size, compact.family, compact.size);
    plainStyle = StyleOf(font);
    // A heading is semi-bold, so its plain style has the bold bit already and both styles are
    // equal.
    emphasisStyle = static_cast<std::int16_t>(plainStyle | kBoldBit);
    return true;
}

} // namespace lm_utils
