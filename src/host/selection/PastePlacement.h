#pragma once

#include "hostlib/base/ZqRect.h"

#include <optional>

/// Where a paste puts the items it brings in, so that the copy lands where the user is looking: beside the original
/// while that is in view, where the items were copied from while nothing stands there (as after a cut, or in another
/// document), and in the middle of the view otherwise.
namespace PastePlacement {

/// How far each copy stands from the one before it while they are in view, in points.
inline constexpr ZqPoint kStep{12, 12};

struct Request {
    /// The bounds of the items as they were copied.
    ZqRect items;
    /// Whether the items were copied from a document; text from another program has no place there.
    bool fromDocument = true;
    /// Whether the items copied are still in the document pasted into.
    bool originalThere = false;
    /// The part of the pasteboard that the view shows; empty without a view, when the items keep their place.
    ZqRect visible;
    /// Where the last paste of the same items stands now, when it is still in the document.
    std::optional<ZqRect> lastPasted;
};

/// How far to move the items from where they were copied: one step on from the last paste of them, else from the
/// original, while that lands wholly in view; not at all while the original is gone and its place is in view; else
/// so that they are centred in view, to the point.
[[nodiscard]] ZqPoint OffsetFor(const Request& request);

} // namespace PastePlacement
