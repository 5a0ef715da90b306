#pragma once

// Each palette's own data inside the library's bookmark: a palette-leaf element naming its panel, written when the
// library takes a bookmark and read back, inside a document of its own, when the library restores the palette.

#include "hostlib/widgets/panels/PaletteRef.h"

#include <string>

class IControlView;

/// The data of `palette`, which holds `panel`; empty when there is nothing to keep.
[[nodiscard]] std::u16string GeneratePalettePersistData(const PaletteRef& palette);

struct PaletteRestoreResult {
    /// The container that now holds the panel; empty when the data named no panel this installation has.
    PaletteRef palette;
    bool sized = false;
};

/// Where the library restores a tab panel's palette: the widget it goes into and the size it is to have there.
struct PaletteRestoreParent {
    void* widget = nullptr;
    float width = 0;
    float height = 0;
};

/// Puts the panel that `text` names into a container of `type`, as the library restores a palette of that kind.
/// A closed tab panel's palette whose panel is not made yet, under `parent`, gets a placeholder leaf in its place
/// instead, which the panel takes once it is made; `sized` is then set.
[[nodiscard]] PaletteRestoreResult RestorePalettePersistData(std::u16string_view text, PaletteRefType type, bool closed,
                                                             const PaletteRestoreParent* parent = nullptr);
