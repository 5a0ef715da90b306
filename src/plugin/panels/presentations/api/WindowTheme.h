#pragma once

// The fonts that the theme gives the windows that the palette library shows: palettes take the panel role, document
// windows the document-window role.

#include "hostlib/appearance/InterfaceFontInfo.h"
#include "platform/lumo/theme/ThemeLookup.h"

#include <array>
#include <cstdint>

/// The theme's font role of panels in palettes.
inline constexpr int kPanelWindowTheme = 1;
/// The theme's font role of document windows.
inline constexpr int kDocumentWindowTheme = 2;

/// Gives the window the plain and the emphasised face of the theme's font role, in that order; false for a role the
/// theme lacks, which leaves the fonts as they were.
inline bool SetThemeForWindow(std::array<InterfaceFontInfo, 2>& fonts, int theme)
{
    lm_utils::ThemeFonts faces;
    std::int16_t plain = 0;
    std::int16_t emphasis = 0;
    if (!lm_utils::GetThemeData(theme, faces, plain, emphasis))
        return false;
    const ZqString name = ZqString::Literal(faces.GetFontName(0));
    const auto size = static_cast<std::int32_t>(faces.GetFontSize(0));
    fonts = {InterfaceFontInfo{name, size, static_cast<InterfaceFontStyle>(plain)},
             InterfaceFontInfo{name, size, static_cast<InterfaceFontStyle>(emphasis)}};
    return true;
}
