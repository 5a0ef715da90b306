#pragma once

// The library's theme: named floats, booleans, fonts and brushes that its drawing reads. Keys carry their kind as a
// prefix ("float:", "bool:", "font:", "brush:").

#include "platform/tarn/api/TarnTypes.h"

#define TARN_FLOAT_FLOATINGDOCUMENT_STATUSBAR_HEIGHT "float:statusbar.height"
#define TARN_FLOAT_APPLICATIONCONTAINER_STATUSBAR_HEIGHT "float:application.statusbar.height"
#define TARN_FLOAT_PALETTETAB_HEIGHT "float:ui.tabgroup.palettetab.height"
#define TARN_FLOAT_DOCUMENTTAB_HEIGHT "float:ui.tabgroup.documenttab.height"
#define TARN_BOOL_WIN_USE_LEGACY_TABPANE_INVALIDATION "bool:win.tabpane.use.legacy.invalidation"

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
