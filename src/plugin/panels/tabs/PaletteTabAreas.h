#pragma once

// Puts a tab area, with a panel tab for each open palette, in the tab strip of every tab group of the palette library:
// the library asks it how wide each tab is, has it draw the tabs and asks it for their tips, while a press on a tab
// still selects or drags it there.

#include "platform/tarn/api/TarnTypes.h"

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

/// Hands the library the tab areas; every strip is drawn by them from then on.
void InstallPaletteTabAreas();
/// Takes them back and lets every tab area go, before the object model does.
void RemovePaletteTabAreas();

/// The tab area of a tab group, its tabs as the group's palettes are now, laid out along a strip `width` units wide;
/// made on first use. Empty for anything but a tab group.
[[nodiscard]] InterfacePtr<IControlView> TabAreaOfGroup(TarnControlRef group, float width);
