#pragma once

// Where a palette dragged with the mouse would land: along an edge of the frame or of the document area, in a tab group
// it is over, in a group of its own above or below one in a dock, or in a floating palette of its own. The choice reads
// the tree and changes nothing.

#include "platform/tarn/tree/Tree.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tarn {

struct DropZone {
    enum class Kind : std::uint8_t { kNone, kFloat, kEdge, kGroup, kNewGroup };

    Kind kind = Kind::kNone;
    /// For `kEdge`: which edge of the frame.
    DockLocation edge = DockLocation::kFloating;
    /// For `kGroup`: the group that takes the palette. For `kNewGroup`: the group before which the palette's new group
    /// goes, or null for after the last of `pane`.
    Widget* group = nullptr;
    /// For `kNewGroup`: the pane that takes the new group.
    Widget* pane = nullptr;
    /// What is highlighted while the palette is over the zone, on the screen.
    Bounds highlight;

    friend bool operator==(const DropZone&, const DropZone&) = default;
};

/// Whether the palette shown in `target`'s group takes `dragged` into its group; the library's default is yes.
using AcceptsDrop = std::function<bool(Widget& target, Widget& dragged)>;

/// How near the frame's edge, or the document area's, the pointer must be to dock there, in pixels.
inline constexpr float kDockEdgeBand = 16;
/// How near a docked group's foot the pointer must be to put the palette in a group of its own below it, in pixels.
inline constexpr float kNewGroupBand = 24;

/// Where a palette floating at `bounds` settles once let go at `point`: let go within the frame, it rises as far as
/// needed to end at the frame's bottom rather than run off it, though never above the frame's top.
[[nodiscard]] Bounds KeptAboveFrameBottom(const Tree& tree, Point point, Bounds bounds);

/// The zone for `dragged` with the pointer at `point`, the palette's top left corner lying `grab` above and left of
/// it should it float. `wantedHeight`, when given, is the height of content that the palette's panel asks for: a
/// docked palette's own preferred height is the dock's, which it would keep floating.
[[nodiscard]] DropZone ChooseDropZone(const Tree& tree, Point point, Point grab, const Widget& dragged,
                                      const AcceptsDrop& accepts, std::optional<float> wantedHeight = {});

} // namespace tarn
