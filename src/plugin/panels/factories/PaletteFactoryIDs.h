#pragma once

// The implementations and bosses of the palette kinds.

#include "hostlib/object_model/Registration.h"
#include "plugin/panels/api/IPaletteFactory.h"

inline constexpr ImplementationOf<IPaletteFactory> kDockPaletteFactoryImpl{91328};
inline constexpr ImplementationOf<IPaletteFactory> kTablessPaletteFactoryImpl{91326};
inline constexpr ImplementationOf<IPaletteFactory> kFloatingTabPaletteFactoryImpl{506};
inline constexpr ImplementationOf<IPaletteFactory> kPaletteLeafPaletteFactoryImpl{91347};

inline constexpr auto kDockPaletteBoss = IdFromName<ClassID>("DockPaletteBoss");
inline constexpr auto kTablessPaletteBoss = IdFromName<ClassID>("TablessPaletteBoss");
inline constexpr auto kFloatingTabPaletteBoss = IdFromName<ClassID>("FloatingTabPaletteBoss");
inline constexpr auto kPaletteLeafPaletteBoss = IdFromName<ClassID>("PaletteLeafPaletteBoss");

/// Whether the product's feature set offers control-bar panes in docks: its high byte is 0x02 or 0xFF.
[[nodiscard]] bool HasControlBarPaneFeatureSet();
