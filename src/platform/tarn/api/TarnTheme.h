#pragma once

// The library's theme: named floats, booleans, fonts, brushes and strings that its drawing reads. Keys carry their
// kind as a prefix ("float:", "bool:", "font:", "brush:", "string:").

#include "platform/tarn/api/TarnTypes.h"

#include <cstddef>

#define TARN_FLOAT_FLOATINGDOCUMENT_STATUSBAR_HEIGHT "float:statusbar.height"
#define TARN_FLOAT_APPLICATIONCONTAINER_STATUSBAR_HEIGHT "float:application.statusbar.height"
#define TARN_FLOAT_PALETTETAB_HEIGHT "float:ui.tabgroup.palettetab.height"
#define TARN_FLOAT_DOCUMENTTAB_HEIGHT "float:ui.tabgroup.documenttab.height"
#define TARN_BOOL_WIN_USE_LEGACY_TABPANE_INVALIDATION "bool:win.tabpane.use.legacy.invalidation"
/// The tip of a palette's menu button, in the application's language.
#define TARN_STRING_TOOLTIP_PALETTE_MENU "string:tooltip.palette.menu"
/// The tips of a docked pane's button that collapses it to icons, and of the same button once it has.
#define TARN_STRING_TOOLTIP_TABPANE_COLLAPSE "string:tooltip.tabpane.collapse"
#define TARN_STRING_TOOLTIP_TABPANE_EXPAND "string:tooltip.tabpane.expand"

/// The brushes that draw text: first those of its shadows, then those of its labels. The application's theme gives
/// every one of them a value.
inline constexpr const char* kTarnThemeTextBrushes[] = {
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

/// The fonts that text is drawn in; the application's theme gives every one of them a value.
inline constexpr const char* kTarnThemeTextFonts[] = {
    "font:text.control.title",
    "font:text.document.title",
    "font:text.workspaceselector.value.antialias",
    "font:text.menubar",
};

/// A theme font. The texts belong to the theme and stay valid until the font is next changed.
struct TarnFontDefinition {
    float size = 0;
    const char16_t* faceName = nullptr;
    const char16_t* secondName = nullptr;
};

/// A theme brush: kind 1 is a colour given by `value` ("color:#rrggbb", "color:invisible").
struct TarnBrushDefinition {
    std::uint8_t kind = 0;
    std::uint8_t flag = 0;
    const char* value = nullptr;
    std::uint32_t word = 0;
    double real = 0;
};

TARNResult TarnThemeChangeFloat(const char* key, float value);
TARNResult TarnThemeGetFloat(const char* key, float* value);
bool TarnThemeHasBoolean(const char* key);
TARNResult TarnThemeChangeBoolean(const char* key, bool value);
TARNResult TarnThemeGetBoolean(const char* key, bool* value);
/// Installs the application's own look over the library's defaults.
TARNResult TarnThemeInstallVorelleTheme();
TARNResult TarnThemeGetFont(const char* key, TarnFontDefinition* font);
TARNResult TarnThemeChangeFont(const char* key, const TarnFontDefinition* font);
TARNResult TarnThemeGetBrushDefinition(const char* key, TarnBrushDefinition* brush);
TARNResult TarnThemeChangeBrushDefinition(const char* key, const TarnBrushDefinition* brush);
/// A text that the library shows, given in the application's language; the library keeps a copy.
TARNResult TarnThemeChangeString(const char* key, const char16_t* text);
