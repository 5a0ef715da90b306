#pragma once

// What the tree tells its listener: a widget appeared, went away, changed its visibility or bounds, or a layout ended.

#include <cstdint>

namespace tarn {

struct Widget;

enum class TreeEventKind : std::uint8_t {
    kAdded,
    /// Sent while the widget still exists, children first.
    kDestroying,
    kClosedChanged,
    kVisibilityChanged,
    kBoundsChanged,
    kLayoutCompleted,
};

struct TreeEvent {
    TreeEventKind kind = TreeEventKind::kAdded;
    /// Null for `kLayoutCompleted`.
    Widget* widget = nullptr;
};

} // namespace tarn
