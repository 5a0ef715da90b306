#pragma once

#include <cstdint>

/// What a palette-library container is.
enum class PaletteRefType : std::int32_t {
    kNone = 0,
    kTabGroupCluster = 2, ///< A floating palette.
    kDock = 3,
    kToolbar = 4,
    kControlBar = 5,
    kTabPane = 6,
    kTabGroup = 7,
    kTabPanelContainer = 8,
    kControlBarPane = 9,
};

/// The host's reference to a container of the palette library: its type and the library's handle for it.
struct PaletteRef {
    PaletteRefType type = PaletteRefType::kNone;
    void* control = nullptr;

    /// Neither a type nor a handle.
    [[nodiscard]] bool IsEmpty() const { return type == PaletteRefType::kNone && control == nullptr; }
    /// Both a type and a handle.
    [[nodiscard]] bool IsValid() const { return type != PaletteRefType::kNone && control != nullptr; }

    friend bool operator==(const PaletteRef&, const PaletteRef&) = default;
};
