#pragma once

// The library's theme values by name: floats, booleans, fonts, brushes and strings. It starts with the library's
// defaults; an application's theme is laid over them key by key.

#include <map>
#include <optional>
#include <span>
#include <string>

namespace tarn {

struct ThemeFont {
    float size = 0;
    std::u16string faceName;
    std::u16string secondName;
};

struct ThemeBrush {
    std::uint8_t kind = 1;
    std::uint8_t flag = 0;
    std::string value;
    std::uint32_t word = 0;
    double real = 0;
};

class ThemeStore {
public:
    ThemeStore();

    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    [[nodiscard]] std::optional<float> Float(const std::string& key) const;
    [[nodiscard]] float FloatOr(const std::string& key, float fallback) const { return Float(key).value_or(fallback); }
    void SetBoolean(const std::string& key, bool value) { booleans_[key] = value; }
    [[nodiscard]] std::optional<bool> Boolean(const std::string& key) const;
    void SetFont(const std::string& key, ThemeFont font) { fonts_[key] = std::move(font); }
    [[nodiscard]] const ThemeFont* Font(const std::string& key) const;
    void SetBrush(const std::string& key, ThemeBrush brush) { brushes_[key] = std::move(brush); }
    [[nodiscard]] const ThemeBrush* Brush(const std::string& key) const;
    void SetString(const std::string& key, std::u16string text) { strings_[key] = std::move(text); }
    /// Empty for a string the application never gave.
    [[nodiscard]] std::u16string String(const std::string& key) const;

    /// The application's own look: a face for each of its text fonts and a colour for each of its text brushes, those
    /// named for shadows translucent.
    void InstallApplicationTheme(std::span<const char* const> textBrushes, std::span<const char* const> textFonts);

private:
    std::map<std::string, float> floats_;
    std::map<std::string, bool> booleans_;
    std::map<std::string, ThemeFont> fonts_;
    std::map<std::string, ThemeBrush> brushes_;
    std::map<std::string, std::u16string> strings_;
};

} // namespace tarn
