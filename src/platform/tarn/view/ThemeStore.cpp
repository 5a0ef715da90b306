#include "platform/tarn/view/ThemeStore.h"

namespace tarn {

namespace {

// The brushes that draw text and its shadow; the application gives every one of them a value.
constexpr const char* kTextBrushes[] = {
    "brush:ui.text.shadow.lower.fill-active",
    "brush:ui.text.shadow.upper.fill-active",
    "brush:ui.text.shadow.lower.fill-inactive",
    "brush:ui.text.shadow.upper.fill-inactive",
    "brush:ui.text.shadow.lower.fill-selected",
    "brush:ui.text.shadow.upper.fill-selected",
    "brush:ui.text.shadow.lower.fill-active.alt",
    "brush:ui.text.shadow.upper.fill-active.alt",
    "brush:ui.text.shadow.lower.fill-inactive.alt",
    "brush:ui.text.shadow.upper.fill-inactive.alt",
    "brush:ui.text.label.fill-menu.alt.lower",
    "brush:ui.text.label.fill-menu.alt.upper",
    "brush:tabpane.iconic.palette.text.shadow.upper",
    "brush:tabpane.iconic.palette.text.shadow.lower",
    "brush:ui.text.label.fill-active",
    "brush:ui.text.label.fill-active.alt",
    "brush:ui.text.label.fill-inactive",
    "brush:ui.text.label.fill-inactive.alt",
    "brush:ui.text.label.fill-menu",
    "brush:ui.text.label.fill-menu.alt",
    "brush:tabpane.iconic.palette.text.label",
};

constexpr const char* kTextFonts[] = {
    "font:text.control.title",
    "font:text.document.title",
    "font:text.workspaceselector.value.antialias",
    "font:text.menubar",
};

} // namespace

ThemeStore::ThemeStore()
{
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

void ThemeStore::InstallApplicationTheme()
{
    for (const char* key : kTextBrushes)
        brushes_[key] = {1, 1, std::string(key).find("shadow") != std::string::npos ? "color:#00000040" : "color:text"};
    for (const char* key : kTextFonts)
        fonts_[key] = {11, u"Sans", u""};
    booleans_["bool:win.tabpane.use.legacy.invalidation"] = false;
}

} // namespace tarn
