/*
 * Holds theme values in one map for each type of value and looks them up by key. An absent key
 * gives nullopt, null or an empty string, depending on the type. The constructor supplies the
 * default measures; InstallApplicationTheme adds brushes, fonts and a flag.
 */
#include "platform/tarn/view/ThemeStore.h"

namespace tarn {

ThemeStore::ThemeStore()
{
    // The type prefix is part of the key, so Float must be given the full text.
    floats_["float:ui.tabgroup.palettetab.height"] = 20;
    floats_["float:ui.tabgroup.documenttab.height"] = 19;
    floats_["float:statusbar.height"] = 16;
    floats_["float:application.statusbar.height"] = 16;
    floats_["float:tabpane.iconic.length"] = 36;
}

std::optional<float> ThemeStore::Float(const std::string& key) const
{
    const auto found = floats_.find(key);
    return found == floats_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<bool> ThemeStore::Boolean(const std::string& key) const
{
    const auto found = booleans_.find(key);
    return found == booleans_.end() ? std::nullopt : std::optional(found->second);
}

// Points into the store: it must not outlive it, and installing the same key again changes the
// font it shows.
const ThemeFont* ThemeStore::Font(const std::string& key) const
{
    const auto found = fonts_.find(key);
    return found == fonts_.end() ? nullptr : &found->second;
}

const ThemeBrush* ThemeStore::Brush(const std::string& key) const
{
    const auto found = brushes_.find(key);
    return found == brushes_.end() ? nullptr : &found->second;
}

std::u16string ThemeStore::String(const std::string& key) const
{
    const auto found = strings_.find(key);
    return found == strings_.end() ? std::u16string() : found->second;
}

void ThemeStore::InstallApplicationTheme(std::span<const char* const> textBrushes,
                                         std::span<const char* const> textFonts)
{
    // Keys containing "shadow", in lower case, get the shadow colour, all others the text colour;
    // existing entries are overwritten.
    for (const char* key : textBrushes)
        brushes_[key] = {1, 1, std::string(key).find("shadow") != std::string::npos ? "color:#00000040" : "color:text"};
    for (const char* key : textFonts)
        fonts_[key] = {11, u"Sans", u""};
    booleans_["bool:win.tabpane.use.legacy.invalidation"] = false;
}

} // namespace tarn
