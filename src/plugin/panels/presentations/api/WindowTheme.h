#pragma once

// The fonts that the theme gives the windows that the palette library shows: palettes take the panel role, document
// windows the document-window role.

#include "hostlib/appearance/InterfaceFontInfo.h"

#include <array>

/// The theme's font role of panels in palettes.
inline constexpr int kPanelWindowTheme = 1;
/// The theme's font role of document windows.
inline constexpr int kDocumentWindowTheme = 2;

/// Gives the window the plain and the emphasised face of the theme's font role, in that order; false for a role the
/// theme lacks, which leaves the fonts as they were.
bool SetThemeForWindow(std::array<InterfaceFontInfo, 2>& fonts, int theme);
