#pragma once

// Makes containers of one palette kind in the palette library: the host names the type it wants, the parent and the
// type's own parameter, and finds every kind through the providers of `kPaletteFactoryService`.

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/widgets/panels/PaletteRef.h"

#include <cstdint>
#include <span>

/// The service under which every palette kind registers.
inline constexpr ServiceID kPaletteFactoryService{275};

/// What a caller asks of a factory: the type it wants and one value of that type's own (a dock's location, a tab
/// pane's mode, a toolbar's size variant).
struct CreationParameters {
    PaletteRefType type = PaletteRefType::kNone;
    std::int32_t value = 0;
};

class IPaletteFactory : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPaletteFactory");

    /// Kits: the tab panel (257) and the vertical-wide bar (258).
    static constexpr std::int32_t kTabPanelKit = 257;
    static constexpr std::int32_t kVerticalWideKit = 258;

    [[nodiscard]] virtual bool CanCreate(PaletteRefType type) const = 0;
    /// The kit of `kits` that this kind shows a panel with, and in `type` the container it makes for it; 0 for none.
    [[nodiscard]] virtual std::int32_t SelectKit(std::span<const std::int32_t> kits, PaletteRefType& type) const = 0;
    /// A new container of `type` in `container` (empty for top-level ones); empty on failure.
    [[nodiscard]] virtual PaletteRef Create(PaletteRefType type, const PaletteRef& container,
                                            const CreationParameters* parameters) = 0;
    /// Whether this kind claims containers of `type`.
    [[nodiscard]] virtual bool HandlesType(PaletteRefType type) const = 0;
};
