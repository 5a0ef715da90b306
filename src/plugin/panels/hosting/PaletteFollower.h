#pragma once

// Keeps a panel's wrapper window over its palette: the palette library lays palettes out, but knows nothing of the
// windows that show their content.

/// Places the wrapper of the panel in `palette` over the palette now, and again whenever the palette moves, changes
/// size, or is shown or hidden.
void FollowPaletteWithWrapper(void* palette);
/// Places the wrapper once: in the window that shows the palette, at the palette's bounds, shown while the palette
/// can be seen and hidden otherwise.
void PlaceWrapperOverPalette(void* palette);
